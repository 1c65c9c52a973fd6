// Where the installer puts reward systems: the real screens of mode select and the result get
// one system with its popup, the battle none; and the live event's scene is known by its id.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/rewards/RewardsInstall.h"
#include "support/EngineFixture.h"

namespace {

namespace scenes = game::scenes;

class RewardScenesTest : public testsupport::EngineTest {
 protected:
  RewardScenesTest() {
    game::RegisterLoadingTemplates(eng().templates());
    game::RegisterPopupTemplates(eng().templates());
    auto& levelObject = world().persistentScene().Create("Level");
    level = &levelObject.AddComponent<game::InTreeLevelController>();
    game::LevelController::ins = engine::Handle<game::LevelController>(level);
    auto song = std::make_shared<game::Song>();
    song->id = "alpha";
    song->songName = "Alpha";
    song->unlock = true;
    game::SongData data;
    data.listSong = {song};
    level->SetCatalogue(std::move(data));
    engine::SceneManager& s = eng().scenes();
    game::RegisterFrameScreens(s);
    game::RegisterGameResultScene(s);
    game::RegisterGameScene(s);
    scenes::RegisterPlaceholderScenes(s);
  }
  ~RewardScenesTest() override {
    game::DataTransaction::Instance()->matchRecorder = nullptr;
    game::LevelController::ins = nullptr;
    game::RewardSystem::ins = nullptr;
  }

  /// Loads the scene `name` and counts its reward systems and the popups they hold (built closed, so
  /// found through their systems).
  std::pair<std::size_t, std::size_t> Load(std::string_view name) {
    if (name == scenes::SCENE_GAME_RESULT) {
      auto& hand = *game::DataTransaction::Instance();
      hand.matchRecorder = std::make_shared<game::PlaySession>();
      hand.gameResult = game::GameResultType::WIN;
    }
    EXPECT_TRUE(eng().scenes().LoadScene(std::string(name)));
    Step(2);
    EXPECT_EQ(eng().scenes().activeSceneName(), name);
    const std::vector<game::RewardSystem*> systems = world().FindObjectsOfType<game::RewardSystem>();
    std::size_t popups = 0;
    for (const game::RewardSystem* s : systems) {
      const game::RewardReceivedPopup* p = s->rewardReceivedPopup.get();
      if (p && &p->gameObject().scene() == &scene()) ++popups;
    }
    return {systems.size(), popups};
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
  game::InTreeLevelController* level = nullptr;
};

TEST_F(RewardScenesTest, MenuAndResultScenesGetOneSystemAndPopupAndTheBattleNone) {
  game::RewardsHook hook(eng());
  const struct {
    std::string_view scene;
    std::size_t count;
  } rows[] = {{scenes::SCENE_MODE_SELECT, 1}, {scenes::SCENE_GAME_RESULT, 1}, {scenes::SCENE_GAME, 0},
              {scenes::SCENE_MODE_SELECT, 1}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.scene);
    const auto [systems, popups] = Load(r.scene);
    EXPECT_EQ(systems, r.count);
    EXPECT_EQ(popups, r.count);
    if (r.count) {
      ASSERT_NE(game::RewardSystem::ins.get(), nullptr);
      EXPECT_EQ(&game::RewardSystem::ins->gameObject().scene(), &scene()) << "this scene's instance";
    } else {
      EXPECT_EQ(game::RewardSystem::ins.get(), nullptr) << "the last scene's instance went with it";
    }
  }
}

TEST_F(RewardScenesTest, RewardScenesAreTheMenusResultsAndTheEventsOwnScene) {
  for (std::string_view s : {scenes::SCENE_HOME, scenes::SCENE_LEVEL_SELECT, scenes::SCENE_LEVEL_SELECT_GLIMBER,
                             scenes::SCENE_CHALLENGE, scenes::SCENE_CHALLENGE_GAME_RESULT})
    EXPECT_TRUE(game::IsRewardScene(s)) << s;
  for (std::string_view s : {scenes::SCENE_GAME, scenes::SCENE_GAME_NOTE_UP, scenes::SCENE_GAME_CHALLENGE,
                             scenes::SCENE_GAME_SHOTTING_GAME, scenes::SCENE_GAME_GLIMBER, scenes::SCENE_LEADERBOARD})
    EXPECT_FALSE(game::IsRewardScene(s)) << s;
  EXPECT_FALSE(game::IsRewardScene("spring-fest"));
  game::SongData event;
  event.eventData = game::EventData{};
  event.eventData->eventId = "spring-fest";
  level->eventSongData = event;
  EXPECT_TRUE(game::IsRewardScene("spring-fest")) << "the event scene is named by the event id";
  EXPECT_FALSE(game::IsRewardScene(""));
}

}  // namespace
