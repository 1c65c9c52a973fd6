// Sequences: where appended, joined and inserted tweens and callbacks fall on the timeline,
// loops, kills in the middle, completion, and what a sequence refuses.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"

namespace tweentest {
namespace {

using engine::LoopType;
namespace tween = engine::tween;

// Holds the values and the log that the tweens write to by reference, so that they outlast the
// statements that build a sequence. Each Step of the tests is a quarter second.
class SequenceTest : public TweenTest {
 protected:
  // a: 0 -> 4 (0.5 s), then 4 -> 8 (0.5 s); b joins the first move: 0 -> 2 (0.5 s);
  // c is inserted at 0.25: 0 -> 1 (0.25 s); a callback at 1.25 after an interval.
  engine::SequenceHandle Build() {
    // Items placed at a set time leave the append position alone: after the Insert, the interval
    // still runs from 1.0 to 1.25. Events are logged by their time and not by the order of these
    // calls, so "at 0.75" comes before "callback" although it is added last.
    return tween::NewSequence()
        .Append(Linear(a, 4, 0.5f))
        .Join(Linear(b, 2, 0.5f))
        .Append(Linear(a, 8, 0.5f))
        .Insert(0.25f, Linear(c, 1, 0.25f).OnComplete(log.Add("c done")))
        .AppendInterval(0.25f)
        .AppendCallback(log.Add("callback"))
        .InsertCallback(0.75f, log.Add("at 0.75"));
  }
  // Build leaves d alone; it is there for a test that needs a fourth value.
  float a = 0, b = 0, c = 0, d = 0;
  Log log;
};

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalAndCallbacks) {
  auto seq = Build().OnComplete(log.Add("seq done"));
  EXPECT_DOUBLE_EQ(seq.FullDuration(), 1.25);
  struct Frame {
    float a, b, c;
    std::vector<std::string> events;  // all events so far
  };
  // One row for each quarter second. c starts at 0.25, so it is still 0 in the first row and done
  // in the second. The second move of a starts from the 4 the first one left, which gives 6
  // halfway. In the last row the callback at the very end of the timeline still comes before the
  // sequence's own completion.
  const std::vector<Frame> frames = {
      {2, 1, 0, {}},
      {4, 2, 1, {"c done"}},
      {6, 2, 1, {"c done", "at 0.75"}},
      {8, 2, 1, {"c done", "at 0.75"}},
      {8, 2, 1, {"c done", "at 0.75", "callback", "seq done"}},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    Step();
    EXPECT_FLOAT_EQ(a, frames[i].a);
    EXPECT_FLOAT_EQ(b, frames[i].b);
    EXPECT_FLOAT_EQ(c, frames[i].c);
    EXPECT_EQ(log.events, frames[i].events);
  }
  EXPECT_FALSE(seq.isActive());
  EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(SequenceTest, JoinStartsWithTheItemPlacedLast) {
  // After an Insert at 0.5 s a Join starts at 0.5 s too; after an interval, where it began.
  auto seq = tween::NewSequence()
                 .Append(Linear(a, 4, 1))
                 .Insert(0.5f, Linear(b, 2, 0.25f))
                 .Join(Linear(c, 1, 0.25f))
                 .AppendInterval(0.5f)
                 .Join(Linear(d, 1, 0.25f));
  // 1 s of movement plus the 0.5 s interval; the inserted and joined items end at 0.75 and add
  // nothing. d joined the interval, so it runs from 1.0 to 1.25: untouched after three steps, done
  // after five.
  EXPECT_DOUBLE_EQ(seq.FullDuration(), 1.5);
  Step(3);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_FLOAT_EQ(d, 0);
  Step(2);
  EXPECT_FLOAT_EQ(d, 1);
}

TEST_F(SequenceTest, KilledInTheMiddleRunsNoLaterCallback) {
  auto seq = Build().OnComplete(log.Add("seq done")).OnStepComplete(log.Add("step"));
  // Stops at 0.5 s, where c has just ended and the callback at 0.75 is still to come.
  Step(2);
  seq.Kill();
  Step(6);
  EXPECT_EQ(log.events, std::vector<std::string>{"c done"});
  EXPECT_FLOAT_EQ(a, 4) << "values stay where the kill left them";
}

TEST_F(SequenceTest, KilledByItsIdFromInsideItsOwnCallback) {
  auto seq = Build().SetId("intro");
  // Accepted because the sequence has not started yet. It falls at 0.5 s, the moment c ends, so "c
  // done" is logged and nothing after it.
  seq.InsertCallback(0.5f, [] { tween::Kill("intro"); });
  Step(6);
  EXPECT_EQ(log.events, std::vector<std::string>{"c done"});
  EXPECT_FALSE(seq.isActive());
}

TEST_F(SequenceTest, KillWithCompleteJumpsEveryChildToItsEndAndCallsBackOnce) {
  auto seq = Build().OnComplete(log.Add("seq done"));
  Step();
  // From 0.25 s the values jump to their ends, but the callbacks jumped over, those of c and of
  // the timeline, stay silent. Only the sequence's own completion is reported.
  seq.Kill(true);
  EXPECT_FLOAT_EQ(a, 8);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_EQ(log.events, std::vector<std::string>{"seq done"});
  Step(6);
  EXPECT_EQ(log.events, std::vector<std::string>{"seq done"});
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunTheCallbacksEachLoop) {
  Build().SetLoops(2).OnStepComplete(log.Add("step")).OnComplete(log.Add("seq done"));
  // One loop lasts 1.25 s. At 0.25 into the second, a and b are halfway through their first moves
  // again, and c is back at 0 although the first loop left it at 1.
  Step(6);  // 1.5 s: second loop at 0.25
  EXPECT_FLOAT_EQ(a, 2);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 0);
  // Reaches 2.5 s, the end of both loops. The step callback runs for the last loop too, while the
  // completion runs once.
  Step(4);
  EXPECT_EQ(log.Count("callback"), 2);
  EXPECT_EQ(log.Count("at 0.75"), 2);
  EXPECT_EQ(log.Count("c done"), 2);
  EXPECT_EQ(log.Count("step"), 2);
  EXPECT_EQ(log.Count("seq done"), 1);
  EXPECT_FLOAT_EQ(a, 8);
}

TEST_F(SequenceTest, YoyoPlaysBackWithoutCallbacks) {
  Build().SetLoops(2, LoopType::Yoyo).OnComplete(log.Add("seq done"));
  Step(5);
  EXPECT_FLOAT_EQ(a, 8);
  // Going back, a is halfway between 8 and 4. The callback at 0.75 is met again here and must not
  // be logged twice.
  Step(2);  // 0.5 s back into the timeline: at 0.75
  EXPECT_FLOAT_EQ(a, 6);
  Step(3);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0);
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_EQ(log.events, (std::vector<std::string>{"c done", "at 0.75", "callback", "seq done"}));
}

