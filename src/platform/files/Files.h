// Files: whole-file helpers over a folder tree (exists, read, write, list, delete), with
// atomic writes. A write goes to "<name>.partial" in the same folder, is fsynced, renamed
// over the target, and then the folder is fsynced: a crash at any moment leaves either the
// old file or the new one, never a mix or a stale tail. The steps go through an IFileOps so
// tests can make any of them fail.
//
// Every call reports failure through its Result/Status; failed writes are also logged once
// (warning) with the path. Reads and writes of one path from several threads at once are
// not supported; the game calls these from the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileOps.h"
#include "platform/files/Result.h"

namespace platform {

using Bytes = std::vector<uint8_t>;

/// Suffix of the temporary file an atomic write goes through (a leftover is harmless: the
/// next write of that file replaces it, and List leaves it out).
inline constexpr std::string_view kPartialSuffix = ".partial";

class Files {
 public:
  explicit Files(IFileOps& ops = PosixOps()) : ops_(ops) {}

  bool Exists(const std::filesystem::path& path) const;
  /// The whole file; fails (never throws, never blocks) when it is missing, not a regular
  /// file, unreadable or larger than kMaxDataFileBytes; see ReadDataFile for the kind.
  Result<std::string> ReadText(const std::filesystem::path& path) const;
  Result<Bytes> ReadBytes(const std::filesystem::path& path) const;
  /// Up to `length` bytes from `offset`: fewer at the end of the file, none past it.
  Result<Bytes> ReadRange(const std::filesystem::path& path, uint64_t offset, std::size_t length) const;

  /// Replaces the file atomically, creating its folder when missing. On failure the old
  /// file (if any) is left as it was and the temporary file is removed.
  Status WriteText(const std::filesystem::path& path, std::string_view text);
  Status WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

  /// Creates the folder and its parents (existing ones are fine).
  Status CreateFolders(const std::filesystem::path& folder);
  /// Removes a file, or a folder with everything in it; a missing path is not an error.
  Status Delete(const std::filesystem::path& path);
  /// Names of the entries of a folder, sorted; temporary files of writes are left out.
  Result<std::vector<std::string>> List(const std::filesystem::path& folder) const;

 private:
  Status WriteAtomically(const std::filesystem::path& path, const char* data, std::size_t size);
  Status WriteTemp(const std::filesystem::path& temp, const char* data, std::size_t size);

  IFileOps& ops_;
};

/// `root` / `name` for a name that comes from data (a server reply, a manifest): refuses an
/// empty name, an absolute path, a ".." component and NUL bytes, so the result stays inside
/// `root`.
Result<std::filesystem::path> SafeJoin(const std::filesystem::path& root, std::string_view name);

/// Renames a damaged file (and its SQLite "-wal"/"-shm" companions, when present) to
/// "<file>.damaged-<UTC time>[-n]" beside it, never deleting it, and logs where it went and
/// why. Returns the new path.
Result<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string_view why);

}  // namespace platform
