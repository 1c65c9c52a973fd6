// A small world for the achievement filters: in-memory preferences, a level state over a few
// songs (weeks 1 and 2, plus songs only the full list holds), faces that name their song, and
// play records written as designated initialisers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/views/Activities.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "progression/achievements/filters/BaseAchievementFilter.h"
#include "progression/achievements/filters/SongFaces.h"
#include "support/EngineFixture.h"

namespace filtertest {

using game::GameMode;
using game::DifficultMode;

/// A level state whose lists the test writes.
class TestLevel final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

inline game::SongPtr MakeSong(const std::string& id, int week, const std::string& weekId) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Name of " + id;
  s->singer = "Singer of " + id;
  s->week = week;
  s->weekId = weekId;
  return s;
}

/// One play: the fields a test sets, the rest as a new record has them.
struct Rec {
  int score = 0, perfect = 0, good = 0, cool = 0, miss = 0, rating = 0;
  float accuracy = 0;
  GameMode mode = GameMode::FreePlay;
  DifficultMode difficulty = DifficultMode::easy;
  int week = 0;
  std::string weekId{}, songId{};
  bool clearWeek = false, tryWeek = false;
  std::vector<int> lanes{};
  bool twoPlayer = false;
  std::chrono::system_clock::time_point date{};
};

inline std::shared_ptr<game::PlaySession> Session(const Rec& r) {
  std::shared_ptr<game::PlaySession> s =
      r.twoPlayer ? std::make_shared<game::TwoPlayerPlaySession>() : std::make_shared<game::PlaySession>();
  s->score = r.score;
  s->perfectCount = r.perfect;
  s->goodCount = r.good;
  s->coolCount = r.cool;
  s->missCount = r.miss;
  s->rating = r.rating;
  s->accuracy = r.accuracy;
  s->SetGameMode(r.mode);
  s->difficulty = r.difficulty;
  s->week = r.week;
  s->weekId = r.weekId;
  s->songId = r.songId;
  s->clearWeek = r.clearWeek;
  s->tryWeek = r.tryWeek;
  for (int lane : r.lanes) s->OnPressedLane(lane);
  s->date = r.date;
  return s;
}

/// A moment of local wall time (the filters read the player's clock).
inline std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

/// A context of a kind no filter knows.
class OtherContext final : public game::IAchievementContext {};

class FilterTest : public testsupport::EngineTest {
 protected:
  FilterTest() {
    level_ = &world().persistentScene().Create("Level").AddComponent<TestLevel>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level_);
    // Week 1: w1a, w1b, w1c; week 2: w2a; "extra" is a free-play song of week 3.
    level_->fullListSong = {MakeSong("w1a", 1, "week1"), MakeSong("w1b", 1, "week1"), MakeSong("w1c", 1, "week1"),
                            MakeSong("w2a", 2, "week2"), MakeSong("extra", 3, "week3")};
    level_->listSong.assign(level_->fullListSong.begin(), level_->fullListSong.end() - 1);  // the story's list
    game::SongFaces::source = [](const game::Song& s) {
      return engine::Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f}, 100, "face of " + s.id);
    };
  }
  ~FilterTest() override {
    game::SongFaces::source = nullptr;
    game::LevelController::ins = nullptr;
  }

  /// The name of a face, or "none".
  static std::string FaceName(const engine::SpritePtr& face) { return face ? face->name : "none"; }

  /// Asks `filter` under achievement `id`, as an achievement does.
  static bool Ask(game::BaseAchievementFilter& filter, const Rec& r, const std::string& id = "ach") {
    filter.achievementId = id;
    const game::PlaySessionContext context(Session(r));
    return filter.Match(&context);
  }

  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation installPrefs_{prefs_};
  TestLevel* level_ = nullptr;
};

}  // namespace filtertest
