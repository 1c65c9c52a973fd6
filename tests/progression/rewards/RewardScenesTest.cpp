// Where the installer puts reward systems: the real screens of mode select and the result get
// one system with its popup, the battle none; and the live event's scene is known by its id.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/views/LevelController.h"
#include "progression/ScenesFixture.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/rewards/RewardsInstall.h"

namespace {

namespace scenes = game::scenes;

class RewardScenesTest : public progressiontest::ScenesTest {
 protected:
  /// Loads the scene `name` and counts its reward systems and the popups they hold (built closed, so
  /// found through their systems).
  std::pair<std::size_t, std::size_t> Load(std::string_view name) {
    Open(name);
    const std::vector<game::RewardSystem*> systems = world().FindObjectsOfType<game::RewardSystem>();
    std::size_t popups = 0;
    for (const game::RewardSystem* s : systems) {
      const game::RewardReceivedPopup* p = s->rewardReceivedPopup.get();
      if (p && &p->gameObject().scene() == &scene()) ++popups;
    }
    return {systems.size(), popups};
  }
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
