// A small world for the challenge protocol: the achievement model's world (in-memory
// preferences, a level state over a few songs), a node "node" whose goal "goal" asks for the
// song w1a with a score under 100 and no more than one miss, a bus, a challenge controller
// without the song loading whose play record carries a known play id, a stand-in result scene
// that counts its loads, and the design events recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/achievements/AchievementFixture.h"
#include "engine/core/SceneManager.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/GameActivityCenter.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/AnalyticsService.h"
#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "progression/challenge/ChallengeGameController.h"

namespace challengetest {

using achievementtest::Rec;

/// The challenge controller without the battle's start (no song, no scene build).
class TestChallengeController final : public game::ChallengeGameController {
 public:
  void Start() override { JoinBus(); }
};

inline std::shared_ptr<game::MissFilter> Misses(int limit, game::CompareOperator op) {
  auto f = std::make_shared<game::MissFilter>();
  f->totalMiss = limit;
  f->compareModes = op;
  return f;
}
inline std::shared_ptr<game::ScoreFilter> Score(int limit, game::CompareOperator op) {
  auto f = std::make_shared<game::ScoreFilter>();
  f->score = limit;
  f->compareModes = op;
  return f;
}

class ChallengeTest : public achievementtest::AchievementTest {
 protected:
  ChallengeTest() {
    goal = std::make_shared<game::ChallengeAchievement>();
    goal->id = "goal";
    goal->title = "Keep it low";
    goal->songFilter->songId = "w1a";
    goal->songFilter->targetSpecificSong = true;
    goal->difficultMode = game::DifficultMode::easy;  // a new record's
    goal->filters = {Score(100, game::CompareOperator::LESS_THAN), Misses(2, game::CompareOperator::LESS_THAN)};
    node = std::make_shared<game::GeneralChallenge>();
    node->id = "node";
    node->challengeAchievements = {goal};
    game::RegisterLoadingTemplates(eng().templates());
    eng().scenes().Register(std::string(game::scenes::SCENE_CHALLENGE_GAME_RESULT),
                            [this](engine::Scene&) { ++resultLoads; });
    bus = game::GameActivityCenter::Instance();
  }
  ~ChallengeTest() override {
    game::BaseChallenge::PlayingChallenge = nullptr;
    game::BaseChallenge::PlayingChallengeAchievement = nullptr;
    auto& hand = *game::DataTransaction::Instance();
    hand.challengeVerdict.reset();
    hand.onBrokeChallengeContext = nullptr;
    hand.onFinishedSongActivity = nullptr;
  }

  /// The handler, then the controller, as the scene starts them; the controller plays w1a.
  void StartGame() {
    scene().Create("Judge").AddComponent<game::ChallengeEventHandler>();
    gc = &scene().Create("GameChallenge").AddComponent<TestChallengeController>();
    gc->setPlaySession(Record(kPlayId, {.songId = "w1a"}));
    Step();
  }
  /// A record of the play `playId`.
  static std::shared_ptr<game::PlaySession> Record(const std::string& playId, const Rec& r) {
    auto s = filtertest::Session(r);
    s->playId = playId;
    return s;
  }
  /// Long enough for a scene change to be built.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60)); }
  bool GotOver() { return prefs_.GetInt("ChallengeStorage_GetOver_node_goal") == 1; }
  std::vector<std::string> DesignEvents() const {
    std::vector<std::string> ids;
    for (const auto& e : analytics.events)
      if (e.value("type", "") == "design") ids.push_back(e.value("id", ""));
    return ids;
  }
  std::size_t Pending(std::string_view kind) const {
    std::size_t n = 0;
    for (const auto& a : bus->pending()) n += a->TypeName() == kind;
    return n;
  }

  static constexpr const char* kPlayId = "play-now";
  std::shared_ptr<game::ChallengeAchievement> goal;
  std::shared_ptr<game::GeneralChallenge> node;
  game::GameActivityCenter* bus = nullptr;
  TestChallengeController* gc = nullptr;
  int resultLoads = 0;
  platform::AnalyticsRecorder analytics;
  platform::AnalyticsInstallation installAnalytics{analytics};
};

}  // namespace challengetest
