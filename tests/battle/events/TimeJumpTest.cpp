// Time jumps (SkipTime) and scroll-speed events over a real battle loop: what a jump replays
// and in which order, what it leaves on the field, that it ends at time scale 0, and that
// notes still meet the line on the music through scroll-speed events.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "../controller/FeedFixture.h"
#include "../controller/LoopFixture.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/characters/Triggers.h"

namespace {

using game::NoteEventType;

/// Writes "<name>" into a shared log when fired.
class LoggingTrigger : public game::DoTrigger {
 public:
  // Must be set before the trigger fires, since Trigger() writes through it without a check.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Trigger() override { log->push_back(name); }
};

/// The loop fixture with note templates and four lanes, so chart notes reach the field.
class NotesLoopTest : public looptest::LoopTest {
 protected:
  NotesLoopTest() {
    game::RegisterNoteTemplates(eng().templates(), "default", "default");
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    gc->minTimeBetweenTwoNote = -1;
    const engine::Vec3 first = gc->defaulBoxPos[0]->transform().localPosition();
    // Lane 0 is already there and gives the position; lanes 1 to 3 follow it one unit apart along
    // x, at the same height and depth.
    for (int lane = 1; lane < 4; ++lane) {
      auto& a = scene().Create("lane" + std::to_string(lane));
      a.transform().SetLocalPosition({first.x + static_cast<float>(lane), first.y, first.z});
      gc->defaulBoxPos.emplace_back(&a);
    }
  }
};

class TimeJumpTest : public NotesLoopTest {
 protected:
  TimeJumpTest() {
    dispatcher = &scene().Create("EventHandler").AddComponent<game::Zorb::EventHandler>();
    stage = &scene().Create("Stage").AddComponent<game::DataEventHandler>();
    // Events are logged by tag into the same list the triggers write their names to, so one list
    // shows the order of both kinds.
    dispatcher->gameControllerHandleEvent = [this](const game::Zorb::NoteEventItem& item) {
      fired.push_back(item.noteTag);
    };
    game::Zorb::NoteEventItem any;
    any.eventType = NoteEventType::DATA_MUSIC_TRIGGER;
    any.noteID = game::Zorb::EventHandler::ID_FOR_ALL_NOTE;
    any.mustHitSection = true;
    // A tag needs a listener to leave an entry. e30 and e31 have one as well, so their absence
    // after a jump to 30 means that they did not fire, not that nobody heard them.
    for (const char* tag : {"e0.5", "e12", "e29.99", "e30", "e31", "e7"}) {
      any.noteTag = tag;
      dispatcher->AppendNoteEventListener({any});
    }
  }

  game::NoteEventData Event(const char* tag, float time) {
    game::NoteEventData e;
    e.noteTag = tag;
    e.time = time;
    return e;
  }
  void Trigger(const std::string& name, float time) {
    auto& o = scene().Create(name);
    auto& t = o.AddComponent<game::TimeMusicTrigger>();
    t.timeTrigger = time;
    auto& fire = o.AddComponent<LoggingTrigger>();
    fire.log = &fired;
    fire.name = name;
    t.listTrigger.emplace_back(&fire);
  }
  // The end time is not included. The lane is twice the time, cut to a whole number, modulo 4: 1 s
  // gives lane 2, 1.5 s lane 3 and 2 s lane 0.
  void ChartEvery(float from, float to, float step) {
    for (float t = from; t < to; t += step) chart->boxes.push_back(feedtest::Note(t, static_cast<int>(t * 2) % 4));
    // The count has to follow the list, and the feed is reset after both so that it starts on the
    // new chart.
    chart->numNote = static_cast<int>(chart->boxes.size());
    mc->resetData();
    mc->canGenerateNextNote = true;
  }
  std::size_t NotesInUse() {
    std::size_t n = 0;
    for (game::ObjectPool* pool : {&gc->boxSquarePool, &gc->boxSquareLongPool}) n += pool->inUseCount();
    return n;
  }

