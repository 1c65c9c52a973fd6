// DataFolderReader: the files the game downloads into its persistent data folder (charts,
// pictures, texts), read by plain name. Names may come from a server or a map file, so a
// name that is empty, absolute, holds a ".." segment or a NUL byte is refused: it is never
// joined to the folder, and every call answers "missing" for it.
//
// The chart lookup and the image downloader both read through this class. No state besides
// the folder; any thread, as long as nobody writes the same file at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/Result.h"

namespace game {

class DataFolderReader {
 public:
  explicit DataFolderReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// The game's data folder as the save file has it now (set by the app at start-up; empty
  /// before that, and then every read fails).
  static DataFolderReader Game();

  const std::filesystem::path& folder() const { return folder_; }

  /// folder / name; fails (with the reason) for a refused name or when no folder is set.
  platform::Result<std::filesystem::path> PathOf(std::string_view name) const;
  /// True when the file exists and is a regular file; false for a refused name.
  bool Exists(std::string_view name) const;
  /// The whole file. Fails for a refused name, a missing file, or a read error; the message
  /// names the file and the reason. Nothing is logged here: the caller decides.
  platform::Result<std::string> ReadText(std::string_view name) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace game
