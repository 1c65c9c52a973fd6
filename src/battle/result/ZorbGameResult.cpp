/*
 * Fills and drives the result panel from two shared singletons: the level controller for mode,
 * songs and score, and the hand-over object for the outcome and rating counts. Start sets the
 * banner and buttons, then launches the text routine, which OnEnable can launch again until
 * isResultShown is set. Clicks pass through ButtonsReady and end in the scene controller, either
 * directly or after a rewarded ad has updated the saved progress. The choice of lines, buttons and
 * ad steps is left to the pure functions of ResultRules.
 */
#include "battle/result/ZorbGameResult.h"

#include "battle/lose/GameOverController.h"
#include "battle/result/GameResultSceneController.h"
#include "battle/result/ResultCast.h"
#include "battle/result/ResultRules.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AppOpenAdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "frame/views/OnlineViews.h"
#include "platform/device/DeviceAccess.h"

namespace game {
namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetLabel(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->SetText(text);
}

bool HandedOver() {
  const DataTransaction* hand = DataTransaction::Instance();
  return hand && hand->matchRecorder;
}

bool IsWin() {
  const DataTransaction* hand = DataTransaction::Instance();
  return hand && hand->matchRecorder && hand->IsWin();
}

GameMode CurrentMode() {
  const LevelController* level = LevelController::ins.get();
  return level ? level->gameMode : GameMode::FreePlay;
}

/// The mode whose keys hold the songs' unlocks and ad counts.
GameMode UnlockKeyMode() { return result::SongUnlockKeyMode(CurrentMode()); }

// The watched count is read under the unlock key mode, so a FreePlayNoteUp result sees the ads
// counted under FreePlay. With a cost of 3 and 1 ad watched, 2 remain.
int AdsNeeded(const Song& song) {
  return result::AdsStillNeeded(song, ProgressPrefs::GetAdsWatchedForSong(UnlockKeyMode(), song.id),
                                GameConfig::adsToUnlockSong);
}

// Each source is optional and leaves its defaults when absent. Without a hand-over topPercent
// stays at 100, which is too high to earn the top line.
result::ResultNumbers ReadNumbers() {
  result::ResultNumbers n;
  const LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetCurrentSong() : nullptr;
  if (song) {
    n.singer = song->singer;
    n.songName = song->songName;
  }
  if (level) {
    n.difficulty = level->gameDifficultMode;
    n.score = level->currentScore;
    n.highScore = level->GetHighScore(n.score, song ? song->id : std::string{});
  }
  if (const DataTransaction* hand = DataTransaction::Instance(); hand && hand->matchRecorder) {
    n.accuracy = hand->gameAccuracy;
    n.topPercent = hand->topPercent;
    n.perfect = hand->perfectCount;
    n.good = hand->goodCount;
    n.cool = hand->coolCount;
    n.bad = hand->badCount;
    n.miss = hand->missCount;
  }
  return n;
}

}  // namespace

void ZorbGameResult::Start() {
  started_ = true;
  bool tutorialWeek = false;
  if (const LevelController* level = LevelController::ins.get()) {
    SongPtr song = level->GetCurrentSong();
    const auto week = song ? level->GetWeekSong(song->week) : std::vector<SongPtr>{};
    // The week's first song decides both the banner id and whether the week is the tutorial's. If
    // it can't be found, bannerId keeps its earlier value and the review is still requested.
    if (!week.empty() && week.front()) {
      bannerId = "result-" + week.front()->singer;
      tutorialWeek = week.front()->id == "tutorial";
    }
  }
  if (BannerAds* slot = banner.get()) {
    slot->id = bannerId;
    slot->gameObject().SetActive(true);
  }
  if (!tutorialWeek) {
    if (platform::IDevice* device = platform::Device()) device->RequestStoreReview();
  }
  if (AppOpenAdsManager* appOpen = AppOpenAdsManager::Instance())
    appOpen->lastTimeShowAppOpenAd = static_cast<float>(engine::Engine::Get().time().realtimeSinceStartup);
  UpdateResultButtons();
  GameOverController::PostStoryScore();
  if (!isResultShown) textRoutine_ = StartRoutine(ShowResultTextRoutine());
}

void ZorbGameResult::DressPortraits(bool win) {
  dressed_ = result::CurrentCast(win);
  const result::ResultCast& cast = dressed_;
  const auto dress = [](const engine::Handle<engine::ui::Image>& face, const result::CastMember& who) {
    engine::ui::Image* image = face.get();
    if (!image) return;
    image->sprite = result::Portrait(who.artId, who.mood);
    image->gameObject().SetActive(image->sprite != nullptr);
  };
  dress(heroFace, cast.hero);
  dress(opponentFace, cast.opponent);
}

void ZorbGameResult::OnEnable() {
  // started_ leaves the first launch to Start. The running check prevents two routines from
  // appending to the same text.
  if (started_ && !isResultShown && !textRoutine_.running()) textRoutine_ = StartRoutine(ShowResultTextRoutine());
}

