// The battle's chart events in play: a song's events file set up on the map's stage fires
// through the controller on the music clock, answered by the map's own response items only;
// a song with caption lines gets the caption; a character an event brings on has its sheet in
// before the event.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "../controller/LoopFixture.h"
#include "battle/events/ChartEventDriver.h"
#include "battle/sequences/SequenceTemplates.h"
#include "engine/core/BuildPaths.h"
#include "engine/core/WorkerResults.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/SceneChangeUpkeep.h"
#include "engine/ui/Text.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/CharacterArt.h"
#include "frame/views/characters/CharacterArtOnShow.h"
#include "frame/views/characters/CharacterResource.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/characters/Triggers.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

class ChartEventDriverTest : public looptest::LoopTest {
 protected:
  ChartEventDriverTest() {
    game::RegisterSequenceTemplates(eng().templates(), std::filesystem::temp_directory_path() / "no-assets-here");
    map = &scene().Create("Map").AddComponent<game::MapData>();
    gc->mapData = map;
  }
  /// The stage handler of the map, carrying a music-trigger item for each events-file entry
  /// {name, value 1, value 2} (an entry's tag is name-value1-value2).
  game::DataEventHandler& StageWithItems(std::initializer_list<std::array<const char*, 3>> entries) {
    auto* stage = map->gameObject().GetComponent<game::DataEventHandler>();
    if (!stage) stage = &map->gameObject().AddComponent<game::DataEventHandler>();
    for (const auto& [name, v1, v2] : entries)
      stage->listNoteEvents.emplace_back(game::Zorb::EventHandler::ID_FOR_ALL_NOTE,
                                         std::string(name) + "-" + v1 + "-" + v2, name, v1, v2, true,
                                         game::NoteEventType::DATA_MUSIC_TRIGGER, 0.f);
    return *stage;
  }
  /// The generated content (the assets target's output, or TEMPO_CLASH_ASSETS).
  static std::filesystem::path GeneratedAssets() {
    const char* env = std::getenv("TEMPO_CLASH_ASSETS");
    return std::filesystem::path(env && *env ? env : engine::GeneratedAssetsDir());
  }
  /// Picture workers' results waited for, as headless runs do, for as long as it lives.
  struct WaitForWorkers {
    WaitForWorkers() { engine::SetWaitForWorkerResults(true); }
    ~WaitForWorkers() { engine::SetWaitForWorkerResults(false); }
  };
  game::MapData* map = nullptr;
};

constexpr const char* kEvents =
    R"({"song":{"events":[[500,[["Change Scroll Speed","2",""]]],[1500,[["Lyric","","Hello there"]]],)"
    R"([2500,[["Change Scroll Speed","1",""]]]]}})";

TEST_F(ChartEventDriverTest, EventsFireOnTheMusicClockAndCaptionLinesGetACaption) {
  StageWithItems({{"Change Scroll Speed", "2", ""}, {"Lyric", "", "Hello there"}, {"Change Scroll Speed", "1", ""}});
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

// Only the map's items answer: an event whose tag no item lists does nothing, the others fire.
TEST_F(ChartEventDriverTest, AnEventWithoutAnItemOfTheMapFiresNothing) {
  StageWithItems({{"Lyric", "", "Hello there"}});
  game::ChartEventDriver::Install(*gc, *map, "", kEvents, "test");
  const float base = gc->boxSpeed;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 1.6; }), 0);
  EXPECT_FLOAT_EQ(gc->boxSpeed, base) << "no item for the scroll-speed events";
  auto* caption = map->gameObject().GetComponentInChildren<game::TextAnimation>(true);
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->gameObject().activeSelf()) << "the lyric has its item";
  EXPECT_EQ(caption->gameObject().name(), game::kLyricCaptionObject);
}

TEST_F(ChartEventDriverTest, NothingFiresBeforeTheMusicPlays) {
  StageWithItems({{"Change Scroll Speed", "2", ""}, {"Change Scroll Speed", "1", ""}});
  game::ChartEventDriver::Install(*gc, *map, "", kEvents, "test");
  const float base = gc->boxSpeed;
  player->time = 3;  // the clock stands past every event, but the game has not started
  Step(30);
  EXPECT_FLOAT_EQ(gc->boxSpeed, base);
}

// A stand-in placed hidden, its art read when it first shows, has its sheet decoded on a
// picture worker some seconds of music before the "Change Character" event that brings it on
// (the app's upkeep takes the decoded picture in): the event's frame decodes nothing and the
// character shows with its sheet, whether the chart names it or the stage's item for the
// event casts it in place of the one the chart names. Waiting for workers as headless runs do,
// so the decode is in by the frame after the fetch.
struct ArrivalCase {
  const char* what;
  const char* chartNames;  // null: the character brought on
};
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.what; }

