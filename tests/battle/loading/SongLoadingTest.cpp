// Pieces of the song loading: the camera fit, the size change, the animation switch, the
// way back to the menus, the missing-map failure and the intro dialogue's portraits fetched
// with the song's pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "battle/controller/LoopFixture.h"
#include "engine/core/BuildPaths.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "frame/views/DialoguePictures.h"
#include "songdata/level/MapPreload.h"
#include "songdata/ownaudio/OwnAudioRules.h"
#include "frame/config/GameConfig.h"
#include "frame/views/characters/ChartEvents.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"
#include "support/LogCapture.h"

namespace {

// The smallest level controller these tests need: it has no song list to update and reports week
// 0. The tests set the mode and the event id on it directly.
class Level final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

// The loading code finds the level through the static `ins`, so the fixture points that at its own
// object before a test body runs.
class SongLoadingTest : public looptest::LoopTest {
 protected:
  SongLoadingTest() {
    level = &scene().Create("Level").AddComponent<Level>();
    game::LevelController::ins = level;
  }
  // `ins` outlives the fixture, so it is cleared here; otherwise it would still point at this
  // test's level in the next one.
  ~SongLoadingTest() override { game::LevelController::ins = nullptr; }
  Level* level;
};

TEST_F(SongLoadingTest, CameraSizeFitsTheWidth) {
  struct Row {
    float aspect, size;
  };
  // The size is 3.2 / aspect, but not below 5.3333335. For 0.5 that gives 6.4 and for 0.5625 it
  // gives 5.68889; 0.6 lands on the lower bound, and 0.75 would give 4.27 and is held at it.
  const Row rows[] = {{0.75f, 5.3333335f}, {0.5f, 6.4f}, {0.5625f, 5.6888890f}, {0.6f, 5.3333335f}};
  for (const Row& r : rows) EXPECT_NEAR(game::GameController::CameraSizeFor(r.aspect), r.size, 1e-4) << r.aspect;
}

TEST_F(SongLoadingTest, SizeChangeScalesLinesAndStage) {
  auto& bottom = scene().Create("Bottom");
  bottom.transform().SetLocalPosition({0, -5, 0});
  auto& top = scene().Create("Top");
  top.transform().SetLocalPosition({1, 5, 0});
  auto& stage = scene().Create("Background");
  stage.transform().SetLocalScale({2, 2, 1});
  gc->bottom1Transform = &bottom;
  gc->topTransform = &top;
  gc->background = &stage;
  // The tap line's height comes from the fixture, so it is read before the change and compared by
  // ratio.
  const float lineY = gc->tTapArea.get()->transform().localPosition().y;
  // From 5 to 4 is a factor of 0.8: the lines go from -5 and 5 to -4 and 4, and the stage scale
  // from 2 to 1.6.
  gc->onSizeChange(5, 4);
  EXPECT_FLOAT_EQ(bottom.transform().localPosition().y, -4);
  EXPECT_FLOAT_EQ(top.transform().localPosition().y, 4);
  EXPECT_FLOAT_EQ(top.transform().localPosition().x, 1) << "only heights change";
  EXPECT_FLOAT_EQ(gc->tTapArea.get()->transform().localPosition().y, lineY * 0.8f);
  EXPECT_FLOAT_EQ(stage.transform().localScale().x, 1.6f);
  // An old size of 0 gives no ratio to scale by, so the call must leave the heights as they are.
  gc->onSizeChange(0, 4);  // no size before: nothing
  EXPECT_FLOAT_EQ(bottom.transform().localPosition().y, -4);
}

// The lists are emptied only when the setting is 0 and the mode is not one of the two story modes.
// Story songs keep their sequences whatever the player chose.
TEST_F(SongLoadingTest, AnimationSwitchClearsListsOutsideTheStory) {
  auto& mapObject = scene().Create("Map");
  auto* map = &mapObject.AddComponent<game::MapData>();
  gc->mapData = map;
  // The setting is static and shared with other tests, so its value is kept and put back after the
  // rows.
  const int saved = game::GameConfig::showSongAnimations;
  struct Row {
    int setting;
    game::GameMode mode;
    bool cleared;
  };
  const Row rows[] = {{0, game::GameMode::FreePlay, true},
                      {0, game::GameMode::StoryMode, false},
                      {0, game::GameMode::StoryModeNoteUp, false},
                      {1, game::GameMode::FreePlay, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.setting << " mode " << static_cast<int>(r.mode));
    // Refilled for each row, because the row before may have emptied them and an empty list would
    // then pass for a cleared one.
    map->listStartAnimation = {&mapObject};
    map->listEndAnimation = {&mapObject};
    map->listLoseAnimation = {&mapObject};
    game::GameConfig::showSongAnimations = r.setting;
    level->gameMode = r.mode;
    gc->ApplyAnimationSettings();
    EXPECT_EQ(map->listStartAnimation.empty(), r.cleared);
    EXPECT_EQ(map->listEndAnimation.empty(), r.cleared);
    EXPECT_EQ(map->listLoseAnimation.empty(), r.cleared);
  }
  game::GameConfig::showSongAnimations = saved;
}

TEST_F(SongLoadingTest, WayBackGoesToTheModesMenu) {
  struct Row {
    game::GameMode mode;
    const char* eventId;
    const char* scene;
  };
  // The mode picks the menu only while there is no event id. With one set, the id itself is the
  // scene name, as the last row shows for free play.
  const Row rows[] = {{game::GameMode::StoryMode, "", "ModeSelect2"},
                      {game::GameMode::StoryModeNoteUp, "", "ModeSelect2"},
                      {game::GameMode::FreePlay, "", "LevelSelect2"},
                      {game::GameMode::Challenge, "", "LevelSelect2"},
                      {game::GameMode::FreePlay, "EventWeek", "EventWeek"}};
  for (const Row& r : rows) {
    level->gameMode = r.mode;
    level->eventId = r.eventId;
    EXPECT_EQ(gc->HomeSceneName(), r.scene) << static_cast<int>(r.mode) << " " << r.eventId;
  }
}

TEST_F(SongLoadingTest, MissingMapLogsAndNeverStarts) {
  testsupport::LogCapture log;
  auto song = std::make_shared<game::Song>();
  song->id = "no-such-song";
  song->weekId = "week7";
  // With a stage parent set, the loader looks for the song's own map instead of taking one that
  // already stands in the scene, as the chart test further down relies on.
  gc->background = &scene().Create("Background");
  gc->isAnimationDone = false;
  gc->StartRoutine(gc->LoadSongRoutine(song));
  Step(30);
  // The message names the week id, not the song id.
  EXPECT_TRUE(log.Contains("Map is not found from downloaded asset week7"));
  EXPECT_EQ(gc->mapData.get(), nullptr);
  EXPECT_FALSE(gc->isAnimationDone) << "the battle never starts";
  EXPECT_FALSE(gc->isGameStarted);
}

// A song whose intro opens with the dialogue box has the portraits of the box's script
// decoded on the picture workers with the map's pictures, before the map is built: the box's
// first row shows its speaker without a decode in that frame. No sequences play (free play
// with the songs' sequences off): nothing is fetched. A stage chosen for the song reads that
// stage's script.
TEST_F(SongLoadingTest, TheIntroDialoguesPortraitsComeWithTheSongsPictures) {
  // The environment variable overrides the built-in folder only if it has a value; an empty one
  // counts as unset.
  const std::filesystem::path generated = [] {
    const char* env = std::getenv("TEMPO_CLASH_ASSETS");
    return std::filesystem::path(env && *env ? env : engine::GeneratedAssetsDir());
  }();
  const std::string portrait = "portraits/rico.png";
  // The skip comes before the preload and dialogue hooks are installed, so there is nothing to
  // undo when it leaves the test.
  if (!std::filesystem::exists(generated / portrait)) GTEST_SKIP() << "generated content not built (target assets)";
  engine::SurfaceCanvas canvas(360, 640);
  engine::RenderSystem rs(canvas.device(), {generated});
  engine::TextureCache& textures = rs.textures();
  // The map's own picture list names a different picture, so the portrait can reach the cache
  // early only by way of the dialogue hook.
  game::MapPreload::Install([](const std::string&) {
    return std::optional<game::PreloadedMap>(game::PreloadedMap{{}, "", {"chars/icons/rico.png"}});
  });
  std::string asked;
  // Keeps the script name it was asked for. It is cleared before each row, so an empty string
  // afterwards means that the hook was not called.
  game::SetDialoguePictures([&](const std::string& script) {
    asked = script;
    return std::vector<std::string>{portrait};
  });
  const int saved = game::GameConfig::showSongAnimations;
  struct Row {
    const char* what;
    game::GameMode mode;
    int sequences;
    const char* chosenStage;
    const char* script;  // asked for; empty: none
  };
  // The script name is "maps/", then the chosen stage or else the song id, then "Dialogue". A
  // story song asks for it even with the sequences setting at 0; free play asks only when the
  // setting is 1.
  const Row rows[] = {
      {"a story song", game::GameMode::StoryMode, 0, "", "maps/picnicDialogue"},
      {"free play without the songs' sequences", game::GameMode::FreePlay, 0, "", ""},
      {"free play with them", game::GameMode::FreePlay, 1, "", "maps/picnicDialogue"},
      {"a stage chosen for the song", game::GameMode::StoryMode, 0, "glass-skyline", "maps/glass-skylineDialogue"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Without this the portrait from an earlier row would still be cached, and a row that fetched
    // nothing would look as if it had.
    textures.ReleaseUnused();  // the row before's portrait goes
    asked.clear();
    level->gameMode = r.mode;
    game::GameConfig::showSongAnimations = r.sequences;
    if (*r.chosenStage) prefs.SetString(game::kMapInUseKey, r.chosenStage);
    else prefs.DeleteKey(game::kMapInUseKey);
    auto song = std::make_shared<game::Song>();
    song->id = "picnic";
    const engine::RoutineHandle load = gc->StartRoutine(gc->LoadSongRoutine(song));
    // The pictures are decoded on worker threads in real time, so each frame also sleeps 1 ms. The
    // 5000 rounds bound the wait if the load does not finish.
    for (int i = 0; i < 5000 && load.running(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(load.running()) << "the load ends (here without a stage to build on)";
    EXPECT_EQ(asked, r.script);
    // Taken just before the lookup. If the portrait is already decoded, `Find` leaves the count
    // alone; if not, `Find` decodes it now and the count goes up. Equal counts are therefore
    // expected exactly in the rows that asked for a script.
    const std::size_t before = textures.decodeCount();
    ASSERT_TRUE(textures.Find(portrait));
    EXPECT_EQ(textures.decodeCount() == before, *r.script != '\0') << "the portrait was decoded with the song's pictures";
  }
  game::GameConfig::showSongAnimations = saved;
  game::SetDialoguePictures(nullptr);
  game::MapPreload::Install(nullptr);
}

TEST_F(SongLoadingTest, TheChartsOwnEventEntriesReachTheStage) {
  auto& mapObject = scene().Create("Map");
  auto* map = &mapObject.AddComponent<game::MapData>();
  // An entry with lane -1 is an event and the third value is its name. The 500 is in milliseconds
  // and arrives at the stage as 0.5 seconds; the entries at 400 and 900 are plain notes.
  const std::string chart = R"({"song":{"bpm":120,"speed":1,"notes":[{"mustHitSection":true,"sectionNotes":[)"
                            R"([400,1,0],[500,-1,"Change Scroll Speed","2",""],[900,2,0]]}]}})";
  // The same chart fills the three slots, so the result doesn't depend on which difficulty is
  // loaded.
  map->noteDatas = {chart, chart, chart};
  gc->mapData = map;  // no stage parent: the map in the scene is the song's
  auto song = std::make_shared<game::Song>();
  song->id = "chart-events";
  gc->StartRoutine(gc->LoadSongRoutine(song));
  Step(30);
  // The test adds no event handler to the map, so finding one here shows that the load attached
  // it.
  const auto* stage = mapObject.GetComponent<game::DataEventHandler>();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(stage->noteEvents().size(), 1u) << "the event entry, not the two notes";
  EXPECT_EQ(stage->noteEvents()[0].eventName, "Change Scroll Speed");
  EXPECT_FLOAT_EQ(stage->noteEvents()[0].time, 0.5f);
}

}  // namespace
