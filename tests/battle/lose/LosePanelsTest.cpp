// The lose flow in the game scene's own HUD: the empty bar leads through the pre-game-over
// replay to the game-over panel, its Next to a revive panel, and that panel's buttons to a
// revive or the lost result.
#include <gtest/gtest.h>

#include "LoseFixture.h"
#include "battle/hud/GameHudView.h"
#include "battle/hud/GameUI.h"
#include "battle/lose/GameOverController.h"
#include "battle/lose/LosePanels.h"
#include "battle/lose/PreGameOverController.h"
#include "battle/lose/ReplayGame.h"
#include "battle/lose/TimeCountDown.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"

namespace {

class LosePanelsTest : public losetest::LoseTest {
 protected:
  LosePanelsTest() {
    auto& canvas = engine::ui::CreateCanvas("Canvas").gameObject();
    ui = &game::BuildGameHud(canvas, *gc, bar);
    gc->gameUI = ui;
    game::BuildLoseFlow(*gc, ui);
    Step();
  }

  /// Plays to `seconds`, loses and waits for the game-over panel.
  void LoseAt(double seconds) {
    PlayUntil(seconds);
    LoseAllHealth();
    ASSERT_GE(FramesUntil([&] { return ui->gGameOver->activeSelf(); }, 60 * 10), 0);
  }

  game::GameUI* ui;
};

TEST_F(LosePanelsTest, EveryPanelGetsItsFlow) {
  EXPECT_TRUE(game::PreGameOverController::Instance.get());
  EXPECT_TRUE(ui->gGameOver->GetComponent<game::GameOverController>());
  auto* plain = ui->gReplayScreen->GetComponent<game::ReplayGame>();
  auto* automatic = ui->gReplayAutoScreen->GetComponent<game::ReplayGame>();
  ASSERT_TRUE(plain && automatic);
  EXPECT_FALSE(plain->txtCountDown.get()) << "only the automatic panel counts down";
  ASSERT_TRUE(automatic->txtCountDown.get());
  EXPECT_EQ(&automatic->txtCountDown->gameObject(), &ui->txtReplayAutoCount->gameObject());
}

TEST_F(LosePanelsTest, NextOpensTheReviveAndTheFreeButtonRevives) {
  LoseAt(3);
  EXPECT_FALSE(ui->gReplayScreen->activeSelf());
  Step(100);  // the slide-in and the Next button
  ui->btnGameOverNext->Press();
  EXPECT_FALSE(ui->gGameOver->activeSelf());
  ASSERT_TRUE(ui->gReplayScreen->activeSelf()) << "a new player is offered the plain panel";
  ASSERT_TRUE(ui->btnReplayFreeRevive->gameObject().activeSelf());
  EXPECT_FALSE(ui->btnReplayRevive->gameObject().activeSelf());
  ui->btnReplayFreeRevive->Press();
  EXPECT_FALSE(ui->gReplayScreen->activeSelf());
  EXPECT_EQ(level->numRevival, 1);
  EXPECT_FLOAT_EQ(bar->currentHealth, kMaxHealth / 2) << "within the free seconds: half";
  ASSERT_GE(FramesUntil([&] { return player->playing; }, 900), 0);
  EXPECT_TRUE(Playing());
}

TEST_F(LosePanelsTest, GiveUpEndsOnTheLostResult) {
  LoseAt(3);
  ui->btnGameOverNext->Press();
  ASSERT_TRUE(ui->gReplayScreen->activeSelf());
  ui->btnReplayGiveUp->Press();
  EXPECT_FALSE(ui->gReplayScreen->activeSelf());
  EXPECT_TRUE(gc->lostResultShown);
  EXPECT_EQ(level->numRevival, 0);
}

}  // namespace
