// The revive panel's countdown: what it shows and reports second by second on real time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/lose/TimeCountDown.h"
#include "engine/core/Engine.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

class TimeCountDownTest : public testsupport::EngineTest {
 protected:
  TimeCountDownTest() {
    auto& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
    label = &engine::ui::CreateText(canvas, "Count", "");
    // The countdown sits on the label's own object and is never handed a label, so it writes to
    // the text it finds there.
    countdown = &label->gameObject().AddComponent<game::TimeCountDown>();
    // Lets the component start before a test calls StartRun.
    Step();
  }
  // The time scale is shared by the whole engine, so a test that leaves it at 0 or 0.5 would slow
  // whatever runs next.
  ~TimeCountDownTest() override { engine::GameTime().timeScale = 1; }

  engine::ui::Text* label;
  game::TimeCountDown* countdown;
};

TEST_F(TimeCountDownTest, FromThreeShowsEachSecondTicksAndFinishesOnRealTime) {
  // On scaled time, a scale of 0 would never finish and 0.5 would need 6 s, more than the 5 s
  // watched below.
  for (const float scale : {1.0f, 0.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    engine::GameTime().timeScale = scale;
    std::vector<std::string> shown;
    std::vector<int> ticks;
    int finishes = 0;
    // Declared outside the loop so that the finish callback can record the frame on which it was
    // called.
    int frame = 0, finishFrame = -1, zeroFrame = -1;
    countdown->StartRun(
        3, [&](bool done) {
          EXPECT_TRUE(done);
          ++finishes;
          finishFrame = frame;
        },
        [&](int whole) { ticks.push_back(whole); });
    // The starting 3 is shown by StartRun itself, before any frame, and sends no tick. That is why
    // the ticks expected below begin at 2.
    shown.push_back(label->text());
    for (frame = 1; frame <= 5 * 60; ++frame) {
      Step();
      if (label->text() != shown.back()) {
        shown.push_back(label->text());
        if (label->text() == "0") zeroFrame = frame;
      }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(ticks, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(finishFrame, zeroFrame + 1) << "finished on the frame after the time ran out";
    // Each step lands on the first frame at or after its second, so up to a frame late.
    EXPECT_NEAR(finishFrame / 60.0, 3.0, 5.0 / 60) << "three seconds of real time whatever the time scale";
    EXPECT_FALSE(countdown->isRunning);
  }
}

TEST_F(TimeCountDownTest, StopIsSilentAndAFinishMayStartAnotherCount) {
  int finishes = 0;
  countdown->StartRun(2, [&](bool) { ++finishes; }, nullptr);
  // 70 frames are about 1.17 s, so the label has gone from 2 to 1 when the count is stopped. The
  // three seconds after that would be ample for the rest of the count.
  Step(70);
  countdown->Stop();
  Step(3 * 60);
  EXPECT_EQ(finishes, 0);
  EXPECT_EQ(label->text(), "1");

  int rounds = 0;
  // The callback captures itself by reference to start the second count from inside the first
  // one's finish. Ending the first count must therefore not cancel the one just started.
  std::function<void(bool)> again = [&](bool) {
    if (++rounds < 2) countdown->StartRun(1, again, nullptr);
  };
  countdown->StartRun(1, again, nullptr);
  Step(4 * 60);
  EXPECT_EQ(rounds, 2);
  EXPECT_FALSE(countdown->isRunning);
}

TEST_F(TimeCountDownTest, LabelTextTable) {
  struct Row {
    bool timeFormat;
    const char* prefix;
    const char* end;
    float seconds;
    const char* text;
  };
  // Seconds round up, so 2.2 shows 3, and a time below zero shows 0. In the time format 3725 is
  // 3600 + 120 + 5, and the hours are left out when there are none, as for 65.
  const Row rows[] = {
      {false, "", "", 2.2f, "3"},          {false, "x", "s", 0.0f, "x0s"},   {false, "", "", -0.4f, "0"},
      {true, "", "", 65.0f, "1m 5sec"},    {true, "in ", "!", 3725.0f, "in 1h 2m 5sec!"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    countdown->isTimeFormat = r.timeFormat;
    countdown->prefixTxt = r.prefix;
    countdown->endTxt = r.end;
    EXPECT_EQ(countdown->TextFor(r.seconds), r.text);
  }
}

TEST_F(TimeCountDownTest, SceneTimeStartsTheCountWithItsOwnLabel) {
  auto& canvas = engine::ui::CreateCanvas("Other").gameObject();
  engine::ui::Text& own = engine::ui::CreateText(canvas, "Own", "");
  auto& fromScene = own.gameObject().AddComponent<game::TimeCountDown>();
  // Must be set before the first step, which starts the count. The fraction is dropped here, so
  // 2.7 counts from 2, although TextFor rounds up.
  fromScene.time = 2.7f;
  Step();
  EXPECT_TRUE(fromScene.isRunning);
  EXPECT_EQ(fromScene.GetTime(), 2);
  EXPECT_EQ(own.text(), "2");
}

}  // namespace
