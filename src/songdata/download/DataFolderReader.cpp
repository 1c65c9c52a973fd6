/*
 * Turns plain names into paths inside the data folder and reads the files there. Exists and
 * ReadText both go through PathOf, so one rule for refused names covers them.
 */
#include "songdata/download/DataFolderReader.h"

#include <system_error>

#include "frame/storage/BinarySaveFile.h"
#include "platform/files/Files.h"

namespace game {

// The folder is copied at this moment; a reader made before start-up keeps its empty folder, so
// make a new one for each use.
DataFolderReader DataFolderReader::Game() { return DataFolderReader(BinarySaveFile::Instance().folder()); }

platform::Result<std::filesystem::path> DataFolderReader::PathOf(std::string_view name) const {
  if (folder_.empty()) return platform::Fail("no data folder is set");
  return platform::SafeJoin(folder_, name);
}

bool DataFolderReader::Exists(std::string_view name) const {
  auto path = PathOf(name);
  if (!path) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(path.value(), ec);
}

platform::Result<std::string> DataFolderReader::ReadText(std::string_view name) const {
  auto path = PathOf(name);
  if (!path) return platform::Fail(path.error());
  if (!Exists(name)) return platform::Fail("no file " + path.value().string());
  return platform::Files().ReadText(path.value());
}

}  // namespace game
