#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/GameModes.h"
#include "support/EngineFixture.h"

namespace {

using game::GameMode;

class SceneBuilderTest : public testsupport::EngineTest {};

TEST_F(SceneBuilderTest, EveryGameSceneOfEveryModeIsRegistered) {
  eng().scenes().Register("Home", [](engine::Scene&) {});
  const int added = game::scenes::RegisterPlaceholderScenes(eng().scenes());
  const auto names = game::scenes::AllSceneNames();
  EXPECT_EQ(added, static_cast<int>(names.size()) - 1) << "an existing builder is kept";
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
  ASSERT_TRUE(game::SceneController::ins);
  ASSERT_TRUE(game::GameStatic::ins);
  engine::GameObject* back = world().Find("Back");
  ASSERT_NE(back, nullptr);
  back->GetComponent<engine::ui::Button>()->Press();
  Step(90);
  EXPECT_EQ(eng().scenes().activeSceneName(), "ModeSelect2");
}

}  // namespace
