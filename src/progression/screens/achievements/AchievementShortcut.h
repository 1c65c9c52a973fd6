// AchievementShortcut: where a tap on an achievement row takes the player - to the screen
// where the achievement can be earned.
//
// For is the reading of the achievement's filters (and the targets of its counting groups, one
// level deep): the first SongFilter names the song; the first StoryModeWeekFilter makes it a
// story week (its week; otherwise the first WeekFilter's); the first GameModeFilter then
// decides the mode (its own while `playedInMode`, else free play). A collected achievement
// leads nowhere.
//
// Follow goes there:
//   FreePlay   the song's name becomes the free-play screen's remembered search
//              ("LevelSelect2subScene" = "search_" + name) and mode select opens free play.
//              Without a SongFilter the song is the first of the level state's current list.
//              No song (empty list, a SongFilter whose song is not in the list): nothing
//              happens and a line is logged. A scene controller other than mode select only
//              gets the search stored (logged): free play is mode select's to open.
//   StoryMode  the level state's currentWeek becomes the week and the active screen opens
//              its "StoryMode" sub-screen (mode select's week list, at that week).
//   other      nothing (the other modes have no list to search).
// Main thread only.
#pragma once

#include <optional>
#include <string>

#include "frame/views/GameModes.h"
#include "progression/achievements/IAchievement.h"

namespace game {

struct AchievementShortcut {
  GameMode mode = GameMode::FreePlay;
  /// The SongFilter's song id, when there is one (empty: its song is not in the catalogue).
  std::optional<std::string> filterSongId;
  int week = 0;

  /// None for a collected achievement.
  static std::optional<AchievementShortcut> For(const IAchievement& achievement);
  void Follow() const;

 private:
  void OpenFreePlay() const;
  void OpenStoryWeek() const;
};

}  // namespace game
