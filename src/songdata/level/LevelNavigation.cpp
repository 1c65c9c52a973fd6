// Moving through the level state's list after a song, and the week and unlock predicates.
#include <algorithm>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/views/LevelController.h"

namespace game {

namespace {

// In these modes ReplaySong goes back to the start of the week instead of repeating the current
// song.
bool IsWeekRun(GameMode mode) {
  return mode == GameMode::StoryMode || mode == GameMode::EventMode || mode == GameMode::CharacterTest ||
         mode == GameMode::StoryModeNoteUp || mode == GameMode::Food;
}

}  // namespace

// Advances the index, raises the unlock, then decides whether the caller gets the song. A null
// result can therefore come with a moved index: at the end of a week-bounded run currentSongId
// already points at the next week's first song. At the end of the list the index stays on the last
// song.
SongPtr LevelController::NextSong() {
  SongPtr next;
  if (currentSongId < 0) {
    engine::Log().error("level state: no next song after index {}", currentSongId);
  } else if (static_cast<std::size_t>(currentSongId) + 1 < listSong.size()) {
    ++currentSongId;
    next = listSong[static_cast<std::size_t>(currentSongId)];
  }
  numRevival = 0;
  // Read once, so both checks below compare with the value from before this call. With 2 unlocked,
  // a story step into week 3 stores 3.
  const int unlocked = GetCurrentWeekUnlock();
  if (IsStoryMode() && !isTryWeek && (!next || next->week > unlocked)) SetCurrentWeekUnlock(unlocked + 1);
  // An event week counts once, when its last song is cleared: replaying a week already
  // cleared advances nothing.
  if (gameMode == GameMode::EventMode && !isTryWeek && (!next || next->week > currentWeek) && currentWeek >= unlocked)
    SetCurrentWeekUnlock(unlocked + 1);

  // Event weeks and tried story weeks end at the week's border; other runs flow on into the next
  // week.
  const bool weekBounded = gameMode == GameMode::EventMode || (IsStoryMode() && isTryWeek);
  if (weekBounded) {
    if (!next || next->week > currentWeek) return nullptr;
  } else if (!next) {
    if (const SongPtr last = GetCurrentSong()) currentWeek = last->week;
    return nullptr;
  }
  // The index and the unlock keep their new values even when the week is beyond the shown ones.
  if (next->week > GameConfig::maxWeekShown) return nullptr;
  currentWeek = next->week;
  return next;
}

SongPtr LevelController::PreviousSong() {
  numRevival = 0;
  if (currentSongId <= 0) return nullptr;
  // An index equal to the size is allowed: with 3 songs, index 3 steps back to 2, the last one.
  if (static_cast<std::size_t>(currentSongId) > listSong.size()) {
    engine::Log().error("level state: no song before index {} of a list of {}", currentSongId, listSong.size());
    return nullptr;
  }
  --currentSongId;
  return listSong[static_cast<std::size_t>(currentSongId)];
}

SongPtr LevelController::ReplaySong() {
  currentScore = 0;
  weekScore = 0;
  scoreWeek = -1;
  numRevival = 0;
  if (!IsWeekRun(gameMode)) return GetCurrentSong();
  const auto week = GetWeekSong(currentWeek);
  if (week.empty()) {
    engine::Log().error("level state: week {} has no songs to replay", currentWeek);
    return nullptr;
  }
  // The week's songs were filtered out of listSong itself, so this search by pointer finds its
  // target.
  const auto first = std::find(listSong.begin(), listSong.end(), week.front());
  currentSongId = static_cast<int>(first - listSong.begin());
  return week.front();
}

// Compares the current song with the one after it, without moving the index. Ask before NextSong,
// which shifts both. The end of the list counts as a cleared week.
bool LevelController::IsClearWeek() const {
  if (!IsStoryMode()) return false;
  const SongPtr next = GetNextSong();
  if (!next) return true;
  const SongPtr current = GetCurrentSong();
  return current && current->week < next->week;
}

bool LevelController::CanUnlockNextWeek() const {
  if (!IsStoryMode() || isTryWeek) return false;
  // With no song left there is no further week to open, and the answer is false.
  const SongPtr next = GetNextSong();
  return next && next->week > GetCurrentWeekUnlock();
}

bool LevelController::CanUnlockSong() const {
  return !isTryWeek && IsStoryMode() && GameConfig::unlockSongByStars > 0;
}

}  // namespace game
