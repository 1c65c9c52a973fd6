// The scene counter: the label with prefix, suffix and display offset; ranges fire the first
// listed match only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effects/GameCounter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"

namespace {

// Count adds to the current value, refreshes the label if there is one, and fires the trigger of
// the first listed range holding the new value. SetCount moves the value and the label without
// firing. The triggers here only tally their calls, so a test can see which range answered and how
// often.
class CountingTrigger final : public game::DoTrigger {
 public:
  void Trigger() override { ++fired; }
  int fired = 0;
};

// The order of listEvents decides between overlapping ranges, so the list is part of what the
// tests check; both ends of a range belong to it.
class GameCounterTest : public testsupport::EngineTest {
 protected:
  GameCounterTest() {
    counter = &scene().Create("Counter").AddComponent<game::GameCounter>();
    for (int i = 0; i < 3; ++i) triggers.push_back(&scene().Create("t").AddComponent<CountingTrigger>());
    // Overlapping ranges: [0, 10] listed before [5, 20]; a lone [30, 30].
    counter->listEvents = {{0, 10, triggers[0]}, {5, 20, triggers[1]}, {30, 30, triggers[2]}};
  }
  std::vector<int> Fired() const { return {triggers[0]->fired, triggers[1]->fired, triggers[2]->fired}; }

  game::GameCounter* counter = nullptr;
  std::vector<CountingTrigger*> triggers;
};

TEST_F(GameCounterTest, CountFiresTheFirstListedRangeThatHoldsTheNewCount) {
  struct Case {
    float start, delta;
    std::vector<int> fired;
  };
  const Case cases[] = {
      {0, 7, {1, 0, 0}},    // in both overlapping ranges: the first only
      {7, 5, {0, 1, 0}},    // 12: the second
      {0, 10, {1, 0, 0}},   // upper end included
      {25, 5, {0, 0, 1}},   // a range of one value
      {20, 2, {0, 0, 0}},   // 22: outside every range
      {0, -1, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // The triggers are shared by all cases, so their tallies start from zero each time.
    for (CountingTrigger* t : triggers) t->fired = 0;
    // Must not fire: starting at 20 lies in [5, 20], yet that case expects no trigger at all.
    counter->SetCount(c.start);
    counter->Count(c.delta);
    EXPECT_FLOAT_EQ(counter->currentCount, c.start + c.delta);
    EXPECT_EQ(Fired(), c.fired) << "from " << c.start << " by " << c.delta;
  }
}

// The offset of 100 is added for the label only, so 3 shows as 103 and 3.5 as 103.5. A whole
// number is shown without decimals.
TEST_F(GameCounterTest, DisplayOffsetShowsButIsNotCounted) {
  auto& label = scene().Create("Label").AddComponent<engine::ui::Text>();
  counter->counterText = &label;
  counter->prefixCounterText = "Hits: ";
  counter->afterFixCounterText = " / 40";
  counter->offsetCountDisplay = 100;
  counter->SetCount(3);
  EXPECT_EQ(label.text(), "Hits: 103 / 40");
  counter->Count(0.5f);
  EXPECT_EQ(label.text(), "Hits: 103.5 / 40");
  EXPECT_FLOAT_EQ(counter->currentCount, 3.5f);
  EXPECT_EQ(Fired(), (std::vector<int>{1, 0, 0})) << "the range sees 3.5, not 103.5";
}

TEST_F(GameCounterTest, WithoutLabelTheCountIsStillKept) {
  // counterText was never set, so the count and its text must not depend on a label.
  counter->Count(12);
  EXPECT_FLOAT_EQ(counter->currentCount, 12);
  EXPECT_EQ(counter->DisplayText(), "12");
}

}  // namespace
