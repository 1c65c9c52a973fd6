// GameUI: the panels the end of a song brings up, and the pause panel's buttons.
#include "battle/controller/GameController.h"
#include "battle/hud/GameUI.h"
#include "battle/lose/GameOverController.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/Boosts.h"
#include "songdata/maps/MapData.h"

namespace game {
namespace {

/// What the game-over panel shows of the player's character: its losing face, else its
/// health-bar face, else the pose it is in.
engine::SpritePtr PlayerPicture(const Character& player) {
  if (player.iconDie) return player.iconDie;
  if (player.icon) return player.icon;
  // Without a body renderer the result is null, and FillCharacterPicture then hides the picture.
  const engine::SpriteRenderer* body = player.spriteRenderer.get();
  return body ? body->sprite : nullptr;
}

/// The panel's character picture shows `player` (an empty picture stays hidden).
void FillCharacterPicture(engine::GameObject& picture, const Character* player) {
  engine::SpritePtr sprite = player ? PlayerPicture(*player) : nullptr;
  auto* image = picture.GetComponent<engine::ui::Image>();
  // The component is added only when there is a sprite to show; a picture that stays empty gets
  // none.
  if (!image && sprite) image = &picture.AddComponent<engine::ui::Image>();
  if (image) {
    // Also runs with a null sprite when an image exists, so a face from an earlier call does not
    // linger.
    image->sprite = sprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->SetColor(engine::Color::white());
  }
  picture.SetActive(sprite != nullptr);
}

}  // namespace

// Unlike StartAnimation this leaves the map's video object and steppedAside_ untouched; only the
// gun goes off, not all the map pieces.
void GameUI::ShowResultScreen() {
  SetActive(gGameResult, true);
  SetActive(gButtonSkip, false);
  SetListStartGame(false);
  SetTapAreas(false);
  SetActive(gun, false);
}

bool GameUI::ShowWeekClearScreen() {
  if (!gWeekClear) return false;
  SetActive(gWeekClear, true);
  SetActive(gGameResult, false);
  AdsManager::ShowAdsAndLoading(false, nullptr, nullptr);
  return true;
}

bool GameUI::ShowReplayScreen() {
  if (!gReplayScreen && !gReplayAutoScreen) return false;
  const GameController* battle = Battle();
  ReplayPanelInputs in;
  in.plainShownThisRun = ProgressPrefs::replayScreenShown;
  in.gamePlayCount = ProgressPrefs::GetGamePlayCount();
  in.freeReplayPlayCount = GameConfig::freeReplayPlayCount;
  // Without a battle the choice is made as if the song stood at time 0.
  in.musicTime = battle ? battle->MusicTime() : 0;
  in.freeRevivalTime = static_cast<float>(GameConfig::freeRevivalTime);
  in.rewardedInterstitialReady = AdsManager::IsRewardedInterstitialAdReady();
  in.replayDialogType = GameConfig::replayDialogType;
  const ReplayPanelChoice choice = ChooseReplayPanel(in);
  // Turns the choice into a panel that exists. Automatic chosen but absent gives false, so the
  // plain one opens; plain chosen but absent gives true, and the test at the top guarantees that
  // the automatic one is there.
  const bool automatic = (choice.panel == ReplayPanel::Automatic && gReplayAutoScreen) || !gReplayScreen;
  SetActive(automatic ? gReplayAutoScreen : gReplayScreen, true);
  // Recorded only when the plain panel really opened, not when the automatic one stood in for it.
  // The next call reads it back as plainShownThisRun.
  if (choice.marksShown && !automatic) ProgressPrefs::replayScreenShown = true;
  return true;
}

bool GameUI::ShowGameOverScreen(engine::GameObject* customAnimator) {
  // The lose sequence is over: nothing is left to skip, under this panel or the revive
  // panels after it.
  SetActive(gButtonSkip, false);
  // Tested after the skip button went off, so that button is hidden even when the call returns
  // false.
  engine::GameObject* panel = gGameOver.get();
  if (!panel) return false;
  const GameController* battle = Battle();
  const MapData* map = battle ? battle->mapData.get() : nullptr;
  const Character* player = map ? map->myPlayer.get() : nullptr;
  if (auto* over = panel->GetComponentInChildren<GameOverController>(true)) {
    if (customAnimator) {
      // GameOverButtonRoutine later reads this animator to send its "Confirm" trigger, so a map's
      // own animation receives it although it lies outside the panel.
      over->animator = customAnimator->GetComponentInChildren<engine::Animator>(true);
    } else if (player) {
      over->charPosStart = player->transform().position();
    }
  }
  // A map's own animation replaces the panel's pictures, the character's as well.
  if (engine::GameObject* picture = gameOverCharacter.get())
    FillCharacterPicture(*picture, customAnimator ? nullptr : player);
  if (customAnimator) customAnimator->SetActive(true);
  SetActive(gReplayScreen, false);
  SetActive(gReplayAutoScreen, false);
  // Activated only after the animator or start position and the picture are set, so nothing that
  // starts with the panel sees old values.
  panel->SetActive(true);
  // The information line is passed as the entry to keep; it stays as the options left it, on or
  // off.
  const engine::GameObject* info = textInfo ? &textInfo->gameObject() : nullptr;
  SetListStartGame(false, info);
  SetActive(gun, false);
  return true;
}

// ---- Pause ---------------------------------------------------------------------------------

void GameUI::OnPauseButtonClick() {
  GameController* battle = Battle();
  if (!battle) return;
  // A refused pause changes nothing: no panel, no banner, and time keeps running.
  if (!battle->CanPause()) return;
  SetActive(gPauseScreen, true);
  battle->PauseGame();
  AdsManager::showBannerView();
  // Stops everything that waits on game time, the start countdown included. The resume and exit
  // buttons each set the scale back to 1; ClosePauseScreen does not.
  engine::GameTime().timeScale = 0;
}

void GameUI::OnPauseScreenPlayButtonClick() {
  engine::GameTime().timeScale = 1;
  SetActive(gPauseScreen, false);
  // The callbacks hold a handle and not a pointer, since the battle may be gone by the time an ad
  // closes.
  engine::Handle<GameController> battle = Battle();
  // The first callback acts only on false. With true it does nothing and leaves the resume to the
  // second one, so the battle does not run on behind an open ad.
  AdsManager::ShowAdsAndLoading(
      true,
      [battle](bool shown) {
        if (!shown)
          if (GameController* c = battle.get()) c->ResumeGame();
      },
      [battle] {
        if (GameController* c = battle.get()) c->ResumeGame();
      });
  AdsManager::hideBannerView();
}

void GameUI::OnPauseScreenExitButtonClick() {
  // The scale belongs to the engine, not to this scene, so it is restored before leaving;
  // otherwise the zero set by the pause would carry over.
  engine::GameTime().timeScale = 1;
  if (GameController* battle = Battle()) battle->GoToHome();
  ActiveBoosts::Reset();
}

// Hides the panel only; the time scale and the battle's paused state are left to the caller.
void GameUI::ClosePauseScreen() { SetActive(gPauseScreen, false); }

}  // namespace game
