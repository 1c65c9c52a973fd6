// A small world for the achievement model: the filters' world (in-memory preferences, a level
// state over weeks 1 and 2, named faces) plus the tutorial as the only song of week 0, filters
// that answer as told and count how often they were asked, and activities made from play
// records; song filters by id.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "filters/FilterFixture.h"
#include "frame/views/Activities.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/achievements/filters/GroupFilters.h"
#include "progression/achievements/filters/SongFilter.h"

namespace achievementtest {

using filtertest::Rec;
using game::DifficultMode;
using game::GameMode;

/// A filter that answers `answer` and counts the questions.
class Probe final : public game::BaseAchievementFilter {
 public:
  explicit Probe(bool a) : answer(a) {}
  bool answer;
  int asked = 0;
  bool Match(const game::IAchievementContext*) override {
    ++asked;
    return answer;
  }
  std::string Description() const override { return answer ? "always" : "never"; }
};

inline std::shared_ptr<Probe> Answer(bool answer) { return std::make_shared<Probe>(answer); }

/// A song filter naming the song `id`.
inline std::shared_ptr<game::SongFilter> Song(const std::string& id) {
  auto f = std::make_shared<game::SongFilter>();
  f->targetSpecificSong = true;
  f->songId = id;
  return f;
}

/// A stored counter of `count` matches of a target that always matches.
inline std::shared_ptr<game::NoneVolatineCountableFilter> Counter(int count) {
  auto f = std::make_shared<game::NoneVolatineCountableFilter>();
  f->name = "counter";
  f->count = count;
  f->targets = {Answer(true)};
  return f;
}

template <typename A = game::GeneralAchievement>
std::shared_ptr<A> Make(const std::string& id, game::FilterList filters) {
  auto a = std::make_shared<A>();
  a->id = id;
  a->title = "Title of " + id;
  a->content = "Content of " + id;
  a->filters = std::move(filters);
  return a;
}

inline std::shared_ptr<game::GameActivity> Cleared(const Rec& r) {
  return std::make_shared<game::SongClearedActivity>(filtertest::Session(r));
}
inline std::shared_ptr<game::GameActivity> Failed(const Rec& r) {
  return std::make_shared<game::SongFailedActivity>(filtertest::Session(r));
}
inline std::shared_ptr<game::GameActivity> Action(const std::string& eventId) {
  return std::make_shared<game::ActionEventActivity>(game::ActionEvent{eventId});
}

/// The clear of the tutorial as the story's week 0 ends.
inline Rec TutorialStoryClear() {
  return {.mode = GameMode::StoryMode, .week = 0, .weekId = "week0", .songId = "tutorial", .clearWeek = true};
}

class AchievementTest : public filtertest::FilterTest {
 protected:
  AchievementTest() {
    auto tutorial = filtertest::MakeSong("tutorial", 0, "week0");
    level_->fullListSong.insert(level_->fullListSong.begin(), tutorial);
    level_->listSong.insert(level_->listSong.begin(), tutorial);
  }
  bool IsCollectedKey(const std::string& id) { return prefs_.GetInt("AchievementStorage_Collected_" + id) == 1; }
  int Counted(const std::string& id) { return prefs_.GetInt("AchievementCounterKey_" + id); }
};

}  // namespace achievementtest
