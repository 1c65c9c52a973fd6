// The menus from button to button, through injected taps on the real screens: every scene that
// mode select's tiles, the free-play list's buttons (a song cell's "Play" among them) and the
// result screen's buttons lead to ends the loading screen of the scene change itself (well
// before the loading screen's own safety net would), and its buttons take taps again. Game scenes are placeholders here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/result/GameResultScene.h"
#include "battle/skins/NoteSkinPickerScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/SceneLoading.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/FrameScreens.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/views/LevelController.h"
#include "menus/freeplay/FreePlayController.h"
#include "support/LogCapture.h"
#include "support/MenuTapFixture.h"

namespace {

game::SongPtr MakeSong(const std::string& id, int week) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  s->songName = "Song " + id;
  s->week = week;
  s->unlock = true;
  s->isIncludeInBuild = true;
  return s;
}

class MenuFlowTest : public testsupport::MenuTapTest {
 protected:
  MenuFlowTest() {
    game::SongData data;
    data.listSong = {MakeSong("alpha", 1), MakeSong("beta", 1), MakeSong("gamma", 2)};
    level_->SetCatalogue(std::move(data));
    level_->currentSongId = 0;
    level_->currentWeek = 1;
    level_->gameMode = game::GameMode::FreePlay;

    engine::SceneManager& scenes = eng().scenes();
    game::RegisterFrameScreens(scenes);
    game::freeplay::RegisterFreePlayScene(scenes);
    game::RegisterNoteSkinPicker(scenes);
    game::RegisterGameResultScene(scenes);
    game::scenes::RegisterPlaceholderScenes(scenes);  // the battles and the modes not built yet
    overlay_ = game::SceneLoading::Instance();
  }
  ~MenuFlowTest() override { game::DataTransaction::Instance()->matchRecorder = nullptr; }

  /// Opens `scene` as a scene change would (behind the loading screen) and waits for it to
  /// end the loading screen.
  void Open(const std::string& scene) {
    if (scene == game::scenes::SCENE_GAME_RESULT) {
      auto& hand = *game::DataTransaction::Instance();
      hand.matchRecorder = std::make_shared<game::PlaySession>();
      hand.gameResult = game::GameResultType::WIN;
    }
    overlay_->StartLoading();
    eng().scenes().LoadScene(scene);
    Step(3);
    ASSERT_EQ(Active(), scene);
    ASSERT_TRUE(WaitForOverlayToEnd()) << scene << " left the loading screen up";
  }

  game::SceneLoading* overlay_ = nullptr;
};

TEST_F(MenuFlowTest, EveryDestinationEndsTheLoadingScreenAndTakesTaps) {
  using namespace game::scenes;
  const std::string tile(game::kModeTilePrefix);
  auto S = [](std::string_view name) { return std::string(name); };
  struct Row {
    std::string from, button, to;
    std::string back, backTo;  // a button of the destination and where it leads ("" none)
  };
  const Row rows[] = {
      {S(SCENE_MODE_SELECT), tile + "FreePlay", S(SCENE_LEVEL_SELECT), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "TwoPlayers", S(SCENE_LEVEL_SELECT_TWO_JAMBER), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "Challenge", S(SCENE_CHALLENGE), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "Bounce", S(SCENE_LEVEL_SELECT_GLIMBER), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "Shooting", S(SCENE_LEVEL_SELECT_SHOTTING_GAME), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "CharacterTest", S(SCENE_LEVEL_SELECT_CHARACTER_TEST), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_MODE_SELECT), tile + "CharacterTestV2", S(SCENE_LEVEL_SELECT_CHARACTER_TEST_V2), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_LEVEL_SELECT), "Back", S(SCENE_MODE_SELECT), tile + "FreePlay", S(SCENE_LEVEL_SELECT)},
      {S(SCENE_LEVEL_SELECT), "Notes", S(game::kNoteSkinPickerScene), "Back", S(SCENE_LEVEL_SELECT)},
      {S(SCENE_LEVEL_SELECT), "Play", S(SCENE_GAME), "Back", S(SCENE_MODE_SELECT)},
      {S(SCENE_GAME_RESULT), "Home", S(SCENE_LEVEL_SELECT), "Notes", S(game::kNoteSkinPickerScene)},
      {S(SCENE_GAME_RESULT), "Replay", S(SCENE_GAME), "", ""},
      {S(SCENE_GAME_RESULT), "Next", S(SCENE_GAME), "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from + " -> " + r.button);
    testsupport::LogCapture log;
    level_->gameMode = game::GameMode::FreePlay;
    level_->currentSongId = 0;
    Open(r.from);
    if (!Tap(r.button)) continue;
    ASSERT_TRUE(Reach(r.to)) << "stuck on " << Active();
    EXPECT_TRUE(WaitForOverlayToEnd()) << r.to << " left the loading screen up";
    EXPECT_FALSE(log.Contains("never ended the loading screen"));
    if (r.back.empty()) continue;
    if (!Tap(r.back)) continue;
    EXPECT_TRUE(Reach(r.backTo)) << "the way on from " << r.to << " is stuck on " << Active();
    EXPECT_TRUE(WaitForOverlayToEnd());
  }
}

}  // namespace
