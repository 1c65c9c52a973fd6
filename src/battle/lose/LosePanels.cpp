/*
 * Attaches the lose flow's components to panels the HUD already holds and connects their buttons.
 * BuildLoseFlow creates the pre-game-over screen first, then passes both revive panels through one
 * helper and the game-over panel through another. Button listeners keep handles instead of raw
 * pointers and resolve them at click time, so a click after the target is gone does nothing.
 * Listeners are added without a check for earlier ones, so a second call for the same HUD would
 * make a click act twice.
 */
#include "battle/lose/LosePanels.h"

#include "battle/controller/GameController.h"
#include "battle/hud/GameUI.h"
#include "battle/lose/GameOverController.h"
#include "battle/lose/PreGameOverController.h"
#include "battle/lose/ReplayGame.h"
#include "battle/lose/TimeCountDown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

engine::GameObject* ObjectOf(const GameUI::ButtonHandle& button) {
  engine::ui::Button* b = button.get();
  return b ? &b->gameObject() : nullptr;
}

// Binds a member function of ReplayGame to a button; a missing button is skipped, and the panel is
// looked up at the click, not here.
template <typename Fn>
void OnClick(const GameUI::ButtonHandle& button, engine::Handle<ReplayGame> panel, Fn action) {
  if (engine::ui::Button* b = button.get())
    b->onClick.AddListener([panel, action] {
      if (ReplayGame* p = panel.get()) (p->*action)();
    });
}

/// The panel's flow; returns it (null without a panel).
ReplayGame* WireRevivePanel(GameController& controller, engine::GameObject* panel, const GameUI::ButtonHandle& adButton,
                            const GameUI::ButtonHandle& freeButton, const GameUI::ButtonHandle& giveUp,
                            engine::ui::Text* countLabel) {
  if (!panel) return nullptr;
  ReplayGame& replay = panel->AddComponent<ReplayGame>();
  replay.controller = &controller;
  replay.btnRevival = ObjectOf(adButton);
  replay.btnFreeRevival = ObjectOf(freeButton);
  // The label decides whether the panel counts down: with null, txtCountDown is left as ReplayGame
  // sets it up.
  if (countLabel) {
    TimeCountDown& count = countLabel->gameObject().AddComponent<TimeCountDown>();
    count.text = countLabel;
    replay.txtCountDown = &count;
  }
  engine::Handle<ReplayGame> handle = &replay;
  OnClick(freeButton, handle, &ReplayGame::FreeRevival);
  OnClick(giveUp, handle, &ReplayGame::Skip);
  return &replay;
}

// Hands over the pictures, character and Next button, but not animator or charPosStart, which have
// to be filled in before the panel opens.
void WireGameOverPanel(GameController& controller, GameUI& hud) {
  engine::GameObject* panel = hud.gGameOver.get();
  if (!panel) return;
  GameOverController& over = panel->AddComponent<GameOverController>();
  over.controller = &controller;
  over.listGameOverObject = hud.gameOverPictures;
  over.charSprite = hud.gameOverCharacter;
  over.btnNext = ObjectOf(hud.btnGameOverNext);
  if (engine::ui::Button* next = hud.btnGameOverNext.get()) {
    engine::Handle<GameOverController> handle = &over;
    next->onClick.AddListener([handle] {
      if (GameOverController* g = handle.get()) g->OnClickNextBtn();
    });
  }
}

}  // namespace

void BuildLoseFlow(GameController& controller, GameUI* hud) {
  PreGameOverController& screen =
      controller.gameObject().scene().Create("PreGameOverController").AddComponent<PreGameOverController>();
  screen.controller = &controller;
  // The screen above exists even without a HUD, so the replay can still run; the panels are what
  // is skipped.
  if (!hud) return;
  // The plain panel's ad is the HUD's rewarded ad: a failure says so and leaves the panel
  // open to try again or give up. The automatic panel's is its own rewarded interstitial.
  WireRevivePanel(controller, hud->gReplayScreen.get(), hud->btnReplayRevive, hud->btnReplayFreeRevive,
                  hud->btnReplayGiveUp, nullptr);
  if (engine::ui::Button* ad = hud->btnReplayRevive.get()) {
    engine::Handle<GameUI> handle = hud;
    ad->onClick.AddListener([handle] {
      if (GameUI* h = handle.get()) h->ShowAdsRewardToRevival();
    });
  }
  ReplayGame* automatic = WireRevivePanel(controller, hud->gReplayAutoScreen.get(), hud->btnReplayAutoRevive,
                                          hud->btnReplayAutoFreeRevive, hud->btnReplayAutoGiveUp,
                                          hud->txtReplayAutoCount.get());
  // WireRevivePanel leaves the ad button without a listener because the two panels start their ads
  // differently; this one goes through its own ReplayGame.
  if (automatic) OnClick(hud->btnReplayAutoRevive, automatic, &ReplayGame::ShowAdsRewardToRevival);
  WireGameOverPanel(controller, *hud);
}

}  // namespace game