TEST_F(SequenceTest, DelayAndPrependedIntervalWaitBeforeTheTimeline) {
  // The prepended interval shifts the move already appended, and the delay adds to it: 0.5 s of
  // waiting, so the third step is the first to move a, by half of 4.
  tween::NewSequence().Append(Linear(a, 4, 0.5f)).PrependInterval(0.25f).SetDelay(0.25f);
  Step(2);
  EXPECT_FLOAT_EQ(a, 0);
  Step();
  EXPECT_FLOAT_EQ(a, 2);
}

TEST_F(SequenceTest, RefusesTweensThatAlreadyRunOrItemsAfterItStarted) {
  auto running = Linear(a, 4, 1);
  Step();
  // The refused tween takes up no time, so b starts at 0 and the whole lasts 0.5 s. The step below
  // starts the sequence, which is why it then refuses c as well.
  auto seq = tween::NewSequence().Append(running).Append(Linear(b, 2, 0.5f));
  EXPECT_DOUBLE_EQ(seq.FullDuration(), 0.5) << "only the fresh tween joined";
  Step();
  EXPECT_FLOAT_EQ(a, 2) << "the refused tween runs on its own";
  auto late = Linear(c, 1, 0.25f);
  seq.Append(late);
  EXPECT_DOUBLE_EQ(seq.FullDuration(), 0.5);
  Step();
  EXPECT_FLOAT_EQ(c, 1) << "refused by the started sequence, it ran alone";
}

TEST_F(SequenceTest, EndlessChildPlaysOnceAndEndlessSequenceRepeats) {
  int loops = 0;
  // The endless child counts as a single 0.5 s play; otherwise the sequence could never end a
  // loop. Eight steps are 2 s, hence four loops, and the infinite length comes from the sequence's
  // own loops.
  auto seq = tween::NewSequence().Append(Linear(a, 4, 0.5f).SetLoops(-1)).SetLoops(-1).OnStepComplete([&] { ++loops; });
  EXPECT_DOUBLE_EQ(seq.FullDuration(), std::numeric_limits<double>::infinity());
  Step(8);
  EXPECT_EQ(loops, 4);
  EXPECT_TRUE(seq.isActive());
}

TEST_F(SequenceTest, StopsSilentlyWhenAChildsTargetIsDestroyed) {
  auto& go = scene().Create("mover");
  tween::NewSequence()
      .Append(tween::LocalMoveX(go.transform(), 4, 0.5f))
      .Append(Linear(a, 4, 0.5f))
      .AppendCallback(log.Add("end"))
      .OnComplete(log.Add("seq done"));
  Step();
  engine::Destroy(&go);
  // Losing one child's target ends the whole sequence: the move of a, due from 0.5 s, never
  // begins, though its own target is alive.
  Step(6);
  EXPECT_TRUE(log.events.empty());
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_EQ(tween::Count(), 0u);
}

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  auto inner = tween::NewSequence().Append(Linear(b, 2, 0.5f)).AppendCallback(log.Add("inner end"));
  // Once appended, the inner sequence runs on its parent's time only. Left to itself it would have
  // b at 2 after two steps; here b is still 0 and moves from 0.5 to 1.0. Its end callback comes
  // before the parent's completion.
  tween::NewSequence().Append(Linear(a, 4, 0.5f)).Append(inner).OnComplete(log.Add("outer done"));
  Step(2);
  EXPECT_FLOAT_EQ(a, 4);
  EXPECT_FLOAT_EQ(b, 0);
  Step(2);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(log.events, (std::vector<std::string>{"inner end", "outer done"}));
}

}  // namespace
}  // namespace tweentest
