// GameUI: the revive after a rewarded ad.
#include "battle/controller/GameController.h"
#include "battle/hud/GameUI.h"
#include "engine/core/GameObject.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/views/AdsManager.h"

namespace game {
namespace {

constexpr float kOverlayEndSeconds = 0.5f;
constexpr const char* kNoAdsMessage = "No ads found. Please check your network connection and try again!";

// Shared ending of the three ad outcomes; it does nothing when no overlay exists.
void EndOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Existing()) overlay->EndLoading(kOverlayEndSeconds);
}

}  // namespace

void GameUI::ShowAdsRewardToRevival() {
  // The ad's callbacks run later, when the HUD may already be destroyed, so they capture a handle
  // and resolve it on arrival.
  engine::Handle<GameUI> self = this;
  AdsManager::ShowRewardedAd(
      [self] {  // watched: revive with full health
        GameUI* hud = self.get();
        if (!hud) return;
        // Either panel may have made the offer, so both are closed; an empty one is simply
        // skipped.
        hud->SetActive(hud->gReplayScreen, false);
        hud->SetActive(hud->gReplayAutoScreen, false);
        if (GameController* battle = hud->Battle()) battle->Revival(false);
        EndOverlay();
        if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
      },
      [] {  // nothing to show
        if (CommonPopup* popup = CommonPopup::ins.get()) {
          // The OK button outlives this callback, so it too gets a handle to test when pressed.
          engine::Handle<CommonPopup> live = popup;
          popup->Show("ERROR", kNoAdsMessage, "OK", [live] {
            if (CommonPopup* p = live.get()) p->Hide();
          }, false);
        }
        // The revive panels are not touched on this path, so the offer stays open for another try.
        EndOverlay();
      },
      [self] {  // left early: the song is lost
        if (GameUI* hud = self.get())
          if (GameController* battle = hud->Battle()) battle->gameOver();
        EndOverlay();
      },
      true);
}

}  // namespace game
