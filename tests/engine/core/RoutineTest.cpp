/*
 * Starts coroutines on components and steps the engine to check when they resume, what ends them
 * and what memory they take. A routine runs inside StartRoutine up to its first wait, and later
 * Step calls resume it, so expected counts are one higher than the number of frames stepped. The
 * coroutines report through references to test locals or through shared pointers, which must
 * outlive the running routine. The runner's count() shows whether stopped or finished routines
 * have really left it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/BlockCache.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineRunner.h"
#include "support/EngineFixture.h"

namespace {

using engine::Routine;

class RoutineTest : public testsupport::EngineTest {
 protected:
  // Makes a new object on each call, so two hosts in one test can be deactivated or destroyed
  // independently.
  engine::Component& Host(const char* name = "host") { return scene().Create(name).AddComponent<engine::Component>(); }
};

// Never ends by itself. It counts before waiting, so after a start and three frames the counter
// holds 4; the counter must stay alive as long as the routine can resume.
Routine CountFrames(int& counter) {
  for (;;) {
    ++counter;
    co_await engine::NextFrame{};
  }
}

TEST_F(RoutineTest, RunsAtOnceThenOncePerFrame) {
  int n = 0;
  auto h = Host().StartRoutine(CountFrames(n));
  EXPECT_EQ(n, 1) << "a routine runs up to its first wait when started";
  Step(3);
  EXPECT_EQ(n, 4);
  EXPECT_TRUE(h.running());
  h.Stop();
  Step(2);
  EXPECT_EQ(n, 4);
}

TEST_F(RoutineTest, DestroyedHostNeverResumes) {
  // The flag lives on the heap so the sanitizers catch any access after the frame is freed.
  auto resumed = std::make_shared<int>(0);
  // The flag is a parameter because a coroutine copies its parameters into its frame, while a
  // lambda's captures stay in the lambda object. The use count therefore falls back to 1 only when
  // the frame itself is destroyed.
  auto body = [](std::shared_ptr<int> flag) -> Routine {
    co_await engine::Seconds(0.05);
    ++*flag;
  };
  auto& host = Host();
  auto h = host.StartRoutine(body(resumed));
  engine::Destroy(&host.gameObject());
  // Ten frames are about 0.17 s, well past the 0.05 s wait, so a routine that survived its host
  // would have set the flag by now.
  Step(10);
  EXPECT_EQ(*resumed, 0);
  EXPECT_FALSE(h.running());
  EXPECT_EQ(resumed.use_count(), 1) << "the routine's frame (and its captures) was destroyed";
}

TEST_F(RoutineTest, DeactivatingHostStopsIt) {
  int n = 0;
  auto& host = Host();
  host.StartRoutine(CountFrames(n));
  host.gameObject().SetActive(false);
  Step(3);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(eng().routines().count(), 0u);
}

// A co_yield publishes a value and also suspends until the next frame, so the numbers pushed
// around it show in which frame each part ran.
Routine Child(std::vector<int>& seen) {
  seen.push_back(1);
  co_yield 0.25f;
  seen.push_back(2);
  co_yield 0.5f;
  seen.push_back(3);
}

Routine Parent(std::vector<int>& seen) {
  seen.push_back(0);
  co_await Child(seen);
  seen.push_back(4);
  co_await engine::NextFrame{};
  seen.push_back(5);
}

Routine OneFrame() { co_await engine::NextFrame{}; }

// Deactivation skips objects that host no routine: whatever routines a host had before (ended,
// stopped, swept with its object's deactivation), the one it runs now still stops with it, and
// objects without routines going inactive leave the others running.
TEST_F(RoutineTest, DeactivationStopsTheRoutinesOnThatObjectWhateverRanBefore) {
  // Each value is a different history for the host before the routine under test starts. All of
  // them must leave no routine running, which the ASSERT after the switch checks.
  enum class Before { Nothing, EndedByItself, StoppedByHandle, StoppedAll, Deactivated, SecondComponent };
  const struct {
    const char* name;
    Before before;
  } cases[] = {
      {"nothing before", Before::Nothing},
      {"one ended by itself", Before::EndedByItself},
      {"one stopped through its handle", Before::StoppedByHandle},
      {"one stopped with all of the host's", Before::StoppedAll},
      {"one swept by an earlier deactivation", Before::Deactivated},
      {"the routine on a second component of the object", Before::SecondComponent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Component& host = Host("host");
    engine::Component& other = Host("other");
    engine::Component& idle = Host("idle");
    engine::Component* runner = &host;
    switch (c.before) {
      case Before::Nothing: break;
      case Before::EndedByItself:
        host.StartRoutine(OneFrame());
        // OneFrame needs one frame to end; the second leaves room for the runner to drop it before
        // the count is taken.
        Step(2);
        break;
      case Before::StoppedByHandle: {
        // The counter lives only in this block, so the routine has to be stopped before the block
        // closes.
        int unused = 0;
        auto h = host.StartRoutine(CountFrames(unused));
        host.StopRoutine(h);
        break;
      }
      case Before::StoppedAll: {
        int unused = 0;
        host.StartRoutine(CountFrames(unused));
        host.StartRoutine(CountFrames(unused));
        host.StopAllRoutines();
        break;
      }
      case Before::Deactivated: {
        int unused = 0;
        host.StartRoutine(CountFrames(unused));
        host.gameObject().SetActive(false);
        // Reactivating the object does not bring the swept routine back, so the count is still
        // zero afterwards.
        host.gameObject().SetActive(true);
        break;
      }
      // The routine then belongs to another component of the same object, yet deactivating that
      // object must stop it as well.
      case Before::SecondComponent: runner = &host.gameObject().AddComponent<engine::Component>(); break;
    }
    ASSERT_EQ(eng().routines().count(), 0u);
    int mine = 0, others = 0;
    runner->StartRoutine(CountFrames(mine));
    other.StartRoutine(CountFrames(others));
    idle.gameObject().SetActive(false);
    Step(2);
    // One count at the start plus two frames gives 3 for both routines. Two more frames take
    // others to 5 while mine stays at 3.
    EXPECT_EQ(mine, 3) << "an object without routines going inactive stops none";
    EXPECT_EQ(others, 3);
    host.gameObject().SetActive(false);
    Step(2);
    EXPECT_EQ(mine, 3) << "the host's routine stopped with its object";
    EXPECT_EQ(others, 5);
    EXPECT_EQ(eng().routines().count(), 1u);
    // The routine on other still refers to the local counter, so its host is destroyed and a frame
    // stepped before the counter goes out of scope and the next case expects an empty runner.
    engine::Destroy(&host.gameObject());
    engine::Destroy(&other.gameObject());
    engine::Destroy(&idle.gameObject());
    Step(1);
    EXPECT_EQ(eng().routines().count(), 0u);
  }
}

TEST_F(RoutineTest, NestedRoutineValuesReachTheCaller) {
  std::vector<int> seen;
  // The child starts inside the parent's first run, so 0 and 1 are both there before any frame,
  // and the parent's handle already shows the value the child yielded.
  auto h = Host().StartRoutine(Parent(seen));
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  ASSERT_NE(h.value(), nullptr);
  EXPECT_FLOAT_EQ(std::any_cast<float>(*h.value()), 0.25f);
  Step();
  EXPECT_FLOAT_EQ(std::any_cast<float>(*h.value()), 0.5f);
  // In this one frame the child pushes 3 and ends, and the parent pushes 4 without losing a frame.
  // The parent's own NextFrame then delays 5 until the following step.
  Step();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4})) << "the parent continues as soon as the child ends";
  Step();
  EXPECT_EQ(seen.back(), 5);
  EXPECT_FALSE(h.running());
}

Routine Wait(bool& done, bool real) {
  if (real)
    co_await engine::RealSeconds(0.5);
  else
    co_await engine::Seconds(0.5);
  done = true;
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameSecondsOnly) {
  bool game = false, real = false;
  Host().StartRoutine(Wait(game, false));
  Host().StartRoutine(Wait(real, true));
  eng().time().timeScale = 0;
  // Sixty frames are about one second, twice the wait. The later 40 frames are about 0.67 s,
  // enough for the full 0.5 s of game time to pass once the scale is back to 1.
  Step(60);
  EXPECT_FALSE(game) << "game seconds never end while time is paused";
  EXPECT_TRUE(real);
  eng().time().timeScale = 1;
  Step(40);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, WaitsForPredicatesAndOperations) {
  struct Op {
    bool done = false;
    bool isDone() const { return done; }
  };
  auto op = std::make_shared<Op>();
  bool flag = false;
  int stage = 0;
  auto body = [](std::shared_ptr<Op> o, bool& f, int& s) -> Routine {
    co_await engine::Until([&f] { return f; });
    s = 1;
    // Awaiting the shared pointer resumes once the object's isDone() returns true. The routine
    // holds its own reference, so the operation lives at least as long as the wait.
    co_await o;
    s = 2;
    co_await engine::FixedStep{};
    s = 3;
    co_await engine::EndOfFrame{};
    s = 4;
  };
  Host().StartRoutine(body(op, flag, stage));
  Step(3);
  EXPECT_EQ(stage, 0);
  flag = true;
  Step();
  EXPECT_EQ(stage, 1);
  op->done = true;
  Step();
  EXPECT_EQ(stage, 2);
  // Covers both remaining waits, the fixed step and then the end of a frame; three frames leave
  // room for them to fall in different frames.
  Step(3);
  EXPECT_EQ(stage, 4);
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
  int n = 0;
  // The throw comes after a wait, so it is raised while the runner resumes routines and not inside
  // StartRoutine. The counter on the same host must still reach 1 + 3 = 4.
  auto thrower = []() -> Routine {
    co_await engine::NextFrame{};
    throw std::runtime_error("bad step");
  };
  auto& host = Host();
  auto bad = host.StartRoutine(thrower());
  host.StartRoutine(CountFrames(n));
  Step(3);
  EXPECT_FALSE(bad.running());
  EXPECT_EQ(n, 4);
}

Routine EndAfterAWhile(int& ended) {
  co_await engine::Seconds(0.05);
  ++ended;
}

Routine EndAfterAWhileHoldingBytes(int& ended) {
  std::array<unsigned char, 600> bytes{};  // lives across the wait: part of the frame
  // Exactly one byte is set, so the count after the wait adds 1 to ended, the same as the plain
  // routine. Reading the array after the wait is what keeps it in the frame.
  bytes[ended % 600] = 1;
  co_await engine::Seconds(0.05);
  ended += std::count(bytes.begin(), bytes.end(), 1);
}

TEST_F(RoutineTest, ReservedRoutinesStartWithoutNewBlocks) {
  struct Case {
    const char* name;
    std::size_t small, large;  // routines of each kind started after the reserve
  };
  // The last case asks for 430 routines, more than the 40 and 50 before it, so blocks left over
  // from earlier cases cannot cover it without a working reserve.
  const Case cases[] = {{"one kind", 40, 0}, {"two kinds", 25, 25}, {"more than any run so far", 400, 30}};
  int probe = 0;
  // These routines are made only to measure their frames and are dropped at the end of the
  // statement without being started.
  const std::size_t smallBytes = EndAfterAWhile(probe).frameBytes();
  const std::size_t largeBytes = EndAfterAWhileHoldingBytes(probe).frameBytes();
  ASSERT_GT(smallBytes, 0u);
  ASSERT_GT(largeBytes, smallBytes + 500) << "the held bytes are in the frame";
  const std::size_t recordBytes = sizeof(engine::RoutineState);
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    const engine::RoutineRunner::Room rooms[] = {{smallBytes, cs.small}, {largeBytes, cs.large}};
    eng().routines().Reserve(rooms);
    // Taken after Reserve and before the first start, so any block obtained while starting shows
    // up as a difference below.
    const std::size_t held[] = {engine::blockcache::HeldBlocks(smallBytes), engine::blockcache::HeldBlocks(largeBytes),
                                engine::blockcache::HeldBlocks(recordBytes)};
    int ended = 0;
    auto& host = Host();
    for (std::size_t i = 0; i < cs.small; ++i) host.StartRoutine(EndAfterAWhile(ended));
    for (std::size_t i = 0; i < cs.large; ++i) host.StartRoutine(EndAfterAWhileHoldingBytes(ended));
    EXPECT_EQ(eng().routines().count(), cs.small + cs.large);
    EXPECT_EQ(engine::blockcache::HeldBlocks(smallBytes), held[0]);
    EXPECT_EQ(engine::blockcache::HeldBlocks(largeBytes), held[1]);
    EXPECT_EQ(engine::blockcache::HeldBlocks(recordBytes), held[2]);
    // The 0.05 s wait takes a few frames; the limit of ten keeps a routine that never ends from
    // hanging the test.
    for (int frame = 0; frame < 10 && eng().routines().count() > 0; ++frame) Step();
    EXPECT_EQ(eng().routines().count(), 0u);
    EXPECT_EQ(ended, static_cast<int>(cs.small + cs.large));
  }
}

}  // namespace
