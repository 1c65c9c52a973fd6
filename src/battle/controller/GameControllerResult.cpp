// The way from the end of a song to the result screen: the ending's last step, the hand-over
// of the play in DataTransaction, the activities of a finished or failed play, and the first
// play of the tutorial, which goes home after its closing dialog.
#include <memory>

#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/audio/AudioManager2.h"
#include "frame/core/DataTransaction.h"
#include "frame/core/SceneSingleton.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneNames.h"
#include "frame/views/Activities.h"
#include "frame/views/AdsManager.h"
#include "frame/views/Boosts.h"
#include "frame/views/GameActivityCenter.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {

// Does its work once per tutorial song: clearing isTutorialSong makes a second call return at
// once, while goHomeAfterEnding stays set for GoToResultScreen. StartAnimationSequence copies the
// list it is given, so the dialog has to be in listEndAnimation before the ending starts.
void GameController::AppendTutorialWinDialog() {
  if (!ProgressPrefs::isTutorialSong) return;
  if (MapData* map = mapData.get()) {
    engine::Templates& templates = engine::Engine::Get().templates();
    if (templates.Has(kTutorialWinDialog)) {
      if (engine::GameObject* dialog = templates.Instantiate(kTutorialWinDialog, &map->gameObject()))
        map->listEndAnimation.push_back(dialog);
    } else {
      engine::Log().warn("Game: no '{}' for the tutorial's closing dialog", kTutorialWinDialog);
    }
  }
  // Both flags change even when the map or the dialog template is missing, so the tutorial still
  // goes home, just without the dialog.
  ProgressPrefs::isTutorialSong = false;
  goHomeAfterEnding = true;
}

// Reached when PlayEndAnimationRoutine has walked its objects, or through animationEndAction when
// the player skips.
void GameController::EndAnimationEnd() {
  auto* audio = SceneSingleton<AudioManager2>::Instance();
  // The ending's looping music stops here even if the map names no musicInst to follow it.
  if (audio) audio->StopBGM();
  isAnimationDone = true;
  const MapData* map = mapData.get();
  if (audio && map && !map->musicInst.empty()) {
    audio->PlayBGMusic(map->musicInst);
    audio->SetBGMLoop(true);
  }
  ActiveBoosts::Reset();
  AdsManager::showBannerView();
  onBattleOver.Invoke();
  LeaveAfterEnding();
}

// Story mode goes straight to the result; other modes wait for the interstitial to report. Shown
// or not, the report leads to GoToWinResult, and the close callback is left empty so the scene is
// not loaded a second time.
void GameController::LeaveAfterEnding() {
  const LevelController* level = LevelController::ins.get();
  if (level && level->IsStoryMode()) {
    GoToWinResult();
    return;
  }
  // The callback can arrive after this controller is gone, so it holds a handle and checks it
  // instead of capturing this.
  engine::Handle<GameController> self = this;
  AdsManager::ShowAdsAndLoading(
      true, [self](bool shown) { if (GameController* c = self.get()) c->OnWinDialogResult(shown); }, [] {});
}

void GameController::GoToWinResult() { GoToResultScreen(GameResultType::WIN); }

void GameController::OnWinDialogResult(bool /*shown*/) { GoToWinResult(); }

// The tutorial check comes first, so a play that goes home leaves DataTransaction untouched.
void GameController::GoToResultScreen(GameResultType result) {
  if (goHomeAfterEnding) {
    LoadScene(std::string(scenes::SCENE_HOME));
    return;
  }
  FillResultData(result);
  LoadScene(std::string(scenes::SCENE_GAME_RESULT));
}

void GameController::FillResultData(GameResultType result) {
  FillPlaySession();
  // Set ahead of the Clone below, so the copy handed to the result screen carries the outcome.
  playSession_->succeeded = result == GameResultType::WIN;
  DataTransaction* live = DataTransaction::Instance();
  if (!live) return;  // the run is quitting
  DataTransaction& hand = *live;
  hand.perfectCount = perfectCount;
  hand.goodCount = goodCount;
  hand.coolCount = coolCount;
  hand.badCount = badCount;
  hand.missCount = missCount;
  hand.gameAccuracy = GetAccuracy();
  hand.topPercent = GetTopPercent();
  hand.matchRecorder = playSession_->Clone();
  hand.gameResult = result;
}

// The refresh has to come first, because PushFinishedGameActivity clones playSession_ as it
// stands.
void GameController::SubmitPlaySession() {
  FillPlaySession();
  PushFinishedGameActivity();
}

void GameController::PushFinishedGameActivity() {
  engine::Log().info("PushFinishedGameActivity: {}", playSession_->ToString());
  if (GameActivityCenter* bus = GameActivityCenter::Instance())
    bus->PushActivity(std::make_shared<SongClearedActivity>(playSession_->Clone()));
}

void GameController::PushFailedGameActivity() {
  FillPlaySession();
  // Set after the refresh and before the clone, so the pushed activity reports a failure.
  playSession_->succeeded = false;
  if (GameActivityCenter* bus = GameActivityCenter::Instance())
    bus->PushActivity(std::make_shared<SongFailedActivity>(playSession_->Clone()));
}

}  // namespace game
