// The stage's chart events fire in time order behind a cursor: a call fires only what became
// due, entries without a usable time never fire nor hold the others back, and a list replaced
// while it fires starts over.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/views/characters/ChartEvents.h"
#include "support/EngineFixture.h"

namespace {

using game::DataEventHandler;
using game::NoteEventData;
using game::NoteEventType;
using game::Zorb::EventHandler;
using game::Zorb::NoteEventItem;
using Tags = std::vector<std::string>;

// Connects a stage, which holds the timed entries, to a dispatcher, which matches each due entry
// to an item. The handler set here logs the tag of each fired item, so the order of `fired` is the
// order of firing.
class ChartEventsOrderTest : public testsupport::EngineTest {
 protected:
  ChartEventsOrderTest() {
    dispatcher = &scene().Create("EventHandler").AddComponent<EventHandler>();
    stage = &scene().Create("Stage").AddComponent<DataEventHandler>();
    dispatcher->gameControllerHandleEvent = [this](const NoteEventItem& item) { fired.push_back(item.noteTag); };
  }
  /// An entry with a dispatcher item of its own tag.
  NoteEventData Entry(const std::string& tag, float time) {
    NoteEventItem item;
    item.eventType = NoteEventType::DATA_MUSIC_TRIGGER;
    item.noteID = EventHandler::ID_FOR_ALL_NOTE;
    item.noteTag = tag;
    item.mustHitSection = true;
    // Building an entry also registers its item with the dispatcher. Without a matching item a due
    // entry would leave no trace in `fired`.
    dispatcher->AppendNoteEventListener({item});
    NoteEventData e;
    e.noteTag = tag;
    e.time = time;
    return e;
  }

  EventHandler* dispatcher = nullptr;
  DataEventHandler* stage = nullptr;
  Tags fired;
};

TEST_F(ChartEventsOrderTest, DueEntriesFireInTimeOrderWhateverTheListOrder) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  stage->SetNoteEvents({Entry("c", 3), Entry("nan", nan), Entry("a", 1), Entry("b", 2), Entry("b2", 2),
                        Entry("inf", inf), Entry("d", 4)});
  stage->TriggerEvent(2.5f);
  EXPECT_EQ(fired, (Tags{"a", "b", "b2"})) << "equal times keep list order";
  stage->TriggerEvent(2.5f);
  EXPECT_EQ(fired.size(), 3u);
  // The time is huge but finite, so "inf" is still not due, and a comparison with "nan" is false
  // whatever the time.
  stage->TriggerEvent(1e9f);
  EXPECT_EQ(fired, (Tags{"a", "b", "b2", "c", "d"})) << "no usable time: never fires, holds nothing back";
  EXPECT_FALSE(stage->noteEvents()[1].isTriggered);
  EXPECT_EQ(stage->noteEvents()[0].noteTag, "c") << "the list itself keeps its order";
}

TEST_F(ChartEventsOrderTest, SkippedEntriesAreNotFiredLaterAndANewListStartsOver) {
  stage->SetNoteEvents({Entry("a", 1), Entry("b", 2), Entry("c", 3)});
  // Skipping moves past "a" (1) and "b" (2) without firing them, so the call at 10 finds just "c".
  stage->SkipEventToTime(2.5f);
  stage->TriggerEvent(10);
  EXPECT_EQ(fired, Tags{"c"});
  stage->SetNoteEvents({Entry("x", 0.5f), Entry("y", 5)});
  // The time goes back from 10 to 1. "x" at 0.5 fires because the new list brought the cursor back
  // to its start; "y" at 5 waits.
  stage->TriggerEvent(1);
  EXPECT_EQ(fired, (Tags{"c", "x"}));
}

TEST_F(ChartEventsOrderTest, ACallbackThatReplacesTheListEndsTheOldWalk) {
  stage->SetNoteEvents({Entry("a", 1), Entry("b", 2)});
  // Its item is registered before the walk begins, so the callback changes the stage's list and
  // not the dispatcher's.
  const NoteEventData late = Entry("late", 0.1f);
  dispatcher->gameControllerHandleEvent = [&](const NoteEventItem& item) {
    fired.push_back(item.noteTag);
    // The swap happens while "a" is firing. The same TriggerEvent(5) then goes on with the new
    // list, where "late" at 0.1 is already due.
    if (item.noteTag == "a") stage->SetNoteEvents({late});
  };
  stage->TriggerEvent(5);
  EXPECT_EQ(fired, (Tags{"a", "late"})) << "the new list is walked from its start; b went with the old one";
}

}  // namespace
