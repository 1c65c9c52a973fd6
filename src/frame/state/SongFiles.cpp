/*
 * Decides where a song's files are and whether they can be reached, checking the name before any
 * path is built from it. Chart lookups try the built-in ids first and touch the disk only when
 * none matches. Downloaded audio is looked for under the data folder, shipped audio under the
 * assets folder, and both use the same "MusicData" layout.
 */
#include "frame/state/SongFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "frame/storage/BinarySaveFile.h"
#include "frame/views/Story.h"
#include "platform/files/DataFolders.h"

namespace game {
namespace {

bool EqualNoCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a holds.
  // The casts keep negative char values away from tolower, where they are undefined behaviour.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool FileExists(const std::filesystem::path& path) {
  // With an error code the query answers false on a file system error instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool CheckName(std::string_view name, std::string_view what) {
  if (SongFiles::IsSafeName(name)) return true;
  engine::Log().warn("song files: refused {} \"{}\" (empty, or holds a path part)", what, name);
  return false;
}

}  // namespace

SongFiles SongFiles::Defaults() {
  return SongFiles{{}, platform::InstalledAssetsFolder(), ListSongController::listSongIds()};
}

std::filesystem::path SongFiles::DataFolder() const {
  return dataFolder.empty() ? BinarySaveFile::Instance().folder() : dataFolder;
}

bool SongFiles::IsSafeName(std::string_view name) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well as "..", while a single dot
  // passes.
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
  });
}

bool SongFiles::HasSongData(std::string_view songId) const {
  if (!CheckName(songId, "song id")) return false;
  for (const auto& id : builtInIds)
    if (EqualNoCase(id, songId)) return true;
  const auto folder = DataFolder();
  // An empty folder must stop here, because joining it would give a relative path and search the
  // working directory.
  return !folder.empty() && FileExists(folder / (std::string(songId) + ".json"));
}

bool SongFiles::HasSongAudioFile(const Song& song) const {
  if (!CheckName(song.GetAudioBaseName(), "audio name")) return false;
  const auto folder = DataFolder();
  return !folder.empty() && FileExists(folder / "MusicData" / (song.GetInstFileName() + ".mp3"));
}

std::filesystem::path SongFiles::BuiltInAudioPath(const Song& song) const {
  if (!CheckName(song.GetAudioBaseName(), "audio name")) return {};
  return assetsFolder / "MusicData" / (song.GetInstFileName() + ".mp3");
}

bool SongFiles::ReadBuiltInAudio(const Song& song) const {
  const auto path = BuiltInAudioPath(song);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Log().warn("www :: error :: cannot open {}", path.string());
    return false;
  }
  char buffer[64 * 1024];
  // The last chunk is usually short: read() then fails but gcount() is above 0, so the loop runs
  // once more. A 100 KiB file gives 64 KiB, then 36 KiB, then 0, which ends it.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
  }
  // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
  // finish.
  if (in.bad()) {
    engine::Log().warn("www :: error :: cannot read {}", path.string());
    return false;
  }
  return true;
}

}  // namespace game