  game::Zorb::EventHandler* dispatcher = nullptr;
  game::DataEventHandler* stage = nullptr;
  std::vector<std::string> fired;
};

TEST_F(TimeJumpTest, AJumpFiresEverythingUpToItsTargetInTimeOrderWithinOneCall) {
  // Out of time order in the lists and in the scene.
  stage->SetNoteEvents({Event("e12", 12), Event("e0.5", 0.5f), Event("e31", 31)});
  stage->SetNoteEventsV2({Event("e29.99", 29.99f), Event("e30", 30), Event("e7", 7)});
  Trigger("t20", 20);
  Trigger("t3", 3);
  Trigger("t30", 30);
  Trigger("t29.95", 29.95f);
  Step();

  gc->SkipTime(30);
  // Each replay step fires the triggers it passed, then the events: section list first.
  const std::vector<std::string> expected{"e0.5", "t3", "e7", "e12", "t20", "t29.95", "e29.99"};
  // The target itself is left out: e30 and t30 are missing, while e29.99 and t29.95 are in. The
  // order holds across both event lists and the triggers, whichever of them an entry comes from.
  EXPECT_EQ(fired, expected);
  EXPECT_DOUBLE_EQ(player->time, 30);
  gc->SkipTime(0);
  EXPECT_EQ(fired, expected) << "a second jump replays from 0 but fires nothing twice";
}

TEST_F(TimeJumpTest, AJumpEndsAtTimeScaleZero) {
  stage->SetNoteEvents({Event("e12", 12)});
  Trigger("t20", 20);
  Step();
  // A jump that waited on scaled game time would make no headway at 0. No step follows the call
  // either, so the log must be complete when it returns.
  engine::GameTime().timeScale = 0;
  gc->SkipTime(30);
  // The clock is shared, so the scale is put back before anything else uses it.
  engine::GameTime().timeScale = 1;
  EXPECT_EQ(fired, (std::vector<std::string>{"e12", "t20"}));
}

TEST_F(TimeJumpTest, ASongStartTimeLeavesNoEarlierNoteAndTheRestMeetTheLineOnTheMusic) {
  ChartEvery(1, 60, 0.5f);
  gc->SkipTime(30);  // what the music controller does for a song with startTime 30
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  EXPECT_NEAR(player->time, 30, 0.05) << "the music starts where the jump put it";
  const double line = gc->tTapArea->transform().position().y;
  // How long after its start time a note meets the line: two fixed settings plus the player's own
  // delay, which is divided by 1000 to get seconds.
  const double L = game::GameConfig::musicDelay + game::GameConfig::touchTimingOffset +
                   game::SettingOptions::timeNoteDelay() / 1000.0;
  std::map<const game::BoxBase*, std::pair<double, double>> last;  // note -> (y, music time)
  int crossings = 0;
  for (int frame = 0; frame < 240; ++frame) {
    // The field moves in the controller's step on the music time the player had before the
    // frame (the player's clock runs on after it).
    const double m = player->time;
    Step();
    for (game::ObjectPool* pool : {&gc->boxSquarePool}) {
      pool->ForEachInUse([&](engine::GameObject& o) {
        const auto* note = o.GetComponent<game::BoxBase>();
        ASSERT_GE(note->noteStartTime, 30.f) << "no note from before the jump";
        const double y = o.transform().position().y;
        auto it = last.find(note);
        // A crossing is a move from above the line to on or below it. An object the pool hands out
        // again jumps back up, which does not match, so its old entry does no harm.
        if (it != last.end() && it->second.first > line && y <= line) {
          const auto [y0, m0] = it->second;
          // Linear between two frames: from 3 above the line to 1 below it, the line is met after
          // three quarters of the frame, so with m0 at 31.000 and m at 31.016 the crossing is at
          // 31.012.
          const double mCross = m0 + (m - m0) * (y0 - line) / (y0 - y);
          EXPECT_NEAR(mCross, note->noteStartTime + L, 0.005) << "note at " << note->noteStartTime;
          ++crossings;
        }
        last[note] = {y, m};
      });
    }
  }
  // 240 steps are 4 s with a note every half second, so about 8 can cross. The bound keeps the
  // loop from passing with nothing checked.
  EXPECT_GT(crossings, 4);
}

TEST_F(TimeJumpTest, AJumpReleasesEveryNoteAndForgetsTheFeedsLinksToThem) {
  ChartEvery(1, 60, 0.25f);
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing && player->time > 2; }, 900), 0);
  ASSERT_GT(NotesInUse(), 0u);
  bool linked = false;
  // At least one lane must hold a link before the jump, or finding them all empty after it would
  // prove nothing.
  for (const auto& ref : gc->lastBoxByLane) linked = linked || static_cast<bool>(ref);
  ASSERT_TRUE(linked);
  ASSERT_TRUE(gc->lastGeneratedBox);

  gc->SkipTime(20);
  EXPECT_EQ(NotesInUse(), 0u);
  for (const auto& ref : gc->lastBoxByLane) EXPECT_FALSE(ref);
  EXPECT_FALSE(gc->lastGeneratedBox);
  EXPECT_FALSE(gc->lastBoxTransform);
  Step(30);
  gc->boxSquarePool.ForEachInUse([&](engine::GameObject& o) {
    EXPECT_GT(o.GetComponent<game::BoxBase>()->noteStartTime, 22.f) << "the feed goes on after the target";
  });
  // Without a note on the field the check above would have had nothing to look at.
  EXPECT_GT(NotesInUse(), 0u);
}

