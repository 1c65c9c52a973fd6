// The developers' map tools: the scene starter that plays one map and the check of the maps'
// audio clip names.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "frame/views/LevelController.h"
#include "songdata/devtools/MapDataUnitTest.h"
#include "songdata/devtools/TestMap.h"
#include "songdata/maps/MapData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// Records what StartGame was given instead of starting a game. startedTry begins as true so that a
// false seen later must come from the call.
class StartingLevel final : public LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
  void StartGame(GameMode mode, std::string_view songId, bool tryWeek) override {
    gameMode = mode;
    startedId = std::string(songId);
    startedTry = tryWeek;
    // Sets the index to 0 so that the test can see it turned into 1 after StartGame returns.
    currentSongId = 0;
  }
  std::string startedId;
  bool startedTry = true;
};

// Puts a recording level behind the global LevelController::ins and counts loads of the scene that
// level names.
class TestMapTest : public testsupport::EngineTest {
 protected:
  TestMapTest() {
    level = &scene().Create("Level").AddComponent<StartingLevel>();
    LevelController::ins = level;
    // Starting a map loads another scene, which would destroy the level while ins and the test
    // still point to it.
    eng().world().DontDestroyOnLoad(level->gameObject());
    eng().scenes().Register(std::string(level->GetSceneGameName()), [this](engine::Scene&) { ++gameScenes; });
  }
  // ins is global and outlives the fixture; left set, it would point to a destroyed level in the
  // next test.
  ~TestMapTest() override { LevelController::ins = nullptr; }
  StartingLevel* level;
  int gameScenes = 0;
};

TEST_F(TestMapTest, StartsAFreePlayOfTheFirstActiveMapAndCarriesItIntoTheGame) {
  // Created first and inactive, so a search that ignores the active state would pick it instead of
  // Song_Abc.
  scene().Create("Song_Hidden").AddComponent<MapData>().gameObject().SetActive(false);
  auto& shown = scene().Create("Song_Abc").AddComponent<MapData>();
  auto& tester = scene().Create("Tester").AddComponent<TestMap>();
  Step(2);
  EXPECT_EQ(level->startedId, "Song_Abc");
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  EXPECT_FALSE(level->startedTry);
  EXPECT_EQ(level->currentSongId, 1) << "index 0 becomes 1";
  EXPECT_EQ(gameScenes, 1) << "the game scene of the mode is loaded";
  ASSERT_TRUE(tester.mapData);
  EXPECT_EQ(TestMap::HeldMap(), &shown) << "the map survives the scene change under the tester";
  // The map survives the scene change as a child of the tester, which is why shown may still be
  // used here.
  EXPECT_EQ(shown.gameObject().transform().parent(), &tester.gameObject().transform());
}

TEST_F(TestMapTest, WithoutAnActiveMapNothingStarts) {
  scene().Create("Song_Off").AddComponent<MapData>().gameObject().SetActive(false);
  // Set up before the tester exists, so that a line logged while it starts is caught.
  testsupport::LogCapture log;
  scene().Create("Tester").AddComponent<TestMap>();
  Step(2);
  EXPECT_TRUE(level->startedId.empty());
  EXPECT_EQ(gameScenes, 0);
  EXPECT_EQ(TestMap::HeldMap(), nullptr);
  EXPECT_TRUE(log.Contains("no active map"));
}

TEST(MapDataUnitTestTest, ReportsMissingAndMisnamedClipsByTheirMapsName) {
  engine::Engine eng(testsupport::EngineTest::MakeConfig());
  engine::Scene& scene = eng.world().activeScene();
  // A clip's file name is compared with the part of the map's name after "Song_", without regard
  // to case: Song_Abc accepts abc_Inst, with or without a folder in front. Song_Mix fails on its
  // inst clip and Song_Duet on its voice clip alone.
  struct Row {
    const char* map;
    const char* inst;
    const char* voice;
    const char* error;  // empty: the map passes
  } rows[] = {
      {"Song_Abc", "MusicData/abc_Inst", "MusicData/abc_Voices", ""},
      {"Song_Quiet", "", "", "Chua gan file nhac cho map Song_Quiet"},
      {"Song_Mix", "MusicData/xyz_Inst", "", "File nhac inst gan vao map bi sai ten Song_Mix"},
      {"Song_Duet", "duet_Inst", "solo_Voices", "File nhac voice gan vao map bi sai ten Song_Duet"},
  };
  auto& checker = scene.Create("Checker").AddComponent<MapDataUnitTest>();
  for (const Row& r : rows) {
    auto& map = scene.Create(r.map).AddComponent<MapData>();
    map.musicInst = r.inst;
    map.musicVoice = r.voice;
    checker.listMap.emplace_back(&map);
  }
  testsupport::LogCapture log;
  // The result counts failing maps, and three of the four rows carry an error.
  EXPECT_EQ(checker.TestAllMusicFileInMapData(), 3);
  EXPECT_TRUE(log.Contains("TestAllMusicFileInMapData"));
  for (const Row& r : rows) {
    if (*r.error) {
      EXPECT_TRUE(log.Contains(r.error)) << r.map;
    }
  }
  // A map that passes must not be named in the log at all.
  EXPECT_FALSE(log.Contains("Song_Abc"));
}

}  // namespace
}  // namespace game
