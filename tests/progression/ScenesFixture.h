// The game's real screens in a headless engine for the progression installers' tests: mode
// select and the other frame screens, the battle, the result screen and the placeholders, over
// a level state whose catalogue holds "alpha" (week 1) and the tutorial (the only song of week
// 0), with in-memory preferences.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "battle/controller/GameScene.h"
#include "battle/result/GameResultScene.h"
#include "engine/core/SceneManager.h"
#include "frame/core/DataTransaction.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/FrameScreens.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/views/LevelController.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "progression/rewards/RewardSystem.h"
#include "support/EngineFixture.h"

namespace progressiontest {

namespace scenes = game::scenes;

class ScenesTest : public testsupport::EngineTest {
 protected:
  ScenesTest() {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    auto& levelObject = world().persistentScene().Create("Level");
    level = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level);
    game::SongData data;
    data.listSong = {Song("alpha", "Alpha", 1), Song("tutorial", "First Steps", 0)};
    level->SetCatalogue(std::move(data));
    engine::SceneManager& s = eng().scenes();
    game::RegisterFrameScreens(s);
    game::RegisterGameResultScene(s);
    game::RegisterGameScene(s);
    scenes::RegisterPlaceholderScenes(s);
  }
  ~ScenesTest() override {
    game::DataTransaction::Instance()->matchRecorder = nullptr;
    game::LevelController::ins = nullptr;
    game::RewardSystem::ins = nullptr;
  }

  /// Loads the scene `name` and runs two frames; the result screen gets `play` handed over as a
  /// won song (an empty record when none is given).
  void Open(std::string_view name, std::shared_ptr<game::PlaySession> play = nullptr) {
    if (name == scenes::SCENE_GAME_RESULT) {
      auto& hand = *game::DataTransaction::Instance();
      hand.matchRecorder = play ? std::move(play) : std::make_shared<game::PlaySession>();
      hand.gameResult = game::GameResultType::WIN;
    }
    EXPECT_TRUE(eng().scenes().LoadScene(std::string(name)));
    Step(2);
    EXPECT_EQ(eng().scenes().activeSceneName(), name);
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  game::InTreeLevelController* level = nullptr;

 private:
  static game::SongPtr Song(const std::string& id, const std::string& name, int week) {
    auto song = std::make_shared<game::Song>();
    song->id = id;
    song->songName = name;
    song->week = week;
    song->unlock = true;
    return song;
  }
};

}  // namespace progressiontest