class ChartEventDriverArrivalTest : public ChartEventDriverTest, public ::testing::WithParamInterface<ArrivalCase> {};

INSTANTIATE_TEST_SUITE_P(Casting, ChartEventDriverArrivalTest,
                         ::testing::Values(ArrivalCase{"TheChartNamesIt", nullptr},
                                           ArrivalCase{"TheStageCastsItForAnother", "Characters/stand-in"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_P(ChartEventDriverArrivalTest, TheSheetOfACharacterAnEventBringsOnIsInBeforeTheEvent) {
  const std::filesystem::path generated = GeneratedAssets();
  if (!std::filesystem::exists(generated / "chars" / "duke.png")) GTEST_SKIP() << "generated content not built (target assets)";
  engine::SurfaceCanvas canvas(360, 640);
  engine::RenderSystem rs(canvas.device(), {generated});
  engine::SceneChangeUpkeep upkeep(eng(), &rs.textures());
  const WaitForWorkers waiting;
  game::RegisterCharacterTemplates(eng().templates(), game::ResourceManager::Generated());
  auto& onStage = scene().Create("stage-op");
  onStage.SetParent(&map->gameObject(), false);
  auto& current = onStage.AddComponent<game::Character>();
  current.spriteRenderer = &onStage.AddComponent<engine::SpriteRenderer>();
  map->opPlayer = &current;
  engine::GameObject* comer = nullptr;
  {
    game::DeferCharacterArt placedHidden;
    comer = eng().templates().Instantiate("Characters/duke", &map->gameObject());
  }
  ASSERT_NE(comer, nullptr);
  comer->SetActive(false);
  ASSERT_NE(comer->GetComponent<game::CharacterArtOnShow>(), nullptr) << "placed without its art";
  map->opPlayers = {comer->GetComponent<game::Character>()};
  const std::string name = comer->name();
  const std::string chartNames = GetParam().chartNames ? GetParam().chartNames : name;
  game::DataEventHandler& stage = StageWithItems({{"Change Character", "op", chartNames.c_str()}});
  stage.listNoteEvents.back().mappingEventData2 = name;  // what the event brings on
  const std::string events = R"({"song":{"events":[[6000,[["Change Character","op",")" + chartNames + R"("]]]]}})";
  game::ChartEventDriver::Install(*gc, *map, "", events, "test");

  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 2.5; }), 0);
  EXPECT_EQ(rs.textures().prefetching(), 0u) << "nothing fetched this early";
  ASSERT_GE(FramesUntil([&] { return player->time > 5.5; }), 0);
  EXPECT_FALSE(comer->activeSelf());
  EXPECT_EQ(rs.textures().prefetching(), 0u) << "the sheet's decode is in";
  const std::size_t before = rs.textures().decodeCount();
  ASSERT_GE(FramesUntil([&] { return player->time > 6.1; }), 0);
  ASSERT_TRUE(comer->activeSelf()) << "the event brought the character on";
  EXPECT_EQ(rs.textures().decodeCount(), before) << "nothing decoded in the event's frame";
  const auto* sprite = comer->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(sprite && sprite->sprite && sprite->sprite->texture);
  EXPECT_FALSE(sprite->sprite->texture->placeholder());
}

/// A time trigger's step that puts a picture on show when it fires (a costume change).
class ShowsAPicture : public game::DoTrigger {
 public:
  std::string picture;
  int fired = 0;
  void Trigger() override { ++fired; }
  void AddPicturesItShows(std::vector<std::string>& pictures) const override { pictures.push_back(picture); }
};

// The sheet a stage's time trigger puts on show (a singer changed into another costume) is
// decoded on a picture worker some seconds of music before the trigger, not before that, and
// the trigger's frame finds it in. Waiting for workers as headless runs do.
TEST_F(ChartEventDriverTest, ThePictureATimeTriggerShowsIsInBeforeItsTime) {
  const std::filesystem::path generated = GeneratedAssets();
  if (!std::filesystem::exists(generated / "chars" / "duke.png")) GTEST_SKIP() << "generated content not built (target assets)";
  engine::SurfaceCanvas canvas(360, 640);
  engine::RenderSystem rs(canvas.device(), {generated});
  engine::SceneChangeUpkeep upkeep(eng(), &rs.textures());
  const WaitForWorkers waiting;
  auto& timed = scene().Create("Beat64");
  timed.SetParent(&map->gameObject(), false);
  auto& step = timed.AddComponent<ShowsAPicture>();
  step.picture = game::CharacterSheetPicture("duke");
  auto& trigger = timed.AddComponent<game::TimeMusicTrigger>();
  trigger.timeTrigger = 6;
  trigger.listTrigger = {&step};
  game::ChartEventDriver::Install(*gc, *map, "", R"({"song":{"events":[]}})", "test");

  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 2.5; }), 0);
  EXPECT_EQ(rs.textures().prefetching(), 0u) << "nothing fetched this early";
  const std::size_t early = rs.textures().decodeCount();
  ASSERT_GE(FramesUntil([&] { return player->time > 5.5; }), 0);
  EXPECT_EQ(step.fired, 0);
  EXPECT_EQ(rs.textures().prefetching(), 0u) << "the sheet's decode is in";
  EXPECT_EQ(rs.textures().decodeCount(), early + 1) << "decoded on a worker ahead";
  ASSERT_GE(FramesUntil([&] { return player->time > 6.1; }), 0);
  EXPECT_EQ(step.fired, 1);
  const engine::TexturePtr sheet = rs.textures().Get(step.picture);
  EXPECT_EQ(rs.textures().decodeCount(), early + 1) << "nothing decoded when the trigger's step asks for it";
  EXPECT_FALSE(sheet->placeholder());
}

