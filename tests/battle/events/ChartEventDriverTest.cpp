// The battle's chart events in play: a song's events file set up on the map's stage fires
// through the controller on the music clock; a song with caption lines gets the caption.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../controller/LoopFixture.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/ui/Text.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/views/characters/ChartEvents.h"
#include "songdata/maps/MapData.h"

namespace {

class ChartEventDriverTest : public looptest::LoopTest {
 protected:
  ChartEventDriverTest() {
    game::RegisterSequenceTemplates(eng().templates(), std::filesystem::temp_directory_path() / "no-assets-here");
    map = &scene().Create("Map").AddComponent<game::MapData>();
    gc->mapData = map;
  }
  game::MapData* map = nullptr;
};

constexpr const char* kEvents =
    R"({"song":{"events":[[500,[["Change Scroll Speed","2",""]]],[1500,[["Lyric","","Hello there"]]],)"
    R"([2500,[["Change Scroll Speed","1",""]]]]}})";

TEST_F(ChartEventDriverTest, EventsFireOnTheMusicClockAndCaptionLinesGetACaption) {
  game::ChartEventDriver::Install(*gc, *map, "", kEvents, "test");
  auto* caption = map->gameObject().GetComponentInChildren<game::TextAnimation>(true);
  ASSERT_NE(caption, nullptr) << "a caption under the map for the song's lyric lines";
  EXPECT_FALSE(caption->gameObject().activeSelf());
  EXPECT_EQ(game::DataEventHandler::ins.get(), map->gameObject().GetComponent<game::DataEventHandler>());

  const float base = gc->boxSpeed;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 0.6; }), 0);
  EXPECT_FLOAT_EQ(gc->boxSpeed, 2 * base) << "the first change fired after 0.5 s of music";
  ASSERT_GE(FramesUntil([&] { return player->time > 1.6; }), 0);
  EXPECT_TRUE(caption->gameObject().activeSelf());
  ASSERT_GE(FramesUntil([&] { return player->time > 2.6; }), 0);
  EXPECT_FLOAT_EQ(gc->boxSpeed, base);
  auto* text = caption->textUI.get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "Hello there");
}

TEST_F(ChartEventDriverTest, NothingFiresBeforeTheMusicPlays) {
  game::ChartEventDriver::Install(*gc, *map, "", kEvents, "test");
  const float base = gc->boxSpeed;
  player->time = 3;  // the clock stands past every event, but the game has not started
  Step(30);
  EXPECT_FLOAT_EQ(gc->boxSpeed, base);
}

TEST_F(ChartEventDriverTest, ASongWithoutEventsOrCaptionLinesGetsNoCaption) {
  game::ChartEventDriver::Install(*gc, *map, "", "", "test");
  EXPECT_EQ(map->gameObject().GetComponentInChildren<game::TextAnimation>(true), nullptr);
  game::ChartEventDriver::Install(*gc, *map, "", R"({"song":{"events":[[500,[["Screen Shake","0.1,0.1",""]]]]}})", "test");
  EXPECT_EQ(map->gameObject().GetComponentInChildren<game::TextAnimation>(true), nullptr);
}

}  // namespace
