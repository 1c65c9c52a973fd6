/*
 * Checks how scenes get their builders and what happens when a builder fails. Placeholder
 * registration fills in the names that have no builder yet, and loading such a name gives a
 * working screen with a title, a way back and a toast holder. A builder registered through
 * RegisterScene may throw: the half-built objects are dropped, and the player gets the previous
 * scene, or a placeholder when there is none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/GameModes.h"
#include "frame/ui/popups/ToastHolder.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;

class SceneBuilderTest : public testsupport::EngineTest {};

TEST_F(SceneBuilderTest, EveryGameSceneOfEveryModeIsRegistered) {
  // Registered first so that the placeholder pass meets a taken name and skips it, which is why
  // one fewer than the full list is added.
  eng().scenes().Register("Home", [](engine::Scene&) {});
  const int added = game::scenes::RegisterPlaceholderScenes(eng().scenes());
  const auto names = game::scenes::AllSceneNames();
  EXPECT_EQ(added, static_cast<int>(names.size()) - 1) << "an existing builder is kept";
  // Walks every ordered pair of modes, so a combination whose scene name is missing from the list
  // fails here rather than when a player picks it.
  for (int m = 0; m < game::kGameModeCount; ++m)
    for (int c = 0; c < game::kGameModeCount; ++c) {
      const auto scene = game::scenes::GetSceneGameName(static_cast<GameMode>(m), static_cast<GameMode>(c));
      EXPECT_TRUE(eng().scenes().IsRegistered(scene)) << scene;
    }
  for (const char* n : {"GameFood", "GameEventMode", "GameChallengeTwoJamber", "LevelSelectCharTestSimulatorV2"})
    EXPECT_TRUE(eng().scenes().IsRegistered(n)) << n;
  EXPECT_EQ(std::count(names.begin(), names.end(), "Game"), 1);
}

TEST_F(SceneBuilderTest, PlaceholderShowsItsTitleAndGoesBackToModeSelect) {
  game::scenes::RegisterPlaceholderScenes(eng().scenes());
  eng().scenes().LoadScene("Leaderboard");
  Step(1);
  engine::GameObject* title = world().Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::ui::Text>()->text(), "Leaderboard");
  // The placeholder also brings the scene controller and the game statics; the back button needs a
  // controller to change scenes.
  ASSERT_TRUE(game::SceneController::ins);
  ASSERT_TRUE(game::GameStatic::ins);
  engine::GameObject* back = world().Find("Back");
  ASSERT_NE(back, nullptr);
  back->GetComponent<engine::ui::Button>()->Press();
  // Long enough for the change to run through its delays before the new scene becomes active.
  Step(90);
  EXPECT_EQ(eng().scenes().activeSceneName(), "ModeSelect2");
}

TEST_F(SceneBuilderTest, EveryScreenHasAToastHolder) {
  game::scenes::RegisterPlaceholderScenes(eng().scenes());
  for (const char* name : {"Home", "GameResult"}) {
    eng().scenes().LoadScene(name);
    Step(1);
    ASSERT_TRUE(game::ToastHolder::Instance) << name;
    // Comparing scenes rules out a holder left over from the screen loaded before.
    EXPECT_EQ(&game::ToastHolder::Instance->gameObject().scene(), &scene()) << name;
  }
}

TEST_F(SceneBuilderTest, BuilderThatThrowsGivesTheScreenBack) {
  game::scenes::RegisterPlaceholderScenes(eng().scenes());
  // Creates an object before throwing, so the test can tell whether a failed build is cleaned up.
  game::scenes::RegisterScene(eng().scenes(), "Broken", [](engine::Scene& s) {
    s.Create("HalfBuilt");
    throw std::runtime_error("missing stage art");
  });
  {
    SCOPED_TRACE("first scene of the run: nothing to go back to");
    testsupport::LogCapture logs;
    eng().scenes().LoadScene("Broken");
    Step(2);
    EXPECT_TRUE(logs.Contains("scene 'Broken' could not be built: missing stage art"));
    EXPECT_EQ(eng().scenes().activeSceneName(), "Broken");
    EXPECT_EQ(world().Find("HalfBuilt"), nullptr) << "nothing of the broken build stays";
    EXPECT_NE(world().Find("Back"), nullptr) << "the placeholder, with its way back";
  }
  {
    SCOPED_TRACE("a scene change from a screen");
    eng().scenes().LoadScene("Leaderboard");
    Step(1);
    testsupport::LogCapture logs;
    // Without the loading delay the failed build and the return to the old screen fit into the
    // four frames below.
    game::SceneController::ins->delayLoadingTime = 0;
    game::SceneController::ins->LoadScene("Broken");
    Step(4);
    EXPECT_TRUE(logs.Contains("scene 'Broken' could not be built: missing stage art"));
    EXPECT_EQ(eng().scenes().activeSceneName(), "Leaderboard") << "back where the player was";
    EXPECT_EQ(world().Find("HalfBuilt"), nullptr);
    ASSERT_NE(world().Find("Title"), nullptr);
    EXPECT_EQ(world().Find("Title")->GetComponent<engine::ui::Text>()->text(), "Leaderboard");
    // Returning builds the old screen again, so the controller that started the change is gone and
    // ins has to point at its successor.
    ASSERT_TRUE(game::SceneController::ins);
    EXPECT_FALSE(game::SceneController::ins->isChangingScene) << "a new controller, not busy";
  }
}

}  // namespace
