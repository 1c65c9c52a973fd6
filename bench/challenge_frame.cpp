// Challenge battle frames: the lane battle of a challenge goal (ChallengeGameController on the
// battle rig of support/BattleBench.h, autoplayed) with the goal playing, its judge
// (ChallengeEventHandler) and its live text (ChallengeGameLiveUpdate), over a synthetic chart
// at 50 notes a second, next to the plain battle over the same notes, in the same run. Every
// rated touch, score change and miss pushes a progress record that the judge asks whether it
// broke the goal and the live text writes out, so the difference is the cost of a challenge.
//
// Reports the mean thread CPU time of a frame after a warm-up (no window: everything but
// drawing, so the live text's new lines are set but never laid out) for both, their ratio,
// and the allocations per frame of both. The goal is "no miss and a score over 1000": the
// autoplayer misses nothing, so it stays unbroken to the end (`broken` says otherwise). Each
// song ends by loading its result scene ("ChallengeGameResult", "GameResult"), which the rigs
// do not hold: the three error lines each of those loads logs are expected.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "progression/achievements/ChallengeAchievement.h"
#include "progression/achievements/filters/CountingLimitFilters.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "progression/challenge/ChallengeGameController.h"
#include "progression/challenge/ChallengeGameLiveUpdate.h"
#include "support/CountingAllocator.h"
#include "support/BattleBench.h"
#include "support/BattleFrameCases.h"

namespace {

using benchsupport::BasicBattleBench;
using benchsupport::BattleBench;

/// The challenge controller without the scene start; it joins the bus once the goal plays.
class BenchChallengeController : public game::ChallengeGameController {
 public:
  void Start() override {}
  using GameController::NotePools;
};

using ChallengeBench = BasicBattleBench<BenchChallengeController>;

/// The goal of the bench's challenge: no miss, a score over 1000.
std::shared_ptr<game::GeneralChallenge> BenchChallenge() {
  auto noMiss = std::make_shared<game::MissFilter>();
  noMiss->totalMiss = 1;
  noMiss->compareModes = game::CompareOperator::LESS_THAN;
  auto score = std::make_shared<game::ScoreFilter>();
  score->score = 1000;
  score->compareModes = game::CompareOperator::MORE_THAN;
  auto goal = std::make_shared<game::ChallengeAchievement>();
  goal->id = "bench-goal";
  goal->title = "Clean run";
  goal->songFilter = nullptr;  // the bench's song is in no catalogue
  goal->filters = {noMiss, score};
  auto node = std::make_shared<game::GeneralChallenge>();
  node->id = "bench";
  node->challengeAchievements = {goal};
  return node;
}

/// The goal playing, the controller on the bus with a play of its own, the judge and the live
/// text in the scene.
void MakeChallengePlay(ChallengeBench& rig, game::GeneralChallenge& challenge) {
  challenge.SetPlaying(challenge.challengeAchievements.front());
  BenchChallengeController& gc = *rig.gc;
  gc.setPlaySession(gc.CreatePlaySession("bench-song", 1, "week1", game::DifficultMode::normal));
  gc.JoinBus();
  engine::Scene& scene = gc.gameObject().scene();
  scene.Create("ChallengeEventHandler").AddComponent<game::ChallengeEventHandler>();
  auto& text = scene.Create("TextChallengeInformation").AddComponent<engine::ui::Text>();
  auto& live = scene.Create("ChallengeGameLiveUpdate").AddComponent<game::ChallengeGameLiveUpdate>();
  live.txtChallengeGameInformation = &text;
}

struct FrameCost {
  double meanMs = 0;
  double allocsPerFrame = 0;
};

/// The mean thread CPU ms and allocations of the frames from the warm-up's end to the music's end.
template <typename Rig>
FrameCost MeasureFrames(Rig& rig) {
  for (int i = 0; i < 20000 && !rig.MusicPlaying(); ++i) rig.Frame();
  double total = 0;
  long frames = 0, allocs = 0;
  for (int i = 0; i < 20000 && rig.MusicPlaying(); ++i) {
    const bool steady = rig.player->time > benchsupport::kWarmUpMusicSeconds;
    const long a0 = benchsupport::AllocationCount();
    const double t0 = benchsupport::ThreadCpuMs();
    rig.Frame();
    const double t1 = benchsupport::ThreadCpuMs();
    if (steady) {
      total += t1 - t0;
      allocs += benchsupport::AllocationCount() - a0;
      ++frames;
    }
  }
  if (frames == 0) return {};
  return {total / static_cast<double>(frames), static_cast<double>(allocs) / static_cast<double>(frames)};
}

void BM_ChallengeFrame(benchmark::State& state, int notesPerSecond) {
  engine::SetLogLevel(spdlog::level::err);  // a line per judged note would swamp the figures
  for (auto _ : state) {
    const std::shared_ptr<game::GeneralChallenge> challenge = BenchChallenge();
    FrameCost challengeCost, battleCost;
    long challengeMisses = 0;
    bool broken = false;
    {
      ChallengeBench rig(ChallengeBench::Player::Direct);
      MakeChallengePlay(rig, *challenge);
      rig.Start(benchsupport::SyntheticChart(notesPerSecond, 0), benchsupport::kSongSeconds);
      challengeCost = MeasureFrames(rig);
      challengeMisses = rig.gc->missCount;
      broken = challenge->IsBroke(rig.gc->playSession());
    }
    game::BaseChallenge::PlayingChallenge = nullptr;
    game::BaseChallenge::PlayingChallengeAchievement = nullptr;
    {
      BattleBench rig(BattleBench::Player::Direct);
      rig.Start(benchsupport::SyntheticChart(notesPerSecond, 0), benchsupport::kSongSeconds);
      battleCost = MeasureFrames(rig);
    }
    if (challengeCost.meanMs <= 0 || battleCost.meanMs <= 0) {
      state.SkipWithError("no frame was measured");
      return;
    }
    state.counters["challenge_ms"] = challengeCost.meanMs;
    state.counters["battle_ms"] = battleCost.meanMs;
    state.counters["ratio"] = challengeCost.meanMs / battleCost.meanMs;
    state.counters["challenge_allocs_per_frame"] = challengeCost.allocsPerFrame;
    state.counters["battle_allocs_per_frame"] = battleCost.allocsPerFrame;
    state.counters["misses"] = static_cast<double>(challengeMisses);
    state.counters["broken"] = broken ? 1 : 0;
  }
}
BENCHMARK_CAPTURE(BM_ChallengeFrame, 50_per_s, 50)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
