// The map's note-event items in play: a GENERATE_NOTE item drops the notes of its tag (its
// callbacks wait for the item's delay), a MISS_NOTE item forgives the misses of its tag; and a
// song that starts later than 0 fires each event it jumps over once, in time order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../controller/FeedFixture.h"
#include "../controller/LoopFixture.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/health/HealthBar.h"
#include "battle/notes/BoxBase.h"
#include "battle/notes/NoteTemplates.h"
#include "engine/core/Engine.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/maps/MapData.h"

namespace {

using game::NoteEventType;
using game::Zorb::NoteEventItem;

class NoteEventItemsTest : public looptest::LoopTest {
 protected:
  NoteEventItemsTest() {
    game::RegisterNoteTemplates(eng().templates(), "default", "default");
    gc->boxSquarePrefab = "Notes/Short";
    gc->boxSquareLongPrefab = "Notes/Long";
    gc->minTimeBetweenTwoNote = -1;
    const engine::Vec3 first = gc->defaulBoxPos[0]->transform().localPosition();
    for (int lane = 1; lane < 4; ++lane) {
      auto& a = scene().Create("lane" + std::to_string(lane));
      a.transform().SetLocalPosition({first.x + static_cast<float>(lane), first.y, first.z});
      gc->defaulBoxPos.emplace_back(&a);
    }
    map = &scene().Create("Map").AddComponent<game::MapData>();
    gc->mapData = map;
    stage = &map->gameObject().AddComponent<game::DataEventHandler>();
    bar = &scene().Create("Bar").AddComponent<game::HealthBar>();
    gc->healthBar = bar;
    bar->Reset({30, {}, {}}, 0);
  }

  /// An item of the map for the player's notes of `tag`.
  NoteEventItem& AddItem(NoteEventType type, const std::string& tag) {
    NoteEventItem& item = stage->listNoteEvents.emplace_back();
    item.eventType = type;
    item.noteID = game::Zorb::EventHandler::ID_FOR_ALL_NOTE;
    item.noteTag = tag;
    item.mustHitSection = true;
    return item;
  }
  void SetChart(std::vector<game::BoxBaseData> notes) {
    chart->boxes = std::move(notes);
    chart->numNote = static_cast<int>(chart->boxes.size());
    mc->resetData();
    mc->canGenerateNextNote = true;
  }
  /// The tags of the notes on the field now.
  std::vector<std::string> TagsOnField() {
    std::vector<std::string> tags;
    for (game::ObjectPool* pool : {&gc->boxSquarePool, &gc->boxSquareLongPool})
      pool->ForEachInUse([&](engine::GameObject& o) { tags.push_back(o.GetComponent<game::BoxBase>()->noteTag); });
    return tags;
  }

  game::MapData* map = nullptr;
  game::DataEventHandler* stage = nullptr;
  game::HealthBar* bar = nullptr;
};

// The delay on the virtual clock: the answer comes at once, the callbacks half a second later;
// a delayed item whose stage is gone never runs.
TEST_F(NoteEventItemsTest, ADelayedGenerateNoteItemAnswersAtOnceAndCallsBackLater) {
  NoteEventItem& drop = AddItem(NoteEventType::GENERATE_NOTE, "echo");
  drop.ignoreGenerateNote = true;
  drop.delayTime = 0.5f;
  std::vector<double> calls;
  drop.onTrigger.push_back([&] { calls.push_back(engine::GameTime().time); });
  game::ChartEventDriver::Install(*gc, *map, "", "", "test");
  auto* dispatcher = game::Zorb::EventHandler::ins.get();
  ASSERT_NE(dispatcher, nullptr);

  const double asked = engine::GameTime().time;
  EXPECT_TRUE(dispatcher->HandleEvent(nullptr, NoteEventType::GENERATE_NOTE, game::NoteEventQuery{3, "echo", true}));
  EXPECT_TRUE(calls.empty()) << "the callbacks wait for the delay";
  ASSERT_GE(FramesUntil([&] { return !calls.empty(); }, 120), 0);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_GE(calls[0] - asked, 0.5 - 1e-6);
  EXPECT_LT(calls[0] - asked, 0.5 + 0.05) << "within a frame of the delay";

  // Asked again, then the stage goes before the delay is over: nothing runs, and its items
  // leave the dispatcher with it.
  EXPECT_TRUE(dispatcher->HandleEvent(nullptr, NoteEventType::GENERATE_NOTE, game::NoteEventQuery{3, "echo", true}));
  engine::Destroy(&map->gameObject());
  Step(60);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_TRUE(dispatcher->noteEvents.empty());
}

// In play: the dropped tag never reaches the field, a forgiven miss costs nothing, while a
// plain note's miss still costs health.
TEST_F(NoteEventItemsTest, DroppedNotesNeverShowAndForgivenMissesCostNothing) {
  AddItem(NoteEventType::GENERATE_NOTE, "echo").ignoreGenerateNote = true;
  int forgiven = 0;
  AddItem(NoteEventType::MISS_NOTE, "ghost").onTrigger.push_back([&] { ++forgiven; });
  game::ChartEventDriver::Install(*gc, *map, "", "", "test");
  SetChart({feedtest::Note(1.0f, 0, true, 0, "echo"), feedtest::Note(1.5f, 1, true, 0, "ghost"),
            feedtest::Note(1.5f, 2, true, 0, "echo"), feedtest::Note(4.0f, 3, true, 0, "")});
  const float full = bar->currentHealth;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  bool sawEcho = false, sawGhost = false;
  ASSERT_GE(FramesUntil([&] {
              for (const std::string& tag : TagsOnField()) {
                sawEcho |= tag == "echo";
                sawGhost |= tag == "ghost";
              }
              return player->time > 3.2;
            }),
            0);
  EXPECT_FALSE(sawEcho) << "no note of the dropped tag is made";
  EXPECT_TRUE(sawGhost);
  EXPECT_EQ(forgiven, 1) << "the ghost note passed untouched once";
  EXPECT_EQ(bar->currentHealth, full) << "its miss cost nothing";

  ASSERT_GE(FramesUntil([&] { return player->time > 5.5; }), 0);
  EXPECT_LT(bar->currentHealth, full) << "the plain note's miss costs health";
}

// A song whose catalogue start is 2 s: the music controller jumps there, which fires every
// event before 2 s once, in time order (equal times in list order), and the rest on the clock.
TEST_F(NoteEventItemsTest, ASongStartingLaterFiresEachSkippedEventOnceInOrder) {
  std::vector<std::string> fired;
  for (const char* name : {"a", "b", "c", "d"}) {
    NoteEventItem& item = AddItem(NoteEventType::DATA_MUSIC_TRIGGER, std::string(name) + "--");
    item.eventName = name;
    item.onTrigger.push_back([&fired, n = std::string(name)] { fired.push_back(n); });
  }
  // Out of time order in the file: 1.5 s, then 0.5 s (two), then 2.5 s.
  game::ChartEventDriver::Install(
      *gc, *map, "",
      R"({"song":{"events":[[1500,[["a","",""]]],[500,[["b","",""],["c","",""]]],[2500,[["d","",""]]]]}})", "test");
  mc->currentSong.startTime = 2;
  player->length = 30;
  mc->OnSongAudioLoaded();
  EXPECT_EQ(fired, (std::vector<std::string>{"b", "c", "a"})) << "the jump fires what it passes";
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 3; }), 0);
  EXPECT_EQ(fired, (std::vector<std::string>{"b", "c", "a", "d"}));
}

}  // namespace
