// GameStatic: lookups over the level state's current song list, and the per-mode key makers.
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

// Looks the list up afresh on each call and hands out a reference into the level, so callers must
// not keep it past a change of level or of listSong.
const std::vector<SongPtr>& CurrentList() {
  // Static because the function returns a reference: with no level present there must still be a
  // living empty list to refer to.
  static const std::vector<SongPtr> kEmpty;
  const LevelController* level = LevelController::ins.get();
  return level ? level->listSong : kEmpty;
}

/// Index of the first song with `id`, or -1.
int IndexOf(const std::vector<SongPtr>& list, std::string_view id, std::size_t from = 0) {
  // Null entries are stepped over, and when an id occurs twice the lower index wins. A start at or
  // past the end gives -1.
  for (std::size_t i = from; i < list.size(); ++i)
    if (list[i] && list[i]->id == id) return static_cast<int>(i);
  return -1;
}

// A null song counts as not locked. Callers may therefore use the song once this is true, but must
// test for null themselves when it is false.
bool IsLocked(GameMode mode, const SongPtr& song) { return song && !ProgressPrefs::IsSongUnlocked(mode, song->id); }

}  // namespace

SongPtr GameStatic::getSongByID(std::string_view id) {
  const auto& list = CurrentList();
  const int i = IndexOf(list, id);
  return i < 0 ? nullptr : list[static_cast<std::size_t>(i)];
}

SongPtr GameStatic::getNextSong(std::string_view id) {
  const auto& list = CurrentList();
  const int i = IndexOf(list, id);
  // An unknown id and the last song both give null. In a list of 5, index 4 fails because 4 + 1 >=
  // 5.
  if (i < 0 || static_cast<std::size_t>(i) + 1 >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(i) + 1];
}

SongPtr GameStatic::getPreviousSong(std::string_view id) {
  const auto& list = CurrentList();
  // The search starts at 1, so a match has an entry before it; an id found only at index 0 gives
  // null.
  const int i = IndexOf(list, id, 1);
  return i < 1 ? nullptr : list[static_cast<std::size_t>(i) - 1];
}

int GameStatic::getFirstSongLock(GameMode mode) {
  const auto& list = CurrentList();
  // Gives the index just before the first locked song, held at 0: first lock at 3 gives 2, first
  // lock at 0 gives 0. A list without locks also gives 0.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (IsLocked(mode, list[i])) return i > 0 ? static_cast<int>(i) - 1 : 0;
  return 0;
}

std::vector<SongPtr> GameStatic::getListSongLocked(GameMode mode) {
  std::vector<SongPtr> out;
  for (const auto& s : CurrentList())
    if (IsLocked(mode, s)) out.push_back(s);
  return out;
}

std::vector<SongPtr> GameStatic::getListSongUnLocked(GameMode mode) {
  std::vector<SongPtr> out;
  for (const auto& s : CurrentList())
    if (s && !IsLocked(mode, s)) out.push_back(s);
  return out;
}

std::vector<std::string> GameStatic::getListSongIDToUnlock(GameMode mode, std::string_view exceptId, int count) {
  std::vector<std::string> out;
  for (const auto& s : CurrentList()) {
    // A count of zero or less means no limit. The sign is tested before the cast, since a negative
    // count would turn into a huge size.
    if (count > 0 && out.size() >= static_cast<std::size_t>(count)) break;
    if (IsLocked(mode, s) && s->id != exceptId) out.push_back(s->id);
  }
  return out;
}

std::string GameStatic::MakeKeyForShottingGameMode(std::string_view id) {
  return std::string(PREFIX_SHOTTING_GAME) + std::string(id);
}
std::string GameStatic::MakeKeyForGlimberMode(std::string_view id) {
  return std::string(PREFIX_TWO_JAMBER) + std::string(id);
}
std::string GameStatic::MakeKeyForTwoJamberMode(std::string_view id) {
  return std::string(id) + std::string(PREFIX_TWO_JAMBER);
}
std::string GameStatic::MakeKeyForCharacterTestMode(std::string_view songId, std::string_view characterId) {
  // The character id comes before the song id in the key, the reverse of the parameter order.
  return std::string(PREFIX_CHARACTER_TEST) + std::string(characterId) + "-" + std::string(songId);
}

}  // namespace game
