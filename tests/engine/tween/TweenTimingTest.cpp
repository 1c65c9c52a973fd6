// Timing of single tweens: progress per frame, delays, loops, relative and from tweens, zero
// durations, kills with and without completion, the game and real clocks.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "TweenFixture.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::LoopType;
namespace tween = engine::tween;

// A 1 s tween spans four quarter-second frames and gains 2.5 in each. The handle has to be active
// before every one of them and inactive right after the last.
TEST_F(TweenTest, MovesEveryFrameAndCompletesOnce) {
  float v = 0;
  Log log;
  auto h = Linear(v, 10, 1).OnComplete(log.Add("complete"));
  const float expected[] = {2.5f, 5, 7.5f, 10};
  for (float e : expected) {
    EXPECT_TRUE(h.isActive());
    Step();
    EXPECT_FLOAT_EQ(v, e);
  }
  EXPECT_FALSE(h.isActive());
  EXPECT_EQ(log.Count("complete"), 1);
  // Moves the value off the end on purpose. A late write of 10 would go unnoticed if the value
  // were still 10.
  v = 3;
  Step(4);
  EXPECT_FLOAT_EQ(v, 3) << "a finished tween never writes again";
  EXPECT_EQ(log.Count("complete"), 1);
}

// Calls To directly because the Linear helper sets its own ease. Out-quad at half time gives 1 -
// (1 - 0.5)^2 = 0.75, where linear would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float v = 0;
  tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  Step(2);
  EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  float v = 0;
  Log log;
  Linear(v, 10, 1).SetDelay(0.5f).OnStart(log.Add("start"));
  Step();
  EXPECT_FLOAT_EQ(v, 0);
  v = 6;  // changed during the delay: the tween starts from here
  // The delay ends exactly on this frame: the start callback runs, but no tween time has passed,
  // so the value stays at 6. Half a second later it is 6 + (10 - 6) / 2 = 8.
  Step();
  EXPECT_EQ(log.Count("start"), 1);
  EXPECT_FLOAT_EQ(v, 6);
  Step(2);
  EXPECT_FLOAT_EQ(v, 8);
  Step(2);
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(log.Count("start"), 1);
}

// Finite rows list one frame more than their loops need, to show that the value rests after the
// end.
struct LoopRow {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> values;  // after each frame; a loop of 0 -> 4 lasts two frames
  int steps;                  // per-loop callbacks by the end
  bool completes;
};

// A frame that lands on a loop boundary already shows the next loop: restart reads 0 there, not 4.
// Only the final boundary keeps the end value. Incremental loops each add 4, so three of them end
// at 12.
TEST_F(TweenTest, LoopsTable) {
  const LoopRow rows[] = {
      {"restart x3", 3, LoopType::Restart, {2, 0, 2, 0, 2, 4, 4}, 3, true},
      {"yoyo x2", 2, LoopType::Yoyo, {2, 4, 2, 0, 0}, 2, true},
      {"yoyo x3 ends at the end", 3, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 4}, 3, true},
      {"incremental x3", 3, LoopType::Incremental, {2, 4, 6, 8, 10, 12, 12}, 3, true},
      {"endless yoyo", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0, 2}, 4, false},
      {"endless restart", -1, LoopType::Restart, {2, 0, 2, 0, 2}, 2, false},
  };
  for (const LoopRow& r : rows) {
    SCOPED_TRACE(r.name);
    float v = 0;
    Log log;
    auto h = Linear(v, 4, 0.5f).SetLoops(r.loops, r.type).OnStepComplete(log.Add("step")).OnComplete(log.Add("done"));
    for (std::size_t i = 0; i < r.values.size(); ++i) {
      Step();
      EXPECT_FLOAT_EQ(v, r.values[i]) << "frame " << i + 1;
    }
    EXPECT_EQ(log.Count("step"), r.steps);
    EXPECT_EQ(log.Count("done"), r.completes ? 1 : 0);
    EXPECT_EQ(h.isActive(), !r.completes);
    // Needed for the endless rows: the tween holds a pointer to v, which goes out of scope with
    // this iteration, while later rows keep stepping the same engine.
    h.Kill();
  }
}