void ZorbGameResult::UpdateResultButtons() {
  if (!HandedOver()) {
    Show(btnHome, true);
    for (auto* b : {&btnNext, &btnUnlockAndNext, &btnReplay, &btnUnlockAndReplay}) Show(*b, false);
    return;
  }
  const LevelController* level = LevelController::ins.get();
  result::ButtonInput in;
  in.mode = CurrentMode();
  in.win = IsWin();
  // A missing song keeps the defaults of ButtonInput: the current song counts as unlocked with 0
  // ads, the next one as Missing.
  if (SongPtr current = level ? level->GetCurrentSong() : nullptr) {
    in.currentUnlocked = ProgressPrefs::IsSongUnlocked(UnlockKeyMode(), current->id);
    in.adsCurrent = AdsNeeded(*current);
  }
  if (SongPtr next = level ? level->GetNextSong() : nullptr) {
    in.next = ProgressPrefs::IsSongUnlocked(UnlockKeyMode(), next->id) ? result::NextSongState::Unlocked
                                                                : result::NextSongState::Locked;
    in.adsNext = AdsNeeded(*next);
  }
  const result::ResultButtons b = result::ResultButtonsFor(in);
  Show(btnHome, b.home);
  Show(btnReplay, b.replay);
  Show(btnUnlockAndReplay, b.unlockAndReplay);
  Show(btnNext, b.next);
  Show(btnUnlockAndNext, b.unlockAndNext);
  SetLabel(txtNumAdsRemainCurrentSong, b.adsCurrentText);
  SetLabel(txtNumAdsRemainNextSong, b.adsNextText);
}

engine::Routine ZorbGameResult::ShowResultTextRoutine() {
  // The numbers are taken once, before the waits, so later changes to the shared state don't alter
  // a record being written.
  const std::vector<std::string> lines = result::ResultLines(ReadNumbers());
  SetLabel(gameResultText, result::OutcomeWord(IsWin()));
  // The routine appends to this text, so a restart must clear it or the earlier lines would appear
  // twice.
  SetLabel(txtResult, "");
  // The interstitial after the song is still up when the result loads under it: the lines
  // (and what waits for them: achievement rows, reward cards) start once it has gone.
  while (AdsManager::IsFullScreenAdShowing()) co_await engine::NextFrame{};
  // The handles are looked up again after each wait since their objects may be gone by then. Three
  // lines appear at 1, 2 and 3 s, and isResultShown follows at 4 s.
  for (const std::string& line : lines) {
    engine::Seconds wait{1.0};
    co_await wait;
    if (GameResultSceneController* c = controller.get()) c->PlaySound("confirmMenu");
    if (engine::ui::Text* t = txtResult.get()) t->SetText(t->text() + line);
  }
  engine::Seconds last{1.0};
  co_await last;
  isResultShown = true;
}

void ZorbGameResult::OnClickBtnHome() {
  if (!ButtonsReady()) return;
  if (GameResultSceneController* c = controller.get()) c->OnBtnHomeClick();
}

void ZorbGameResult::OnClickBtnReplay() {
  GameResultSceneController* c = controller.get();
  if (!c || c->isReplayPress || !ButtonsReady()) return;
  // The flag lives on the controller and is set before the routine starts, so a second click
  // during the 1 s wait is dropped.
  c->isReplayPress = true;
  StartRoutine(ReplayRoutine());
}

engine::Routine ZorbGameResult::ReplayRoutine() {
  if (GameResultSceneController* c = controller.get()) c->StartLoadNextLevel();
  engine::Seconds wait{1.0};
  co_await wait;
  if (GameResultSceneController* c = controller.get()) c->ReplayLevel();
}

void ZorbGameResult::OnClickBtnNext() {
  if (!ButtonsReady()) return;
  if (GameResultSceneController* c = controller.get()) c->OnBtnNextClick();
}

void ZorbGameResult::OnClickBtnUnlockAndReplay() {
  if (!ButtonsReady()) return;
  const LevelController* level = LevelController::ins.get();
  UnlockByAd(level ? level->GetCurrentSong() : nullptr, false);
}

void ZorbGameResult::OnClickBtnUnlockAndNext() {
  if (!ButtonsReady()) return;
  const LevelController* level = LevelController::ins.get();
  UnlockByAd(level ? level->GetNextSong() : nullptr, true);
}

void ZorbGameResult::UnlockByAd(SongPtr song, bool isNext) {
  if (!song) return;
  // The ad ends later, when the panel may be destroyed. A handle looked up in the callbacks then
  // yields null and they do nothing, where a captured this would dangle.
  engine::Handle<ZorbGameResult> self = this;
  AdsManager::ShowRewardedAd(
      [self, song, isNext] {
        if (ZorbGameResult* panel = self.get()) panel->OnRewardedAdWatched(*song, isNext);
      },
      [self] {
        if (ZorbGameResult* panel = self.get()) panel->OnRewardedAdFailed();
      },
      nullptr, true);
}

void ZorbGameResult::OnRewardedAdWatched(const Song& song, bool isNext) {
  const GameMode mode = UnlockKeyMode();
  const int cost = result::AdCost(song, GameConfig::adsToUnlockSong);
  // The saved count goes in without this ad and comes back with it. At a cost of 3 with 2 watched,
  // 3 is stored and the song unlocks.
  const result::AdWatched step = result::AfterRewardedAd(cost, ProgressPrefs::GetAdsWatchedForSong(mode, song.id));
  ProgressPrefs::SetAdsWatchedForSong(mode, song.id, step.watched);
  GameResultSceneController* c = controller.get();
  if (step.unlock) {
    ProgressPrefs::SetSongUnlocked(mode, song.id, 1);
    GameStatic::setLastSongsUnlock(song.id);
    GameStatic::countTotalNumberSongUnlock();
    if (c) c->Toast(result::kUnlockSuccessToast);
  }
  SendDesignEvent("FreePlay:WatchAds:" + song.id);
  // Progress and the event are already recorded here, so a missing controller loses only the toast
  // and the scene change.
  if (!c) return;
  if (isNext) {
    c->NextLevel();
  } else {
    // Set here as in the replay click, so pressing Replay during the delay starts no second load.
    c->isReplayPress = true;
    StartRoutine(ReplayRoutine());
  }
}

void ZorbGameResult::OnRewardedAdFailed() {
  engine::Log().info("No ads avaiable now");
  if (GameResultSceneController* c = controller.get()) c->Toast(result::kNoAdsToast);
}

}  // namespace game
