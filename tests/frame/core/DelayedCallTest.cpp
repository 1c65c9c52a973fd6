/*
 * Runs delayed actions and free-standing coroutines through engine frames, checking when they fire
 * and what ends them. A delayed call started on a component dies with that component's object,
 * while a launched routine gets its own carrier in the persistent scene and therefore survives
 * scene changes. Delays count in scaled game time.
 */
#include <gtest/gtest.h>

#include "frame/core/DelayedCall.h"
#include "support/EngineFixture.h"

namespace {

class DelayedCallTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    eng().scenes().Register("A", [](engine::Scene&) {});
    eng().scenes().Register("B", [](engine::Scene&) {});
    eng().scenes().LoadScene("A");
  }
  engine::Component& Host() { return scene().Create("host").AddComponent<engine::Component>(); }
  // Counts the carrier objects of launched routines by name, which shows whether finished ones
  // were removed.
  std::size_t Coroutiners() {
    std::size_t n = 0;
    for (auto* o : world().persistentScene().roots()) n += o->name() == "Coroutiner";
    return n;
  }
};

TEST_F(DelayedCallTest, ZeroDelayRunsInALaterFrame) {
  int calls = 0;
  Host().StartRoutine(game::DelayedCall::Run(0, [&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  Step(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, EmptyActionAndDestroyedHost) {
  // Without an action the routine still waits and ends normally; only the call is left out.
  auto h = Host().StartRoutine(game::DelayedCall::Run(0.1f, nullptr));
  Step(10);
  EXPECT_FALSE(h.running());

  int calls = 0;
  auto& host = Host();
  host.StartRoutine(game::DelayedCall::Run(0.1f, [&] { ++calls; }));
  engine::Destroy(&host.gameObject());
  Step(20);
  EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, UsesGameTime) {
  int calls = 0;
  Host().StartRoutine(game::DelayedCall::Run(0.5f, [&] { ++calls; }));
  // At a time scale of 0 the 60 frames add nothing to the delay. Afterwards 0.5 s needs about 30
  // of the 40 frames.
  eng().time().timeScale = 0;
  Step(60);
  EXPECT_EQ(calls, 0);
  eng().time().timeScale = 1;
  Step(40);
  EXPECT_EQ(calls, 1);
}

// Writes to ended after its last wait, so that variable has to outlive the routine.
engine::Routine Frames(int n, int& ended) {
  for (int i = 0; i < n; ++i) co_await engine::NextFrame{};
  ++ended;
}

TEST_F(DelayedCallTest, LaunchedRoutinesOutliveScenesAndTidyUp) {
  int ended = 0;
  game::CoroutineLauncher::Launch(Frames(5, ended));
  game::CoroutineLauncher::Launch(Frames(10, ended));
  game::CoroutineLauncher::Launch(Frames(15, ended));
  EXPECT_EQ(Coroutiners(), 3u);
  eng().scenes().LoadScene("B");
  // After 7 frames only the 5-frame routine is done; the next 10 make 17, past the 10 and 15 of
  // the others.
  Step(7);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(Coroutiners(), 2u);
  eng().scenes().LoadScene("A");
  Step(10);
  EXPECT_EQ(ended, 3);
  EXPECT_EQ(Coroutiners(), 0u);
}

TEST_F(DelayedCallTest, SharedHostPlaysAfterTime) {
  int calls = 0;
  game::CoroutineFunction::Instance()->PlayAfterTime(0.2f, [&] { ++calls; });
  Step(20);
  EXPECT_EQ(calls, 1);
  EXPECT_NE(world().Find("CoroutineFunction"), nullptr);
}

}  // namespace
