// LocalFileStorage: IFileStorage on the file system, through the platform's atomic writes
// (temp file, fsync, rename): a crash or a full disk mid-write leaves the old file whole,
// never a mix or a stale tail. Each write logs its path; a missing folder is created first
// with the line "Create directory: " + its full path. The file steps go through an IFileOps
// so tests can make any of them fail.
//
// DirectFileStorage is its twin whose path lines go to the quiet debug log (the storage hub
// hands that one out). Failures go to the game log in both.
#pragma once

#include "frame/storage/IFileStorage.h"
#include "platform/files/Files.h"

namespace game {

class LocalFileStorage : public IFileStorage {
 public:
  explicit LocalFileStorage(platform::IFileOps& ops = platform::PosixOps()) : LocalFileStorage(ops, false) {}

  bool Exists(const std::string& path) const override;
  /// Refuses a folder (false, logged): only files are deleted here.
  bool Delete(const std::string& path) override;
  std::optional<std::string> ReadText(const std::string& path) const override;
  std::optional<std::vector<uint8_t>> ReadBytes(const std::string& path) const override;
  std::string WriteText(const std::string& path, std::string_view text) override;
  std::string WriteBytes(const std::string& path, std::span<const uint8_t> bytes) override;

 protected:
  LocalFileStorage(platform::IFileOps& ops, bool quietPaths) : ops_(ops), quietPaths_(quietPaths) {}

 private:
  /// Logs the path, creates the folder when missing; false (logged) when it cannot be written.
  bool PrepareWrite(const std::string& path);
  /// The path on success, else "".
  std::string Finish(const std::string& path, const platform::Status& written) const;
  void LogPath(const std::string& line) const;

  platform::IFileOps& ops_;
  bool quietPaths_;
};

/// LocalFileStorage with its path lines on the debug channel.
class DirectFileStorage final : public LocalFileStorage {
 public:
  explicit DirectFileStorage(platform::IFileOps& ops = platform::PosixOps()) : LocalFileStorage(ops, true) {}
};

}  // namespace game
