// Where the installer puts reward systems: the real screens of mode select and the result get
// one system with its popup, the battle none; the live event's scene is known by its id; and
// on the song result the cards wait for the panel's lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/result/GameResultSceneController.h"
#include "battle/result/ZorbGameResult.h"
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

// The song result writes its lines a second apart: a card that comes meanwhile (the song's
// achievements, granted about 4 s after it) waits for the last line, so the panel is read
// first; with the panel hidden (the week clear over it) nothing waits.
TEST_F(RewardScenesTest, OnTheSongResultTheCardsWaitForThePanelsLastLine) {
  game::RewardsHook hook(eng());
  for (const bool panelHidden : {false, true}) {
    SCOPED_TRACE(panelHidden ? "panel hidden" : "panel shown");
    Open(scenes::SCENE_GAME_RESULT);
    game::RewardSystem* system = game::RewardSystem::ins.get();
    const std::vector<game::ZorbGameResult*> panels = world().FindObjectsOfType<game::ZorbGameResult>();
    ASSERT_TRUE(system && system->rewardReceivedPopup);
    ASSERT_EQ(panels.size(), 1u);
    const game::ZorbGameResult& panel = *panels.front();
    if (panelHidden) game::GameResultSceneController::ins->ShowWeekClearScreen();
    const game::RewardItem card{"MAP-", "alpha", {game::RewardType::UNLOCK_BACKGROUND, nullptr, "Alpha's stage"}};
    system->ShowGrantedRewards(std::vector<game::RewardItem>{card});
    Step();
    const game::RewardReceivedPopup& popup = *system->rewardReceivedPopup;
    EXPECT_EQ(popup.isOpen(), panelHidden);
    if (panelHidden) continue;
    bool openedEarly = false;
    for (int frame = 0; frame < 60 * 10 && !panel.isResultShown; ++frame) {
      openedEarly |= popup.isOpen();
      Step();
    }
    ASSERT_TRUE(panel.isResultShown);
    EXPECT_FALSE(openedEarly) << "no card over the lines being written";
    Step();
    EXPECT_TRUE(popup.isOpen()) << "the card comes after the last line";
  }
}

}  // namespace
