/*
 * Turns an achievement's filters into a destination and goes there. For gathers the filters into
 * one flat list and picks the first of each kind it needs, with later picks overriding earlier
 * ones. Follow then hands over to free play or story mode, leaving the choice in the prefs or in
 * the level state before it opens the screen that reads it.
 */
#include "progression/screens/achievements/AchievementShortcut.h"

#include "engine/core/Log.h"
#include "frame/scenes/SceneController.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayController.h"
#include "platform/prefs/Prefs.h"
#include "progression/achievements/BaseAchievement.h"
#include "progression/achievements/filters/GameModeFilter.h"
#include "progression/achievements/filters/GroupFilters.h"
#include "progression/achievements/filters/SongFilter.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"

namespace game {

namespace {

/// The achievement's filters, then the targets of its counting groups (not deeper).
FilterList Gathered(const IAchievement& achievement) {
  // Filters are reachable only through BaseAchievement. Another kind of achievement yields an
  // empty list, and with it the default shortcut: free play, no song, week 0.
  const auto* base = dynamic_cast<const BaseAchievement*>(&achievement);
  if (!base) return {};
  FilterList all;
  for (const FilterPtr& f : base->Filters())
    if (f) all.push_back(f);
  // The count is fixed before targets are appended. Looping to the growing size would open nested
  // groups as well.
  const std::size_t own = all.size();
  for (std::size_t i = 0; i < own; ++i)
    if (const auto* group = dynamic_cast<const BaseCountableFilter*>(all[i].get()))
      for (const FilterPtr& t : group->targets)
        if (t) all.push_back(t);
  return all;
}

// Matches F and classes derived from it. An achievement's own filters come first in the list, so
// they win over group targets.
template <typename F>
const F* First(const FilterList& filters) {
  for (const FilterPtr& f : filters)
    if (const auto* found = dynamic_cast<const F*>(f.get())) return found;
  return nullptr;
}

}  // namespace

std::optional<AchievementShortcut> AchievementShortcut::For(const IAchievement& achievement) {
  if (achievement.Collected()) return std::nullopt;
  const FilterList filters = Gathered(achievement);
  AchievementShortcut to;
  if (const SongFilter* song = First<SongFilter>(filters)) {
    const SongPtr target = song->TargetSong();
    // An empty id is kept apart from no id: it makes OpenFreePlay stop, while no id lets it take
    // the first song.
    to.filterSongId = target ? target->id : std::string();
  }
  if (const WeekFilter* week = First<WeekFilter>(filters)) to.week = week->Week();
  if (const StoryModeWeekFilter* story = First<StoryModeWeekFilter>(filters)) {
    to.week = story->WeekFilter()->Week();
    to.mode = GameMode::StoryMode;
  }
  // Must come last, as it overrides the story mode set above. With a story filter for week 3 and
  // `playedInMode` false, the result is free play and the week goes unused.
  if (const GameModeFilter* mode = First<GameModeFilter>(filters))
    to.mode = mode->playedInMode ? mode->gameMode : GameMode::FreePlay;
  return to;
}

void AchievementShortcut::Follow() const {
  switch (mode) {
    case GameMode::FreePlay: OpenFreePlay(); break;
    case GameMode::StoryMode: OpenStoryWeek(); break;
    default: break;
  }
}

// The song is settled before anything is stored, so an early return leaves the remembered search
// as it was.
void AchievementShortcut::OpenFreePlay() const {
  LevelController* level = LevelController::ins.get();
  SongPtr song;
  if (filterSongId) {
    if (filterSongId->empty()) {
      engine::Log().warn("Achievement shortcut: the song filter names no song of the catalogue; nowhere to go");
      return;
    }
    song = level ? level->GetSong(*filterSongId) : nullptr;
    if (!song) {
      engine::Log().warn("Achievement shortcut: the song '{}' is not in the current list; nowhere to go", *filterSongId);
      return;
    }
  } else {
    song = level && !level->listSong.empty() ? level->listSong.front() : nullptr;
    if (!song) {
      engine::Log().warn("Achievement shortcut: no song in the current list; nowhere to go");
      return;
    }
  }
  // Written before free play is opened, so the search is already in place when that screen starts.
  platform::Prefs().SetString(std::string(scenes::SCENE_LEVEL_SELECT) + SceneController::kSubSceneSuffix,
                              freeplay::FreePlayController::kSearchPrefix + song->songName);
  SceneController* active = SceneController::ins.get();
  if (auto* modeSelect = dynamic_cast<ModeSelectController*>(active)) {
    modeSelect->OnClickFreePlay();
  } else if (active) {
    engine::Log().warn("Achievement shortcut: the screen is not mode select; the search for '{}' waits for free play",
                       song->songName);
  }
}

void AchievementShortcut::OpenStoryWeek() const {
  // Set before the sub-screen opens, so the week list finds the right week.
  if (LevelController* level = LevelController::ins.get()) level->currentWeek = week;
  if (SceneController* active = SceneController::ins.get()) active->OpenSubScreen(ModeSelectController::SUBSCENE_STORY_MODE);
}

}  // namespace game
