/*
 * Provides whole-file reads and atomic writes, plus path helpers for untrusted names and damaged
 * files. ReadText and ReadBytes go through ReadDataFile, while ReadRange streams just the part
 * asked for. Both write methods end in WriteAtomically, which creates the folder, fills a
 * temporary file through WriteTemp, renames it over the target and flushes the folder. That order
 * matters: the data must be on disk before the rename makes it visible under the final name.
 */
#include "platform/files/Files.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/files/DataFile.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 64 * 1024;  // bytes per write call

// Appends to the full name instead of replacing the extension, so "a.json" and "a.txt" get
// different temporary files. Staying in the same folder keeps the rename within one file system.
fs::path PartialPath(const fs::path& path) {
  fs::path p = path;
  p += std::string(kPartialSuffix);
  return p;
}

fs::path FolderOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

}  // namespace

bool Files::Exists(const fs::path& path) const {
  std::error_code ec;
  // An error while checking, such as a folder that may not be searched, also answers false.
  return fs::exists(path, ec);
}

Result<std::string> Files::ReadText(const fs::path& path) const {
  FileRead read = ReadDataFile(path);
  if (!read.ok()) return Fail(std::move(read.error));
  return std::move(read.bytes);
}

Result<Bytes> Files::ReadBytes(const fs::path& path) const {
  FileRead read = ReadDataFile(path);
  if (!read.ok()) return Fail(std::move(read.error));
  return Bytes(read.bytes.begin(), read.bytes.end());
}

Result<Bytes> Files::ReadRange(const fs::path& path, uint64_t offset, std::size_t length) const {
  std::error_code typeError;
  // Checked before the stream is opened, because opening a FIFO for reading would block until a
  // writer appears.
  if (!fs::is_regular_file(path, typeError)) {
    if (!fs::exists(path, typeError)) return Fail("cannot open " + path.string() + ": missing");
    return Fail("cannot open " + path.string() + ": not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail("cannot open " + path.string());
  std::error_code ec;
  const uint64_t size = fs::file_size(path, ec);
  if (ec) return Fail("cannot read the size of " + path.string() + ": " + ec.message());
  // Also keeps the unsigned subtraction below from wrapping around.
  if (offset >= size) return Bytes{};
  // With a size of 100, an offset of 90 and a length of 64, this gives 10.
  const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(length, size - offset));
  Bytes out(n);
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
  // A read that comes up short sets the stream's fail state, so a file that shrank after the size
  // check is an error, not a partly filled result.
  if (!in) return Fail("cannot read " + path.string());
  return out;
}

Status Files::WriteText(const fs::path& path, std::string_view text) {
  return WriteAtomically(path, text.data(), text.size());
}

Status Files::WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
  return WriteAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Each path after a successful open closes the descriptor exactly once. The temporary file is left
// behind on failure; WriteAtomically removes it.
Status Files::WriteTemp(const fs::path& temp, const char* data, std::size_t size) {
  auto fd = ops_.OpenForWrite(temp);
  if (!fd) return fd.status();
  // 150000 bytes go out as 65536, 65536 and 18928. With size 0 the loop does not run, and the
  // result is an empty file that is still synced.
  for (std::size_t done = 0; done < size; done += kChunk) {
    if (Status s = ops_.Write(fd.value(), data + done, std::min(kChunk, size - done)); !s) {
      (void)ops_.Close(fd.value());
      return s;
    }
  }
  if (Status s = ops_.Sync(fd.value()); !s) {
    (void)ops_.Close(fd.value());
    return s;
  }
  // The result of close is passed on because some file systems report a failed write only at that
  // point.
  return ops_.Close(fd.value());
}

Status Files::WriteAtomically(const fs::path& path, const char* data, std::size_t size) {
  const fs::path folder = FolderOf(path);
  if (Status s = CreateFolders(folder); !s) {
    engine::Log().warn("cannot write {}: {}", path.string(), s.error());
    return s;
  }
  const fs::path temp = PartialPath(path);
  Status s = WriteTemp(temp, data, size);
  // Runs only after a complete, synced temporary file, so a failed write cannot replace the
  // target.
  if (s) s = ops_.Rename(temp, path);
  if (!s) {
    (void)ops_.Remove(temp);
    engine::Log().warn("cannot write {}: {} (the old file is unchanged)", path.string(), s.error());
    return s;
  }
  // The rename has already happened here, so the path holds the new contents although the caller
  // gets a failure: what is in doubt is whether the new name survives a power cut.
  if (Status synced = ops_.SyncFolder(folder); !synced) {
    engine::Log().warn("wrote {} but could not flush its folder: {}", path.string(), synced.error());
    return synced;
  }
  return {};
}

Status Files::CreateFolders(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Fail("cannot create the folder " + folder.string() + ": " + ec.message());
  return {};
}

Status Files::Delete(const fs::path& path) {
  std::error_code ec;
  // Works recursively on folders and removes a symlink itself, not what it points to.
  fs::remove_all(path, ec);
  if (ec) return Fail("cannot delete " + path.string() + ": " + ec.message());
  return {};
}

Result<std::vector<std::string>> Files::List(const fs::path& folder) const {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return Fail("cannot list " + folder.string() + ": " + ec.message());
  std::vector<std::string> names;
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    if (!name.ends_with(kPartialSuffix)) names.push_back(std::move(name));
  }
  // Directory iteration order is unspecified, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

Result<fs::path> SafeJoin(const fs::path& root, std::string_view name) {
  if (name.empty()) return Fail("empty file name");
  if (name.find('\0') != std::string_view::npos) return Fail("file name with a NUL byte");
  const fs::path rel(name);
  // Joining an absolute path with operator/ would discard `root` altogether.
  if (rel.is_absolute() || rel.has_root_path()) return Fail("absolute file name '" + std::string(name) + "'");
  // Compares whole components: "a/../b" is refused, while "a..b" is an ordinary name and passes.
  for (const auto& part : rel)
    if (part == "..") return Fail("file name leaves its folder: '" + std::string(name) + "'");
  return root / rel;
}

Result<fs::path> MoveAside(const fs::path& file, std::string_view why) {
  const std::string stem = file.string() + ".damaged-" + UtcStamp();
  fs::path target = stem;
  std::error_code ec;
  // The stamp has a resolution of one second, so a second file moved within it gets "-1", the next
  // "-2". An error from exists reads as false and ends the loop.
  for (int n = 1; fs::exists(target, ec); ++n) target = stem + "-" + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    engine::Log().error("{} is damaged ({}) and could not be moved aside: {}", file.string(), why, ec.message());
    return Fail("cannot move " + file.string() + " aside: " + ec.message());
  }
  // SQLite finds these files by the database name plus a suffix, so they take the new name with
  // the same ending. Moving them is best effort: a failure here does not change the result.
  for (const char* companion : {"-wal", "-shm"}) {
    const fs::path from = file.string() + companion;
    if (fs::exists(from, ec)) fs::rename(from, target.string() + companion, ec);
  }
  engine::Log().error("{} is damaged ({}); moved it to {} and starting afresh", file.string(), why, target.string());
  return target;
}

}  // namespace platform
