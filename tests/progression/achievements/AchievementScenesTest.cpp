// Where the installer puts the achievement handler: every screen gets one with its
// notification panel, so the result screen takes the clear it pushes - here the tutorial's
// story week, which announces the five mode unlocks.
#include <gtest/gtest.h>

#include "frame/views/GameActivityCenter.h"
#include "progression/ScenesFixture.h"
#include "progression/achievements/AchievementEventHandler.h"
#include "progression/achievements/IAchievementNotificationPanel.h"
#include "progression/achievements/AchievementsInstall.h"
#include "progression/rewards/RewardsInstall.h"
#include "support/LogCapture.h"

namespace {

namespace scenes = game::scenes;

class AchievementScenesTest : public progressiontest::ScenesTest {
 protected:
  /// The handlers of the active scene.
  std::vector<game::AchievementEventHandler*> Handlers() {
    // The search covers the whole world, so a handler is kept only if its object belongs to the
    // scene that is active now.
    std::vector<game::AchievementEventHandler*> here;
    for (game::AchievementEventHandler* h : world().FindObjectsOfType<game::AchievementEventHandler>())
      if (&h->gameObject().scene() == &scene()) here.push_back(h);
    return here;
  }

  // Both hooks are members, so they are in place before a test opens its first screen and stay
  // until it ends. They are built in this order, rewards first, and released in reverse.
  game::RewardsHook rewards{eng()};
  game::AchievementsHook achievements{eng()};
};

TEST_F(AchievementScenesTest, EveryScreenGetsOneRegisteredHandlerWithAPanel) {
  // Mode select comes a second time at the end: returning to a screen must again give exactly one
  // handler, not one more than before.
  for (std::string_view name : {scenes::SCENE_MODE_SELECT, scenes::SCENE_GAME, scenes::SCENE_GAME_RESULT,
                                scenes::SCENE_MODE_SELECT}) {
    SCOPED_TRACE(name);
    Open(name);
    const std::vector<game::AchievementEventHandler*> here = Handlers();
    ASSERT_EQ(here.size(), 1u);
    // The handler has to be known to the activity centre by its id, since being in the scene alone
    // would not bring it any activities.
    const std::vector<std::string> ids = game::GameActivityCenter::Instance()->registeredIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), here[0]->Id()), ids.end()) << "registered on the bus";
    EXPECT_NE(dynamic_cast<game::IAchievementNotificationPanel*>(here[0]->achievementNotificationController.get()),
              nullptr);
  }
}

TEST_F(AchievementScenesTest, TheResultOfTheTutorialsStoryWeekAnnouncesTheFiveModes) {
  testsupport::LogCapture log;
  auto play = std::make_shared<game::PlaySession>("tutorial", 0, "week0", game::DifficultMode::normal);
  play->SetGameMode(game::GameMode::StoryMode);
  // Story mode, week 0 and a cleared week together describe the end of the tutorial's week.
  play->clearWeek = true;
  // The test pushes no activity itself: opening the result screen with this play is what sends the
  // clear, and the handler on that same screen takes it.
  Open(scenes::SCENE_GAME_RESULT, play);
  for (const char* id : {"TwoJamberModeAchievement", "ShottingModeAchievement", "GlimberModeAchievement",
                         "ChallengeAchievement", "NodeUpModeAchievement"})
    EXPECT_EQ(prefs.GetInt(std::string("AchievementStorage_Collected_") + id), 1) << id;
  EXPECT_TRUE(log.Contains("Achievement collected: Two Jamber mode is unlocked (TwoJamberModeAchievement)"));
  EXPECT_TRUE(log.Contains("Achievement collected: Note Up mode is unlocked (NodeUpModeAchievement)"));
  // An activity still pending here would mean that the handler came too late for the push.
  EXPECT_TRUE(game::GameActivityCenter::Instance()->pending().empty()) << "taken on the screen that pushed it";
  EXPECT_FALSE(prefs.hasUnsavedChanges()) << "saved at once";
}

}  // namespace