// The step callback counts loops, not frames: 0.25 / 0.0625 = 4 per frame, so eight loops take two
// frames. These durations are exact in binary, so rounding cannot shift a loop end into another
// frame.
TEST_F(TweenTest, ALongFrameSkipsNoLoopCallback) {
  float v = 0;
  Log log;
  Linear(v, 1, 0.0625f).SetLoops(8).OnStepComplete(log.Add("step")).OnComplete(log.Add("done"));
  Step();  // 0.25 s: four loops end inside this one frame
  EXPECT_EQ(log.Count("step"), 4);
  Step();
  EXPECT_EQ(log.Count("step"), 8);
  EXPECT_EQ(log.Count("done"), 1);
  EXPECT_FLOAT_EQ(v, 1);
}

// From swaps the ends: the given 10 becomes the start and the current 3 the end. With fromRelative
// the start is 3 + 10 = 13, so half time reads 8.
TEST_F(TweenTest, RelativeAndFrom) {
  struct Row {
    const char* name;
    bool relative, from, fromRelative;
    float atOnce, atHalf, atEnd;
  };
  const Row rows[] = {
      {"absolute", false, false, false, 3, 6.5f, 10},
      {"relative: end is start + 10", true, false, false, 3, 8, 13},
      {"from 10 back to 3", false, true, false, 10, 6.5f, 3},
      {"from 3 + 10 back to 3", false, true, true, 13, 8, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    float v = 3;
    auto h = Linear(v, 10, 1);
    if (r.relative) h.SetRelative();
    if (r.from) h.From(r.fromRelative);
    // Checked before any frame runs, so From has to write the value itself and not wait for the
    // first update.
    EXPECT_FLOAT_EQ(v, r.atOnce) << "a From tween jumps to its from-value when made";
    Step(2);
    EXPECT_FLOAT_EQ(v, r.atHalf);
    Step(2);
    EXPECT_FLOAT_EQ(v, r.atEnd);
  }
}

// At time scale 0 a frame adds no game time, yet a tween without length still has to finish. Its
// three loops each report a step within the one frame, and the tween is freed in that frame too,
// so the count is 0.
TEST_F(TweenTest, ZeroDurationJumpsAndCallsBackInTheFirstUpdateEvenWhenPaused) {
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    eng().time().timeScale = scale;
    float v = 0;
    Log log;
    Linear(v, 10, 0).SetLoops(3).OnStepComplete(log.Add("step")).OnComplete(log.Add("done"));
    Step();
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(log.Count("step"), 3);
    EXPECT_EQ(log.Count("done"), 1);
    EXPECT_EQ(tween::Count(), 0u);
  }
}

// Endless loops of no length would never use up a frame's time, so they count as a single play
// that completes.
TEST_F(TweenTest, EndlessZeroDurationPlaysOnce) {
  float v = 0;
  Log log;
  Linear(v, 10, 0).SetLoops(-1).OnComplete(log.Add("done"));
  Step();
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(log.Count("done"), 1);
}

struct KillRow {
  const char* name;
  int loops;
  LoopType type;
  bool complete;
  float after;  // the value right after the kill (at 0.5 s of a 1 s loop from 0 to 10)
  int completions;
};

// Each kill comes at 0.5 s, with the value at 5. Completing goes to where all the loops would have
// ended: 0 for two yoyo loops, 3 * 10 = 30 for three incremental ones. Endless loops have no such
// end, so the current loop's 10 is used.
TEST_F(TweenTest, KillWithAndWithoutComplete) {
  const KillRow rows[] = {
      {"kill leaves the value", 1, LoopType::Restart, false, 5, 0},
      {"complete jumps to the end", 1, LoopType::Restart, true, 10, 1},
      {"complete of a there-and-back yoyo ends at the start", 2, LoopType::Yoyo, true, 0, 1},
      {"complete of incremental loops ends at the last loop's end", 3, LoopType::Incremental, true, 30, 1},
      {"complete of endless loops ends the current loop", -1, LoopType::Restart, true, 10, 1},
  };
  for (const KillRow& r : rows) {
    SCOPED_TRACE(r.name);
    float v = 0;
    Log log;
    int updates = 0;
    auto h = Linear(v, 10, 1).SetLoops(r.loops, r.type).OnComplete(log.Add("done")).OnUpdate([&] { ++updates; });
    Step(2);
    h.Kill(r.complete);
    EXPECT_FLOAT_EQ(v, r.after);
    EXPECT_EQ(log.Count("done"), r.completions);
    EXPECT_FALSE(h.isActive());
    // Counted after the kill, so the test does not fix whether completing calls the update
    // callback, just that no update follows.
    const int updatesAtKill = updates;
    h.Kill(true);  // a second kill of a dead handle does nothing
    // Lies outside every value these tweens can write, so any later write would show.
    v = -1;
    Step(3);
    EXPECT_FLOAT_EQ(v, -1);
    EXPECT_EQ(log.Count("done"), r.completions);
    EXPECT_EQ(updates, updatesAtKill);
  }
}

