/*
 * Wraps the platform's file steps so that a failure reaches the caller as false, an empty optional
 * or an empty path. Both reads go through ReadWhole, which checks the path and turns standard
 * exceptions into an empty result. Both writes first run PrepareWrite, which refuses unusable
 * paths and creates the folder, then hand the platform's status to Finish. Every step uses the
 * ops_ reference, so the IFileOps must outlive the storage.
 */
#include "frame/storage/LocalFileStorage.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "frame/util/GeneralHelpers.h"

namespace game {
namespace fs = std::filesystem;

void LocalFileStorage::LogPath(const std::string& line) const {
  if (quietPaths_)
    DebugLog::Log("{}", line);
  else
    engine::Log().info("{}", line);
}

bool LocalFileStorage::Exists(const std::string& path) const {
  return !path.empty() && platform::Files(ops_).Exists(path);
}

bool LocalFileStorage::Delete(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ec;
  // With an error code the check reports trouble without throwing; a missing path counts as no
  // folder and goes on to Files, whose status decides the result.
  if (fs::is_directory(path, ec)) {
    engine::Log().warn("not deleting {}: a folder, not a file", path);
    return false;
  }
  const platform::Status s = platform::Files(ops_).Delete(path);
  if (!s) engine::Log().warn("cannot delete {}: {}", path, s.error());
  return s.ok();
}

namespace {

/// Reads a whole regular file through `read`; none (logged) for anything else or a failure.
/// Reads are guarded against exceptions from the standard streams (a folder read as a file).
template <typename T, typename Read>
std::optional<T> ReadWhole(const std::string& path, Read read) {
  std::error_code ec;
  // Checked before the read, since a folder may open as a stream and fail only later; a link to a
  // regular file passes, as the check follows links.
  if (!fs::is_regular_file(path, ec)) {
    engine::Log().warn("cannot read {}: {}", path, fs::exists(path, ec) ? "not a regular file" : "no such file");
    return std::nullopt;
  }
  try {
    auto got = read();
    if (got) return std::move(got).value();
    engine::Log().warn("cannot read {}: {}", path, got.error());
  } catch (const std::exception& e) {
    engine::Log().warn("cannot read {}: {}", path, e.what());
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalFileStorage::ReadText(const std::string& path) const {
  return ReadWhole<std::string>(path, [&] { return platform::Files(ops_).ReadText(path); });
}

std::optional<std::vector<uint8_t>> LocalFileStorage::ReadBytes(const std::string& path) const {
  return ReadWhole<std::vector<uint8_t>>(path, [&] { return platform::Files(ops_).ReadBytes(path); });
}

bool LocalFileStorage::PrepareWrite(const std::string& path) {
  // A path ending in a slash, such as "saves/", has no filename and is refused before any folder
  // is made.
  if (path.empty() || !fs::path(path).has_filename()) {
    engine::Log().warn("cannot write '{}': not a file path", path);
    return false;
  }
  LogPath("Write file: " + path);
  const fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  // A bare name such as "a.txt" has an empty parent, so there is no folder to create.
  if (folder.empty() || fs::is_directory(folder, ec)) return true;
  LogPath("Create directory: " + folder.string());
  if (const platform::Status s = platform::Files(ops_).CreateFolders(folder); !s) {
    engine::Log().warn("cannot write {}: {}", path, s.error());
    return false;
  }
  return true;
}

std::string LocalFileStorage::Finish(const std::string& path, const platform::Status& written) const {
  return written ? path : std::string();  // Files has logged the failure with the path
}

std::string LocalFileStorage::WriteText(const std::string& path, std::string_view text) {
  if (!PrepareWrite(path)) return {};
  return Finish(path, platform::Files(ops_).WriteText(path, text));
}

std::string LocalFileStorage::WriteBytes(const std::string& path, std::span<const uint8_t> bytes) {
  if (!PrepareWrite(path)) return {};
  return Finish(path, platform::Files(ops_).WriteBytes(path, bytes));
}

}  // namespace game
