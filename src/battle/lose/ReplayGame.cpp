/*
 * Turns a button press or a finished countdown on the revive panel into a call on the battle.
 * Activation gathers play count, song time and mode, and the offer rule turns them into one
 * visible button. The free path revives at once, while the ad path waits for callbacks that hold
 * only the battle's handle, not the panel. Each path also stops the countdown, so a pending count
 * cannot ask for an ad afterwards.
 */
#include "battle/lose/ReplayGame.h"

#include "battle/controller/GameController.h"
#include "battle/lose/TimeCountDown.h"
#include "battle/music/MusicController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/core/SceneSingleton.h"
#include "frame/loading/AlphaLoading.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/LevelController.h"

namespace game {
namespace {

void StopBackgroundMusic() {
  if (auto* audio = SceneSingleton<AudioManager2>::Instance()) audio->StopBGM();
}

void EndOverlay(float seconds) {
  if (AlphaLoading* overlay = AlphaLoading::Existing()) overlay->EndLoading(seconds);
}

}  // namespace

// With limits of 3 games and 5 seconds, the third game gets the offer at any song time if no panel
// was shown yet. In the fourth game, a loss at 5.0 s still gets it and one at 5.1 s does not.
bool IsFreeRevivalOffered(const FreeRevivalInputs& in) {
  if (in.gameMode == GameMode::Food) return false;
  const bool seasoned = in.replayScreenShown || in.gamePlayCount > in.playCountLimit;
  return !seasoned || in.songTime <= in.freeTimeLimit;
}

bool IsHalfHealthRevival(double songTime, double freeTimeLimit) { return songTime <= freeTimeLimit; }

GameController* ReplayGame::Controller() const {
  if (GameController* c = controller.get()) return c;
  return GameController::THIS.get();
}

// Without a battle or its music the time reads as 0, which both time rules treat as an early loss.
double ReplayGame::SongTime() const {
  const GameController* c = Controller();
  const MusicController* music = c ? c->musicController.get() : nullptr;
  return music ? music->GetCurrentTimePlay() : 0.0;
}

void ReplayGame::Hide() { gameObject().SetActive(false); }

void ReplayGame::OnEnable() {
  if (TimeCountDown* countdown = txtCountDown.get()) {
    // The callback holds a handle instead of the raw pointer, so a count that outlives the panel
    // does nothing.
    engine::Handle<ReplayGame> self = this;
    countdown->StartRun(
        kAutoRevivalSeconds, [self](bool finished) { if (ReplayGame* r = self.get()) r->OnCountDownFinished(finished); },
        nullptr);
  }
  engine::GameObject* ad = btnRevival.get();
  engine::GameObject* free = btnFreeRevival.get();
  // With either button unset, visibility and freeOffered_ stay as they were, though the countdown
  // has already been started.
  if (!ad || !free) return;
  const LevelController* level = LevelController::ins.get();
  FreeRevivalInputs in;
  in.replayScreenShown = ProgressPrefs::replayScreenShown;
  in.gamePlayCount = ProgressPrefs::GetGamePlayCount();
  in.playCountLimit = GameConfig::freeReplayPlayCount;
  in.songTime = SongTime();
  in.freeTimeLimit = GameConfig::freeRevivalTime;
  in.gameMode = level ? level->gameMode : GameMode::FreePlay;
  freeOffered_ = IsFreeRevivalOffered(in);
  free->SetActive(freeOffered_);
  ad->SetActive(!freeOffered_);
}

void ReplayGame::FreeRevival() {
  Hide();
  if (TimeCountDown* countdown = txtCountDown.get()) countdown->Stop();
  // The song time is read before Revival runs, so nothing Revival does to the music can change the
  // health given.
  if (GameController* c = Controller()) c->Revival(IsHalfHealthRevival(SongTime(), GameConfig::freeRevivalTime));
  StopBackgroundMusic();
}

void ReplayGame::ShowAdsRewardToRevival() {
  // The panel goes at once: it is not pressed twice, and its countdown does not ask again.
  Hide();
  if (TimeCountDown* countdown = txtCountDown.get()) countdown->Stop();
  engine::Handle<GameController> battle = Controller();
  auto lost = [battle] {
    if (GameController* c = battle.get()) c->gameOver();
    // This runs even when the battle is gone, so the overlay is not left up.
    EndOverlay(kOverlayFadeSeconds);
  };
  AdsManager::ShowRewardedInterstitialAd(
      [battle] {
        if (GameController* c = battle.get()) c->Revival(false);
        EndOverlay(kOverlayFadeSeconds);
        StopBackgroundMusic();
      },
      lost, lost);
}

void ReplayGame::Skip() {
  Hide();
  if (TimeCountDown* countdown = txtCountDown.get()) countdown->Stop();
  if (GameController* c = Controller()) c->gameOver();
}

void ReplayGame::OnCountDownFinished(bool /*finished*/) {
  ShowAdsRewardToRevival();
}

}  // namespace game