TEST_F(TweenTest, CompletingItselfFromItsOwnCallbackCallsBackOnce) {
  float v = 0;
  Log log;
  // Declared before the tween is made because the update callback captures it by reference. The
  // assignment is done by the time the first frame runs that callback.
  engine::TweenHandle h;
  h = Linear(v, 10, 1).OnUpdate([&] { h.Complete(); }).OnComplete(log.Add("done"));
  Step();
  EXPECT_FLOAT_EQ(v, 10);
  EXPECT_EQ(log.Count("done"), 1);
  Step(4);
  EXPECT_EQ(log.Count("done"), 1);
}

// Game time gets one full frame, two frozen ones and two at half speed: 2.5 + 0 + 2 * 1.25 = 5.
// Real time counts all of them, so it reads 7.5 after three frames and has finished after five.
TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  float game = 0, real = 0;
  Linear(game, 10, 1);
  Linear(real, 10, 1).SetRealTime();
  Step();
  eng().time().timeScale = 0;
  Step(2);
  EXPECT_FLOAT_EQ(game, 2.5f);
  EXPECT_FLOAT_EQ(real, 7.5f);
  eng().time().timeScale = 0.5f;
  Step(2);
  EXPECT_FLOAT_EQ(game, 5);
  EXPECT_FLOAT_EQ(real, 10);
}

TEST_F(TweenTest, CallbackOrder) {
  float v = 0;
  Log log;
  Linear(v, 1, 0.5f)
      .SetDelay(0.25f)
      .SetLoops(2)
      .OnStart(log.Add("start"))
      .OnUpdate(log.Add("update"))
      .OnStepComplete(log.Add("step"))
      .OnComplete(log.Add("complete"));
  Step(5);
  // The order differs between the two loop ends. The first step comes after two updates and is
  // followed by three more, while at the very end the update comes first, then step, then
  // complete.
  const std::vector<std::string> expected = {"start",  "update", "update", "step",  "update",
                                             "update", "update", "step",   "complete"};
  EXPECT_EQ(log.events, expected);
}

TEST_F(TweenTest, StaleHandlesNeverReachANewTween) {
  float a = 0, b = 0;
  auto old = Linear(a, 10, 0.25f);
  Step();  // completes and is freed
  auto fresh = Linear(b, 10, 1);
  // The old tween is gone, so these calls must do nothing even if the new one took over its
  // storage. A kill that got through would complete the new tween, and a delay would hold it at 0;
  // 2.5 after one frame rules out both.
  old.Kill(true);
  old.SetDelay(5);
  EXPECT_FALSE(old.isActive());
  EXPECT_TRUE(fresh.isActive());
  Step();
  EXPECT_FLOAT_EQ(b, 2.5f);
}

// The value is written before the completion callback throws, and the exception must not leave
// Step. The other tween loses no frame over it: two frames give 5.
TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTweensGoOn) {
  float a = 0, b = 0;
  Linear(a, 1, 0.25f).OnComplete([] { throw std::runtime_error("broken listener"); });
  Linear(b, 10, 1);
  Step();
  EXPECT_FLOAT_EQ(a, 1);
  Step();
  EXPECT_FLOAT_EQ(b, 5) << "the manager still runs";
  float c = 0;
  Linear(c, 1, 0.25f);
  Step();
  EXPECT_FLOAT_EQ(c, 1) << "and still takes new tweens";
}

// The game-time call does not use up its delay while paused, so it needs two full frames
// afterwards. The real-time one is due after two of the three paused frames and runs once.
TEST_F(TweenTest, DelayedCallRunsOnTheChosenClock) {
  int game = 0, real = 0;
  tween::DelayedCall(0.5f, [&] { ++game; });
  tween::DelayedCall(0.5f, [&] { ++real; }).SetRealTime();
  eng().time().timeScale = 0;
  Step(3);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  eng().time().timeScale = 1;
  Step(2);
  EXPECT_EQ(game, 1);
}

}  // namespace
}  // namespace tweentest
