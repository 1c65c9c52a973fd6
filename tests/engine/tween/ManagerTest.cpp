// The tween service: identities and kills, queries, tweens made inside callbacks, the manager
// made on first use (and gone with its engine), an installed manager.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"

namespace tweentest {
namespace {

namespace tween = engine::tween;

// Covers the four kinds of id a tween can be found by. The last Linear carries both a target and a
// text id, and it must still be found by the target alone.
TEST_F(TweenTest, KillByTextNumberObjectOrTarget) {
  auto& camera = scene().Create("camera");
  auto& map = scene().Create("map");
  float v[6] = {};
  Linear(v[0], 1, 1).SetId("ScreenShake0position");
  Linear(v[1], 1, 1).SetId("ScreenShake1position");
  Linear(v[2], 1, 1).SetId(7);
  Linear(v[3], 1, 1).SetId(camera);                   // identified by the camera
  tween::LocalMove(map.transform(), {1, 1, 0}, 1);    // targets the map object
  Linear(v[5], 1, 1).SetTarget(map).SetId("zoom");    // target and text id
  EXPECT_EQ(tween::Count(), 6u);

  struct Row {
    engine::TweenId id;
    int killed;
  };
  // The rows share one set of six tweens, so their order matters: the second row gets 0 because
  // the first already removed that tween. The map's transform matches two, the move made on it and
  // the Linear whose target is the map object. The empty text and the default id match nothing.
  // That is 1 + 1 + 1 + 2 killed, which leaves only "ScreenShake1position".
  const Row rows[] = {
      {"ScreenShake0position", 1}, {"ScreenShake0position", 0}, {7, 1}, {8, 0}, {"", 0},
      {camera, 1}, {map.transform(), 2}, {engine::TweenId(), 0},
  };
  for (const Row& r : rows) EXPECT_EQ(tween::Kill(r.id), r.killed);
  EXPECT_EQ(tween::Count(), 1u);
  EXPECT_TRUE(tween::IsTweening("ScreenShake1position"));
  EXPECT_FALSE(tween::IsTweening(camera));
}

TEST_F(TweenTest, IsTweeningFollowsTheTweenLife) {
  float v = 0;
  // 0.25 s of delay and 0.5 s of movement make 0.75 s, which is three quarter-second steps.
  Linear(v, 1, 0.5f).SetId(3).SetDelay(0.25f);
  EXPECT_TRUE(tween::IsTweening(3)) << "waiting out its delay counts";
  Step(3);
  EXPECT_FALSE(tween::IsTweening(3));
}

TEST_F(TweenTest, KillCompleteWhoseCallbackKillsTheSameIdAgain) {
  float v = 0;
  int done = 0;
  // The callback kills the very id that is being completed. The inner call must find nothing left
  // to complete, or the callback would run again from inside itself.
  Linear(v, 10, 1).SetId("x").OnComplete([&] {
    ++done;
    tween::Kill("x", true);
  });
  Step();
  EXPECT_EQ(tween::Kill("x", true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(v, 10);
  Step(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ACallbackKillingAnotherTweenStopsItThisFrame) {
  float a = 0, b = 0;
  // Moves 2.5 in each step, so b is 5 when the other tween ends in the second step and kills this
  // one.
  auto second = Linear(b, 10, 1);
  Linear(a, 10, 0.5f).OnComplete([&] { second.Kill(); });
  // `second` runs after the first in creation order; created first here, it is moved once
  // before the kill, and never after.
  Step(2);
  EXPECT_FLOAT_EQ(b, 5);
  Step(2);
  EXPECT_FLOAT_EQ(b, 5);
}

TEST_F(TweenTest, TweensMadeInACallbackStartNextFrame) {
  float a = 0, b = 0;
  // The first tween ends within one step, so the second is made while the manager is in the middle
  // of a frame. It takes no share of that frame: b stays 0, then gets a quarter of 10.
  Linear(a, 1, 0.25f).OnComplete([&] { Linear(b, 10, 1); });
  Step();
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0);
  Step();
  EXPECT_FLOAT_EQ(b, 2.5f);
}

TEST_F(TweenTest, KillAllWithCompleteCallsEachBackOnce) {
  float a = 0, b = 0;
  int done = 0;
  Linear(a, 1, 1).OnComplete([&] { ++done; });
  Linear(b, 2, 1).OnComplete([&] { ++done; });
  // No frame has run yet, so completing has to carry both tweens from their start straight to
  // their end values.
  EXPECT_EQ(tween::KillAll(true), 2);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(tween::Count(), 0u);
}

struct Host final : engine::Component {};

TEST_F(TweenTest, ARoutineWaitsForATween) {
  auto& host = scene().Create("host").AddComponent<Host>();
  float v = 0;
  std::vector<float> seen;
  // The routine takes what it needs as parameters, not captures: the lambda object dies at the end
  // of this statement, while the suspended coroutine reads its values later. The references stay
  // valid because they name locals of the test.
  host.StartRoutine([](TweenTest& self, float& value, std::vector<float>& out) -> engine::Routine {
    co_await self.Linear(value, 10, 0.5f);
    out.push_back(value);
  }(*this, v, seen));
  Step();
  EXPECT_TRUE(seen.empty());
  Step(2);
  EXPECT_EQ(seen, std::vector<float>{10});
}

TEST(TweenManagerLife, TheManagerMadeOnFirstUseGoesWithItsEngine) {
  float v = 0;
  // The second round shows that a new engine gets a manager of its own after the first one's is
  // gone.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    {
      engine::Engine eng(TweenTest::MakeConfig());
      EXPECT_EQ(engine::TweenManager::Current(), nullptr);
      v = 0;
      // Ten seconds long, so the single frame below moves it but cannot finish it.
      auto h = tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 10.0f, 10.0f).SetEase(engine::Ease::Linear);
      EXPECT_NE(engine::TweenManager::Current(), nullptr);
      eng.Frame();
      EXPECT_GT(v, 0);
      EXPECT_TRUE(h.isActive());
    }
    EXPECT_EQ(engine::TweenManager::Current(), nullptr);
  }
  EXPECT_FALSE(tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).isActive())
      << "no engine: nothing is made";
  EXPECT_EQ(tween::Kill("anything"), 0);
}

TEST(TweenManagerLife, AnInstalledManagerRunsTheTweens) {
  engine::Engine eng(TweenTest::MakeConfig());
  // Declared after the engine, so it is destroyed first, while the engine it was given still
  // exists.
  engine::TweenManager manager(eng);
  EXPECT_EQ(engine::TweenManager::Current(), &manager);
  float v = 0;
  // With no duration, the tween is at its end value after the first frame.
  tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.0f);
  eng.Frame();
  EXPECT_FLOAT_EQ(v, 1);
}

TEST(TweenManagerLife, AnInstalledManagerTakesOverTheTweensOfTheOneMadeOnFirstUse) {
  engine::Engine eng(TweenTest::MakeConfig());
  float v = 0;
  // Made before the installed manager exists, so the handle has to stay valid across the takeover.
  // Were both managers to run the tween, v would be 2/60 after the frame.
  auto h = tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
  engine::TweenManager manager(eng);
  EXPECT_EQ(engine::TweenManager::Current(), &manager);
  EXPECT_TRUE(h.isActive());
  eng.Frame();  // the first frame lasts the nominal 1/60 s
  EXPECT_NEAR(v, 1.0f / 60, 1e-6f) << "moved once, by the installed manager only";
}

}  // namespace
}  // namespace tweentest