class ScrollSpeedTest : public NotesLoopTest {
 protected:
  // Both values are text: the factor of the base speed, then the seconds the change takes, where
  // an empty text means at once.
  static game::Zorb::NoteEventItem Speed(std::string factor, std::string seconds) {
    return game::Zorb::NoteEventItem(-1, "", "Change Scroll Speed", std::move(factor), std::move(seconds), true,
                                     NoteEventType::DATA_MUSIC_TRIGGER, 0);
  }
};

TEST_F(ScrollSpeedTest, AChangeIsInstantOrLinearAndANewOneReplacesTheRunningOne) {
  const float base = gc->boxSpeed;
  gc->HandleEvent(Speed("2", ""));
  EXPECT_FLOAT_EQ(gc->boxSpeed, 2 * base);
  // The travel time is distance over speed, so it has to change together with the speed.
  EXPECT_FLOAT_EQ(gc->timeMoving, gc->distanceMoving / (2 * base));

  // From 2 to 1 times the base in 90 steps, so 1.5 times after 45. The factor counts from the
  // base, not from the running speed, or the speed would stay at 2.
  gc->HandleEvent(Speed("1", "1.5"));
  Step(45);  // halfway
  EXPECT_NEAR(gc->boxSpeed, 1.5f * base, 0.03f * base) << "linear";
  Step(50);
  EXPECT_FLOAT_EQ(gc->boxSpeed, base);

  gc->HandleEvent(Speed("3", "1"));
  Step(30);
  // The change to 3 is half done here. Were it still running, the 60 steps below would carry it to
  // its end at 3.
  gc->HandleEvent(Speed("0.5", "0"));  // the running change stops here
  Step(60);
  EXPECT_FLOAT_EQ(gc->boxSpeed, 0.5f * base);

  gc->HandleEvent(Speed("fast", "soon"));  // neither parses: factor 1, at once
  EXPECT_FLOAT_EQ(gc->boxSpeed, base);
}

TEST_F(ScrollSpeedTest, NotesMeetTheLineOnTheMusicThroughSpeedEvents) {
  // Forty notes a quarter of a second apart, from 1 s to 10.75 s, on the four lanes in turn.
  for (int i = 0; i < 40; ++i) chart->boxes.push_back(feedtest::Note(1.0f + 0.25f * i, i % 4));
  chart->numNote = static_cast<int>(chart->boxes.size());
  mc->resetData();
  mc->canGenerateNextNote = true;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  const double line = gc->tTapArea->transform().position().y;
  const double L = game::GameConfig::musicDelay + game::GameConfig::touchTimingOffset +
                   game::SettingOptions::timeNoteDelay() / 1000.0;
  std::map<const game::BoxBase*, std::pair<double, double>> last;
  std::vector<double> errors;
  bool instantDone = false, easedDone = false;
  // 14 s of steps, enough for the last note at 10.75 s to come down to the line.
  for (int frame = 0; frame < 60 * 14; ++frame) {
    // One change at once after 2 s and one spread over 1.5 s after 4 s, each sent a single time,
    // so the chart has notes due before, during and after them.
    if (!instantDone && player->time > 2) gc->HandleEvent(Speed("1.6", "")), instantDone = true;
    if (!easedDone && player->time > 4) gc->HandleEvent(Speed("0.8", "1.5")), easedDone = true;
    const double m = player->time;  // the music time the frame's move uses (see above)
    Step();
    gc->boxSquarePool.ForEachInUse([&](engine::GameObject& o) {
      const auto* note = o.GetComponent<game::BoxBase>();
      const double y = o.transform().position().y;
      auto it = last.find(note);
      if (it != last.end() && it->second.first > line && y <= line) {
        const auto [y0, m0] = it->second;
        // The error is signed: a positive value means that the note met the line late.
        errors.push_back(m0 + (m - m0) * (y0 - line) / (y0 - y) - (note->noteStartTime + L));
      }
      last[note] = {y, m};
    });
  }
  ASSERT_GT(errors.size(), 30u);
  // 5 ms is less than a third of a 60 Hz frame, so the crossing time has to be worked out between
  // frames to be compared this closely.
  for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_LT(std::abs(errors[i]), 0.005) << "crossing " << i;
}

}  // namespace
