/*
 * Checks how chart events are matched and fired. A DataEventHandler holds timed entries and sends
 * the due ones to the current EventHandler, which looks for an item with the same type, tag,
 * must-hit flag and a fitting note id. A found item runs its own callbacks, except that a music
 * item goes to gameControllerHandleEvent when that is set. Both components publish themselves
 * through a static `ins`, so a test needs its dispatcher in place before the stage can fire.
 * Several tests change the lists from inside a handler, which the firing code has to survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/views/characters/ChartEvents.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::DataEventHandler;
using game::NoteEventAction;
using game::NoteEventData;
using game::NoteEventType;
using game::Zorb::EventHandler;
using game::Zorb::NoteEventItem;

class ChartEventsTest : public testsupport::EngineTest {
 public:
  // Each call creates another dispatcher, and the newest becomes EventHandler::ins. Call it once
  // in a test and keep the reference, or the stage will send to a dispatcher without the test's
  // items.
  EventHandler& Dispatcher() { return scene().Create("EventHandler").AddComponent<EventHandler>(); }
  DataEventHandler& Stage() { return scene().Create("Stage").AddComponent<DataEventHandler>(); }

  // Builds an item whose callback adds `mark` to `log`, so the log shows which items fired and in
  // what order. The callback keeps the bare pointer, so the vector has to outlive the item and any
  // delayed firing.
  static NoteEventItem Item(NoteEventType type, int noteId, std::string tag, bool mustHit, std::vector<int>* log,
                            int mark) {
    NoteEventItem i;
    i.eventType = type;
    i.noteID = noteId;
    i.noteTag = std::move(tag);
    i.mustHitSection = mustHit;
    i.onTrigger.push_back([log, mark] { log->push_back(mark); });
    return i;
  }
  // The JSON form of a query, with the three keys that matching reads.
  static nlohmann::json Record(int id, std::string tag, bool mustHit) {
    return {{"note_id", id}, {"note_tag", tag}, {"mustHitSection", mustHit}};
  }
};

// The first matching item in list order answers, and later matches are not run. For GENERATE_NOTE
// the result is the item's ignoreGenerateNote, so false can mean "found, but generate the note" as
// well as "nothing found"; the fired marks tell the two apart. For touches and misses the result
// says whether an item was found.
TEST_F(ChartEventsTest, HandleEventMatchingAndResults) {
  std::vector<int> fired;
  auto& d = Dispatcher();
  auto gen = Item(NoteEventType::GENERATE_NOTE, 3, "bomb", true, &fired, 1);
  gen.ignoreGenerateNote = true;
  auto genKeep = Item(NoteEventType::GENERATE_NOTE, 4, "", false, &fired, 2);  // ignoreGenerateNote false
  // ID_FOR_ALL_NOTE makes the item fit any note id, but its tag and must-hit flag still have to
  // agree.
  auto touchAny = Item(NoteEventType::TOUCHED_NOTE, EventHandler::ID_FOR_ALL_NOTE, "hurt", true, &fired, 3);
  auto touchSecond = Item(NoteEventType::TOUCHED_NOTE, 5, "hurt", true, &fired, 4);  // shadowed by touchAny
  auto miss = Item(NoteEventType::MISS_NOTE, -1, "", false, &fired, 5);
  // Its fields agree with the NONE row below in every respect, so that row fails on the type
  // alone.
  auto none = Item(NoteEventType::NONE, 0, "", false, &fired, 6);
  d.AppendNoteEventListener({gen, genKeep, touchAny, touchSecond, miss, none});

  struct Row {
    NoteEventType type;
    nlohmann::json record;
    bool result;
    std::vector<int> fired;
  };
  const Row rows[] = {
      {NoteEventType::GENERATE_NOTE, Record(3, "bomb", true), true, {1}},
      {NoteEventType::GENERATE_NOTE, Record(4, "", false), false, {2}},  // found: answers its flag
      {NoteEventType::GENERATE_NOTE, Record(3, "bomb", false), false, {}},   // must-hit differs
      {NoteEventType::GENERATE_NOTE, Record(3, "Bomb", true), false, {}},    // tags match exactly
      {NoteEventType::TOUCHED_NOTE, Record(5, "hurt", true), true, {3}},     // first match only
      {NoteEventType::TOUCHED_NOTE, Record(-1, "hurt", true), true, {3}},    // -2 matches -1 too
      {NoteEventType::MISS_NOTE, Record(-1, "", false), true, {5}},
      {NoteEventType::MISS_NOTE, Record(2, "", false), false, {}},
      {NoteEventType::MISS_NOTE, nlohmann::json::object({{"note_id", -1}}), true, {5}},  // absent: "" and false
      {NoteEventType::NONE, Record(0, "", false), false, {}},  // types outside 0..3 match nothing
      {NoteEventType::GENERATE_NOTE, nlohmann::json("not an object"), false, {}},
  };
  int row = 0;
  for (const auto& r : rows) {
    // The log is shared by all rows through the items' callbacks, so it is emptied to leave just
    // this row's marks.
    fired.clear();
    EXPECT_EQ(d.HandleEvent(nullptr, r.type, r.record), r.result) << "row " << row;
    EXPECT_EQ(fired, r.fired) << "row " << row;
    ++row;
  }
}

// HandleEvent returns its answer immediately because the caller needs it to decide about the note;
// delayTime postpones the firing alone. This holds for plain callbacks and for the hand-over to
// the game controller.
TEST_F(ChartEventsTest, DelayedItemsFireLaterButAnswerAtOnce) {
  std::vector<int> fired;
  auto& d = Dispatcher();
  auto gen = Item(NoteEventType::GENERATE_NOTE, 1, "", true, &fired, 1);
  gen.ignoreGenerateNote = true;
  gen.delayTime = 0.5f;
  auto music = Item(NoteEventType::DATA_MUSIC_TRIGGER, -1, "Lyric-hi-", true, &fired, 2);
  music.delayTime = 0.5f;
  d.AppendNoteEventListener({gen, music});
  std::vector<std::string> toController;
  d.gameControllerHandleEvent = [&](const NoteEventItem& item) { toController.push_back(item.noteTag); };

  EXPECT_TRUE(d.HandleEvent(nullptr, NoteEventType::GENERATE_NOTE, Record(1, "", true)));
  EXPECT_TRUE(d.HandleEvent(nullptr, NoteEventType::DATA_MUSIC_TRIGGER, Record(-1, "Lyric-hi-", true)));
  EXPECT_TRUE(fired.empty());
  EXPECT_TRUE(toController.empty());
  // 20 frames are 0.33 s, short of the 0.5 s delay, and 40 frames are 0.67 s, beyond it.
  Step(20);
  EXPECT_TRUE(fired.empty());
  Step(20);
  EXPECT_EQ(fired, (std::vector<int>{1})) << "the music item goes to the game controller, not its callbacks";
  EXPECT_EQ(toController, (std::vector<std::string>{"Lyric-hi-"}));
}

// The same kind of item as in the test above, but gameControllerHandleEvent is left unset, so the
// item falls back to its own callbacks.
TEST_F(ChartEventsTest, MusicItemRunsItsCallbacksWithoutAGameController) {
  std::vector<int> fired;
  auto& d = Dispatcher();
  d.AppendNoteEventListener({Item(NoteEventType::DATA_MUSIC_TRIGGER, -1, "x", true, &fired, 7)});
  EXPECT_TRUE(d.HandleEvent(nullptr, NoteEventType::DATA_MUSIC_TRIGGER, Record(-1, "x", true)));
  EXPECT_EQ(fired, (std::vector<int>{7}));
}

TEST_F(ChartEventsTest, DataEventsFireOnceInListOrderAndSkipMarksWithoutFiring) {
  auto& d = Dispatcher();
  std::vector<std::string> got;
  d.gameControllerHandleEvent = [&](const NoteEventItem& item) { got.push_back(item.noteTag); };
  auto& s = Stage();
  auto entry = [](std::string tag, float time) {
    NoteEventData e;
    e.noteTag = std::move(tag);
    e.time = time;
    return e;
  };
  s.SetNoteEvents({entry("b", 1.5f), entry("a", 0.5f), entry("c", 3.0f)});
  // The second list has its own entries and marks. It is walked after the first, which is why "v"
  // at 0.2 comes out behind "a" at 0.5.
  s.SetNoteEventsV2({entry("v", 0.2f), entry("w", 2.5f)});
  // One item per tag: items match a tag exactly.
  for (const char* tag : {"a", "b", "c", "v", "w"}) {
    NoteEventItem i;
    i.eventType = NoteEventType::DATA_MUSIC_TRIGGER;
    i.noteID = EventHandler::ID_FOR_ALL_NOTE;
    i.noteTag = tag;
    i.mustHitSection = true;
    d.AppendNoteEventListener({i});
  }

  s.TriggerEvent(1.5f);  // strictly below: "b" at 1.5 waits
  EXPECT_EQ(got, (std::vector<std::string>{"a", "v"})) << "section list first, each in list order";
  s.TriggerEvent(1.5f);
  EXPECT_EQ(got.size(), 2u) << "fired once each";
  // Marks what lies below 2.6 in both lists: "b" (1.5) in the first and "w" (2.5) in the second.
  // "c" at 3.0 stays open and is the one entry left for the call at 10.
  s.SkipEventToTime(2.6f);
  EXPECT_EQ(got.size(), 2u);
  EXPECT_TRUE(s.noteEvents()[0].isTriggered);
  EXPECT_TRUE(s.noteEventsV2()[1].isTriggered);
  EXPECT_FALSE(s.noteEvents()[2].isTriggered);
  s.TriggerEvent(10);
  EXPECT_EQ(got, (std::vector<std::string>{"a", "v", "c"}));
}

// Without a current dispatcher the stage must leave due entries unmarked. Marking them would lose
// them, whereas here the same entry fires as soon as a dispatcher exists.
TEST_F(ChartEventsTest, NothingIsMarkedWhileNoDispatcherExists) {
  auto& s = Stage();
  NoteEventData e;
  e.time = 0.1f;
  s.SetNoteEvents({e});
  // Clears the static by hand, so no instance set earlier can receive the event.
  EventHandler::ins = {};
  s.TriggerEvent(5);
  EXPECT_FALSE(s.noteEvents()[0].isTriggered);
  auto& d = Dispatcher();
  int calls = 0;
  d.gameControllerHandleEvent = [&](const NoteEventItem&) { ++calls; };
  // The entry was given no tag, so an item with an empty tag and the wildcard id picks it up.
  NoteEventItem any;
  any.eventType = NoteEventType::DATA_MUSIC_TRIGGER;
  any.noteID = EventHandler::ID_FOR_ALL_NOTE;
  any.mustHitSection = true;
  d.AppendNoteEventListener({any});
  s.TriggerEvent(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(s.noteEvents()[0].isTriggered);
}

// All three entries are due, but the first callback replaces the list. The other two are dropped
// with it, and the walk must not go on over the old storage.
TEST_F(ChartEventsTest, ACallbackMayReplaceTheListBeingFired) {
  auto& d = Dispatcher();
  auto& s = Stage();
  NoteEventData e;
  e.time = 0;
  s.SetNoteEvents({e, e, e});
  int calls = 0;
  d.gameControllerHandleEvent = [&](const NoteEventItem&) {
    ++calls;
    NoteEventData late;
    late.time = 100;
    s.SetNoteEvents({late});  // e.g. a character change rebuilding the stage's events
  };
  NoteEventItem any;
  any.eventType = NoteEventType::DATA_MUSIC_TRIGGER;
  any.noteID = EventHandler::ID_FOR_ALL_NOTE;
  any.mustHitSection = true;
  d.AppendNoteEventListener({any});
  s.TriggerEvent(1);
  EXPECT_EQ(calls, 1);
  // The mark for the entry that fired must not land on the entry now at the same index of the new
  // list.
  EXPECT_FALSE(s.noteEvents()[0].isTriggered);
}

// A firing item's handler may send further events and grow or clear the dispatcher's own
// list: each handler still reads the whole item it was called with, at every depth, and the
// next send of the same item reads it again (the copies it fires from are reused).
TEST_F(ChartEventsTest, AnItemReadsWhollyWhileItsHandlerChangesTheItemList) {
  auto& d = Dispatcher();
  // `value` is copied, not moved, because the next argument reads it too and C++ does not fix the
  // order in which arguments are evaluated.
  auto Music = [](std::string tag, std::string name, std::string value) {
    return NoteEventItem(EventHandler::ID_FOR_ALL_NOTE, std::move(tag), std::move(name), value, value + "-second",
                         true, NoteEventType::DATA_MUSIC_TRIGGER, 1.5f);
  };
  const std::string longValue(40, 'v');  // beyond any short-string buffer
  std::vector<std::string> seen;
  // The handler runs nested: "outer" grows the list, then sends "inner", which clears it. Both log
  // their item after these changes, so an item read from the list's own storage would be gone by
  // then. "inner" is logged first because "outer" logs after its nested send returns.
  d.gameControllerHandleEvent = [&](const NoteEventItem& item) {
    if (item.noteTag == "outer") {
      for (int i = 0; i < 64; ++i) d.noteEvents.push_back(Music("filler", "None", "f"));  // reallocates
      EXPECT_TRUE(d.HandleEvent(nullptr, NoteEventType::DATA_MUSIC_TRIGGER, game::NoteEventQuery{0, "inner", true}));
    } else if (item.noteTag == "inner") {
      d.noteEvents.clear();
    }
    // The final number is the count of start times, 1 for the single time of 1.5 given to the
    // constructor.
    seen.push_back(item.noteTag + "|" + item.eventName + "|" + item.mappingEventData1 + "|" + item.mappingEventData2 +
                   "|" + std::to_string(item.startTimes.size()));
  };
  const std::vector<NoteEventItem> items = {Music("outer", "Change Scroll Speed", longValue),
                                            Music("inner", "Add Camera Zoom", "0.5")};
  // The second round reuses the copies left by the first, so leftovers from the other item or from
  // a shorter text would show here.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // "inner" cleared the list in the previous round, so it has to be filled again.
    d.noteEvents = items;
    seen.clear();
    // Note id 0 fits because the items carry the wildcard id; the tag decides which one is picked.
    EXPECT_TRUE(d.HandleEvent(nullptr, NoteEventType::DATA_MUSIC_TRIGGER, game::NoteEventQuery{0, "outer", true}));
    const std::vector<std::string> expected = {"inner|Add Camera Zoom|0.5|0.5-second|1",
                                               "outer|Change Scroll Speed|" + longValue + "|" + longValue + "-second|1"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(d.noteEvents.empty());
  }
}

// `ins` must not keep pointing at a destroyed component. It is checked after a Step, by which time
// the destruction has been carried out.
TEST_F(ChartEventsTest, CurrentInstancesFollowTheLastCreatedAndClearWhenDestroyed) {
  auto& a = Dispatcher();
  EXPECT_EQ(EventHandler::ins.get(), &a);
  auto& s = Stage();
  EXPECT_EQ(DataEventHandler::ins.get(), &s);
  world().Destroy(&a.gameObject());
  Step();
  EXPECT_EQ(EventHandler::ins.get(), nullptr);
}

// The action is read from the event name, written with spaces or with underscores. Case matters:
// "add camera zoom" gives None, as does an empty name.
TEST(NoteEventItems, ConstructorReadsTheActionAndCopiesTheData) {
  struct Row {
    const char* name;
    NoteEventAction action;
  };
  const Row rows[] = {{"Add Camera Zoom", NoteEventAction::Add_Camera_Zoom},
                      {"Play_Animation", NoteEventAction::Play_Animation},
                      {"Change Character", NoteEventAction::Change_Character},
                      {"Add_Map_Zoom", NoteEventAction::Add_Map_Zoom},
                      {"add camera zoom", NoteEventAction::None},
                      {"", NoteEventAction::None}};
  for (const auto& r : rows) {
    NoteEventItem i(-1, "tag", r.name, "1.2", "0.5", true, NoteEventType::DATA_MUSIC_TRIGGER, 2);
    EXPECT_EQ(i.triggerType, r.action) << r.name;
    EXPECT_EQ(i.mappingEventData1, "1.2");
    EXPECT_EQ(i.mappingEventData2, "0.5");
  }
  NoteEventItem i(-1, "t", "Lyric", "", "", true, NoteEventType::DATA_MUSIC_TRIGGER, 3);
  // The constructor's time of 3 is already in the list. Adding 1 and then 2 puts each in its
  // sorted place, giving 1, 2, 3 and not 3, 1, 2.
  i.AddTime(1);
  i.AddTime(2);
  EXPECT_EQ(i.startTimes, (std::vector<float>{1, 2, 3}));
  // The numeric values are part of the contract, so inserting a new value before these would make
  // the checks fail.
  EXPECT_EQ(static_cast<int>(NoteEventType::NONE), 4);
  EXPECT_EQ(static_cast<int>(NoteEventAction::Add_Map_Zoom), 7);
}

// The typed query and its JSON form pick the same item and fire it the same way.
TEST_F(ChartEventsTest, QueryAndItsJsonFormAgree) {
  std::vector<int> fired;
  auto& d = Dispatcher();
  // The three items differ in id, tag and must-hit flag, so at most one fits any row. The wildcard
  // item needs the tag "soft", which is why the record with id -2 and an empty tag finds nothing.
  d.AppendNoteEventListener({Item(NoteEventType::MISS_NOTE, -1, "", true, &fired, 1),
                             Item(NoteEventType::MISS_NOTE, EventHandler::ID_FOR_ALL_NOTE, "soft", false, &fired, 2),
                             Item(NoteEventType::MISS_NOTE, 2, "", false, &fired, 3)});
  const struct {
    nlohmann::json record;
    game::NoteEventQuery query;
    int mark;  // 0: no item
  } rows[] = {
      {Record(-1, "", true), {-1, "", true}, 1},
      {{{"note_id", -1}, {"mustHitSection", true}}, {-1, "", true}, 1},  // an absent tag is the empty text
      {Record(-2, "soft", false), {-2, "soft", false}, 2},
      {Record(7, "soft", false), {7, "soft", false}, 2},
      {Record(2, "", false), {2, "", false}, 3},
      {Record(-2, "", false), {-2, "", false}, 0},  // -2 is an item's wildcard, not a record's
      {{{"note_id", 2}}, {2, "", false}, 3},      // must-hit absent: false
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.record.dump());
    EXPECT_EQ(game::NoteEventQuery::FromJson(r.record), r.query);
    // Writing a query to JSON and reading it back must not change it.
    EXPECT_EQ(game::NoteEventQuery::FromJson(r.query.ToJson()), r.query);
    const NoteEventItem* byJson = d.GetEvent(NoteEventType::MISS_NOTE, r.record);
    // Compares addresses: both forms have to find the very same item, or null for the row without
    // one.
    EXPECT_EQ(byJson, d.GetEvent(NoteEventType::MISS_NOTE, r.query));
    fired.clear();
    EXPECT_EQ(d.HandleEvent(nullptr, NoteEventType::MISS_NOTE, r.query), r.mark != 0);
    EXPECT_EQ(fired, r.mark ? std::vector<int>{r.mark} : std::vector<int>{});
  }
}

// SampleEvent can be called directly or by name through an item's stored callback. Each way adds
// one log line, so the count goes from 1 to 2.
TEST_F(ChartEventsTest, SampleEventLogsAndAnswersItsMessage) {
  auto& d = Dispatcher();
  testsupport::LogCapture log;
  d.SampleEvent();
  EXPECT_EQ(log.Count("Trigger Sample Event"), 1);
  // A response item's written callback reaches it as a message.
  NoteEventItem item;
  item.eventType = NoteEventType::TOUCHED_NOTE;
  // The stored call has an empty path, so it is resolved against this root, the object that
  // carries the dispatcher and its SampleEvent.
  item.onTrigger.root = &d.gameObject();
  item.onTrigger.Add(engine::PersistentCall{"", "SampleEvent", {}});
  d.AppendNoteEventListener({item});
  // The item leaves its id, tag and must-hit flag at their defaults, and these agree with those of
  // a default query.
  EXPECT_TRUE(d.HandleEvent(nullptr, NoteEventType::TOUCHED_NOTE, game::NoteEventQuery{}));
  EXPECT_EQ(log.Count("Trigger Sample Event"), 2);
  // This fills `events`, a separate list: it holds one item although AppendNoteEventListener has
  // already added the same item to the other list.
  d.AppendEventListener({item});
  EXPECT_EQ(d.events.size(), 1u);
}

}  // namespace
