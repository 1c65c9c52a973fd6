// The achievement screens over the game's real screens (progressiontest::ScenesTest): mode
// select dressed by progression, a catalogue of "alpha" (week 1), "beta" (week 2) and the
// tutorial (week 0), and small makers for achievements built as the content builds them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/screens/ModeSelectController.h"
#include "progression/ScenesFixture.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/filters/GameModeFilter.h"
#include "progression/achievements/filters/GroupFilters.h"
#include "progression/achievements/filters/SongFilter.h"
#include "progression/achievements/filters/StoryModeWeekFilter.h"
#include "progression/screens/ModeSelectParts.h"

namespace screenstest {

namespace scenes = game::scenes;
using game::GameMode;

// Both fields are needed: the flag makes the filter aim at one song, the id says which. The id may
// be one outside the catalogue, which the shortcut tests use.
inline std::shared_ptr<game::SongFilter> SongIs(const std::string& id) {
  auto f = std::make_shared<game::SongFilter>();
  f->targetSpecificSong = true;
  f->songId = id;
  return f;
}

inline std::shared_ptr<game::StoryModeWeekFilter> StoryWeek(int week) {
  auto f = std::make_shared<game::StoryModeWeekFilter>();
  // The week sits in a nested filter that the new StoryModeWeekFilter already holds.
  f->weekFilter->week = week;
  return f;
}

// With playedInMode false the filter stands for play outside the given mode.
inline std::shared_ptr<game::GameModeFilter> ModeIs(GameMode mode, bool playedInMode = true) {
  auto f = std::make_shared<game::GameModeFilter>();
  f->gameMode = mode;
  f->playedInMode = playedInMode;
  return f;
}

/// A counting group (in memory) of `target`, `current` of `count` done.
inline std::shared_ptr<game::VolatineCountableFilter> Counting(int current, int count,
                                                               game::FilterPtr target = nullptr) {
  auto f = std::make_shared<game::VolatineCountableFilter>();
  f->count = count;
  f->currentCount = current;
  // Without a target the group keeps the targets it was constructed with.
  if (target) f->targets = {std::move(target)};
  return f;
}

// Title and content follow from the id, so "row0" gives "Title of row0" and tests can work out the
// expected texts. The result is shared and still open to change; tests set rewards, icon or an
// empty title on it before use.
template <typename A = game::GeneralAchievement>
std::shared_ptr<A> Achievement(const std::string& id, game::FilterList filters = {}) {
  auto a = std::make_shared<A>();
  a->id = id;
  a->title = "Title of " + id;
  a->content = "Content of " + id;
  a->filters = std::move(filters);
  return a;
}

// Sets up the catalogue and the mode select parts once for each test; a test then opens the scene
// it needs.
class AchievementScreensTest : public progressiontest::ScenesTest {
 protected:
  AchievementScreensTest() {
    game::SongData data;
    data.listSong = {MakeSong("alpha", "Alpha", 1), MakeSong("beta", "Beta", 2), MakeSong("tutorial", "First Steps", 0)};
    level->SetCatalogue(std::move(data));
    // Copied only after SetCatalogue has filled listSong. The two lists are separate from here on,
    // so a test can shorten the current list and still find each song in the full one.
    level->fullListSong = level->listSong;  // the song filters look songs up here
    // Has to come before a test opens mode select, so that the scene is built with the progression
    // parts.
    game::RegisterProgressionModeSelect(eng().scenes());
  }

  // Writes the stored mark directly, without going through the collecting of an achievement.
  void Collect(const std::string& id) { prefs.SetInt("AchievementStorage_Collected_" + id, 1); }

  // Null when the open scene has no such holder or the holder lacks the component, so callers
  // check it before use.
  game::ModeSelectController* ModeSelect() {
    engine::GameObject* holder = scene().Find("SceneController");
    return holder ? holder->GetComponent<game::ModeSelectController>() : nullptr;
  }

  static game::SongPtr MakeSong(const std::string& id, const std::string& name, int week) {
    auto song = std::make_shared<game::Song>();
    song->id = id;
    song->songName = name;
    song->week = week;
    song->unlock = true;
    return song;
  }
};

}  // namespace screenstest
