// BinarySaveFile: whole lists of texts saved as one file each in the persistent data folder,
// "<folder>/<name>.dat" ("gamedata.dat" without a name). The content is a JSON array of
// strings, written atomically (temp file, fsync, rename): a shorter list never leaves the
// longer one's tail behind, and a crash mid-write leaves the previous save whole.
//
// A name is a plain file name: letters, digits, '_', '-' and '.', not made of dots only, at
// most kMaxNameLength characters; anything else (a '/', "..", a space) is refused with a log
// line. A missing, damaged or foreign file loads as none; a damaged file is logged and left
// in place for the next save to replace. Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Files.h"

namespace game {

class BinarySaveFile {
 public:
  static constexpr std::string_view kDefaultName = "gamedata";
  static constexpr std::string_view kExtension = ".dat";
  static constexpr std::size_t kMaxNameLength = 200;

  /// The game's save file. Until SetFolder names the data folder every save and load fails
  /// (logged); the app sets it at start-up.
  static BinarySaveFile& Instance();

  explicit BinarySaveFile(std::filesystem::path folder = {}, platform::IFileOps& ops = platform::PosixOps())
      : folder_(std::move(folder)), ops_(ops) {}

  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
  const std::filesystem::path& folder() const { return folder_; }

  /// True for a name SaveObject and LoadObject accept.
  static bool IsPlainName(std::string_view name);
  /// The file of `name` (empty: the default name); fails for a refused name or no folder.
  platform::Result<std::filesystem::path> FileOf(std::string_view name) const;

  /// Replaces the save `name` (empty: "gamedata") with `value`. Fails, logged, for a refused
  /// name or a failed write; the previous save is then unchanged.
  platform::Status SaveObject(const std::vector<std::string>& value, std::string_view name = {});
  /// The list saved under `name`; none when the file is missing, unreadable, not JSON, or not
  /// an array of strings (logged, except for the missing file).
  std::optional<std::vector<std::string>> LoadObject(std::string_view name = {}) const;

 private:
  std::filesystem::path folder_;
  platform::IFileOps& ops_;
};

}  // namespace game
