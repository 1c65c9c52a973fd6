/*
 * Checks the HUD as BuildGameHud assembles it, with its real buttons, panels and frame rate
 * counter. HudLayoutTest puts a health bar and the HUD on one canvas and hands the HUD to the loop
 * fixture's controller, so a pressed button runs through the HUD to the game state and a started
 * game reaches the HUD's countdown.
 */
#include <gtest/gtest.h>

#include "battle/controller/LoopFixture.h"
#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarView.h"
#include "battle/hud/GameHudView.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/MusicTimeBar.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"
#include "frame/devtools/DevWidgets.h"
#include "frame/settings/SettingOptions.h"

namespace {

using looptest::LoopTest;

class HudLayoutTest : public LoopTest {
 protected:
  // The health bar comes first because the HUD is built around it, and the controller knows its
  // HUD before the first frame runs.
  HudLayoutTest() {
    canvas = &engine::ui::CreateCanvas("Canvas").gameObject();
    bar = &game::BuildHealthBar(*canvas);
    hud = &game::BuildGameHud(*canvas, *gc, bar);
    gc->gameUI = hud;
    Step();
  }
  // A failed ASSERT leaves only this helper, not the calling test, but it does keep Press from
  // being called on an empty handle.
  static void Click(const game::GameUI::ButtonHandle& button) {
    ASSERT_TRUE(button);
    button->Press();
  }
  engine::GameObject* canvas;
  game::HealthBar* bar;
  game::GameUI* hud;
};

TEST_F(HudLayoutTest, PanelsStartClosedAndTheHudListHoldsItsThreePieces) {
  for (const auto& panel : {hud->gPauseScreen, hud->gReplayScreen, hud->gReplayAutoScreen, hud->gGameOver,
                            hud->gWeekClear, hud->gGameResult, hud->gStartGameCountDown, hud->gButtonSkip}) {
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf()) << panel->name();
  }
  // The order matters as well as the count: health bar, time bar, information line. Other tests
  // pick the time bar by index 1.
  ASSERT_EQ(hud->listStartGame.size(), 3u);
  EXPECT_EQ(hud->listStartGame[0].get(), &bar->gameObject());
  EXPECT_TRUE(hud->listStartGame[1]->GetComponent<game::MusicTimeBar>());
  EXPECT_EQ(hud->listStartGame[2].get(), &hud->textInfo->gameObject());
  EXPECT_EQ(hud->listCountDown.size(), 4u);
}

TEST_F(HudLayoutTest, PauseButtonOpensThePanelAndResumeClosesIt) {
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return Playing(); }), 0);
  Click(hud->buttonPause->GetComponent<engine::ui::Button>());
  EXPECT_TRUE(hud->gPauseScreen->activeSelf());
  EXPECT_EQ(gc->gameState, game::GameController::GameState::PAUSE);
  // The panel closes at once, while play returns only after the count-in, hence the wait.
  Click(hud->btnPausePlay);
  EXPECT_FALSE(hud->gPauseScreen->activeSelf());
  EXPECT_GE(FramesUntil([&] { return Playing(); }, 400), 0);
}

TEST_F(HudLayoutTest, CountInShowsTheHudCountdown) {
  gc->startGame(1);
  Step(2);
  EXPECT_TRUE(hud->gStartGameCountDown->activeSelf()) << "the controller's count-in starts the HUD's";
}

TEST_F(HudLayoutTest, FrameRateCounterFollowsTheFrameRateAndHudOptions) {
  game::FpsCounter* fps = game::FpsCounter::ins.get();
  ASSERT_TRUE(fps) << "the HUD carries the counter";
  ASSERT_TRUE(fps->_fpsText);
  engine::GameObject& text = fps->_fpsText->gameObject();
  EXPECT_TRUE(text.activeSelf()) << "on in a fresh install";
  // Runs enough frames for the counter to write its text; only the prefix is checked, as the
  // number depends on the run.
  Step(70);
  EXPECT_EQ(fps->_fpsText->text().rfind("FPS: ", 0), 0u) << fps->_fpsText->text();
  // The counter needs both options on. The last row repeats the first to show that it comes back
  // after being hidden.
  struct Case {
    bool fpsOn, hudOn, shown;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {true, true, true}};
  for (const Case& c : cases) {
    game::SettingOptions::setIsShowFPS(c.fpsOn);
    game::SettingOptions::setIsShowHUD(c.hudOn);
    hud->ApplySetting();
    EXPECT_EQ(text.activeSelf(), c.shown) << "fps " << c.fpsOn << " hud " << c.hudOn;
  }
}

}  // namespace