TEST_F(ChartEventDriverTest, ASongWithoutEventsOrCaptionLinesGetsNoCaption) {
  game::ChartEventDriver::Install(*gc, *map, "", "", "test");
  EXPECT_EQ(map->gameObject().GetComponentInChildren<game::TextAnimation>(true), nullptr);
  game::ChartEventDriver::Install(*gc, *map, "", R"({"song":{"events":[[500,[["Screen Shake","0.1,0.1",""]]]]}})", "test");
  EXPECT_EQ(map->gameObject().GetComponentInChildren<game::TextAnimation>(true), nullptr);
}

// A stage that brings its own events text is filled from it instead of the song's; SetData
// replaces that text for the next fill and leaves the events in play as they are.
TEST_F(ChartEventDriverTest, TheStagesOwnEventsTextComesFirstAndSetDataWaitsForTheNextFill) {
  auto& stage = map->gameObject().AddComponent<game::DataEventHandler>();
  stage.eventJsonV2 = R"({"song":{"events":[[500,[["Screen Shake","0.1,0.1",""]]]]}})";
  game::ChartEventDriver::Install(*gc, *map, "", kEvents, "test");
  ASSERT_EQ(stage.noteEventsV2().size(), 1u);
  EXPECT_EQ(stage.noteEventsV2()[0].eventName, "Screen Shake");

  stage.SetData(kEvents);
  EXPECT_EQ(stage.noteEventsV2().size(), 1u) << "not before the next fill";
  game::ChartEventDriver::Install(*gc, *map, "", "", "test");
  ASSERT_EQ(stage.noteEventsV2().size(), 3u);
  EXPECT_EQ(stage.noteEventsV2()[1].eventValue2, "Hello there");
}

// A stage's own chart is all events: each section entry fires, whatever its id (the song's
// chart gives only its negative-id entries).
TEST_F(ChartEventDriverTest, TheStagesOwnChartGivesAnEventForEverySectionEntry) {
  auto& stage = StageWithItems({});
  stage.asset = R"({"song":{"notes":[{"mustHitSection":true,"sectionNotes":[[500,3,"Change Scroll Speed","2",""]]}]}})";
  stage.listNoteEvents.emplace_back(game::Zorb::EventHandler::ID_FOR_ALL_NOTE, "Change Scroll Speed",
                                    "Change Scroll Speed", "2", "", true, game::NoteEventType::DATA_MUSIC_TRIGGER, 0.f);
  game::ChartEventDriver::Install(*gc, *map, "", "", "test");
  ASSERT_EQ(stage.noteEvents().size(), 1u);
  const float base = gc->boxSpeed;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 0.6; }), 0);
  EXPECT_FLOAT_EQ(gc->boxSpeed, 2 * base);
}

// A zoom event whose second value is -1 (a - b / (b + 1) has no value) reaches the controller
// through the stream, is refused once with a log line and leaves the stage as it was.
TEST_F(ChartEventDriverTest, AZoomWithoutAValueLeavesTheStageAndLogsOnce) {
  StageWithItems({{"Add Camera Zoom", "0.015", "-1"}});
  game::ChartEventDriver::Install(*gc, *map, "", R"({"song":{"events":[[500,[["Add Camera Zoom","0.015","-1"]]]]}})",
                                  "test");
  const engine::Vec3 before = map->transform().localScale();
  testsupport::LogCapture log;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 600), 0);
  ASSERT_GE(FramesUntil([&] { return player->time > 1.5; }), 0);
  EXPECT_EQ(map->transform().localScale(), before);
  EXPECT_EQ(log.Count("gives no usable zoom"), 1);
}

}  // namespace
