/*
 * Shows the outcome of a finished two-player match and leads on to a replay. The controller
 * fetches the match and hands it to the panel's Show, which resets and hides the blocks, then
 * starts the timed reveal. The end of the reveal sets revealed_, which both button handlers check
 * first. Replay goes straight to ReplayRoutine, while the unlock button gets there through a
 * rewarded ad; the controller's isReplayPress flag keeps the two paths from starting a second
 * replay. The outcome is read from the match, not worked out here, so ComputeResult must have run
 * before.
 */
#include "modes/variants/twoplayer/screens/TwoJamberGameResult.h"

#include <fmt/format.h>

#include "battle/result/ResultRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DataTransaction.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/state/GameStatic.h"
#include "frame/util/UiHelpers.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "modes/variants/twoplayer/scoring/PlayerScoreCounter.h"
#include "modes/variants/twoplayer/scoring/TwoPlayerMatch.h"

namespace game {
namespace {

constexpr engine::Color kLoserTint{0.45f, 0.45f, 0.45f, 1};
constexpr float kReplayHoldSeconds = 1.0f;

// Like the two helpers below, skips a handle that points at nothing, so a scene without this
// element still shows the rest.
void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->SetText(text);
}

void ShowObject(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void ShowButton(const engine::Handle<engine::ui::Button>& button, bool on) {
  if (engine::ui::Button* b = button.get()) b->gameObject().SetActive(on);
}

/// Icon (kept when the counter has none), tint, tag and counts of one player.
void FillPlayer(const IPlayerScoreCounter& counter, bool lost, const engine::Handle<engine::ui::Image>& icon,
                const engine::Handle<engine::ui::Text>& tag, const engine::Handle<engine::ui::Text>& information) {
  if (engine::ui::Image* image = icon.get()) {
    if (engine::SpritePtr sprite = counter.Icon()) image->sprite = std::move(sprite);
    image->SetColor(lost ? kLoserTint : engine::Color::white());
    // Runs after the sprite is set, since the height depends on it.
    UiHelpers::FitHeightToSprite(image);
  }
  SetText(tag, counter.Tag());
  SetText(information, PlayerResultText(counter));
}

GameMode Mode() { return GameMode::TwoJamber; }

// Open by its unlock flag or because no ads are left to watch, so a song that needs none is open
// without a stored flag.
bool SongOpen(const Song& song) {
  return ProgressPrefs::IsSongUnlocked(Mode(), song.id) ||
         result::AdsStillNeeded(song, ProgressPrefs::GetAdsWatchedForSong(Mode(), song.id),
                                GameConfig::adsToUnlockSong) == 0;
}

}  // namespace

std::string MatchResultTitle(const ITwoPlayerMatch& match) {
  switch (match.Result()) {
    case MatchResult::FirstPlayerWin: return "Win: " + match.First().Name();
    case MatchResult::SecondPlayerWin: return "Win: " + match.Second().Name();
    case MatchResult::Draw: break;
  }
  return "Draw";
}

std::string PlayerResultText(const IPlayerScoreCounter& c) {
  return fmt::format("Score: {}\nSick: {}\nGood: {}\nBad: {}\nShit: {}\nMiss: {}", c.Score(), c.Perfect(), c.Good(),
                     c.Cool(), c.Bad(), c.Miss());
}

void TwoJamberGameResultController::ShowResultAndPushActivity() {
  TwoJamberGameResult* panel = twoJamberGameResult.get();
  if (!panel) {
    engine::Log().error("TwoJamberGameResult: the scene has no result panel");
    return;
  }
  const DataTransaction* hand = DataTransaction::Instance();
  // The cast gives null both when nothing was handed over and when the object is another kind of
  // match view; either way the empty draw below stands in.
  std::shared_ptr<const ITwoPlayerMatch> match =
      hand ? std::dynamic_pointer_cast<const ITwoPlayerMatch>(hand->twoJamberGamePlay) : nullptr;
  if (!match) {
    engine::Log().warn("TwoJamberGameResult: no two-player match was handed over; an empty draw");
    match = std::make_shared<TwoPlayerMatch>(
        std::make_unique<PlayerScoreCounter>("Player 1", "P1", 0, 0, nullptr, 1.0f),
        std::make_unique<PlayerScoreCounter>("Player 2", "P2", 0, 0, nullptr, 1.0f));
  }
  panel->Show(std::move(match));
}

// Asks for an active panel as well, because revealed_ starts false and a panel not yet shown would
// otherwise count as being written.
bool TwoJamberGameResultController::IsResultBeingWritten() const {
  const TwoJamberGameResult* panel = twoJamberGameResult.get();
  return panel && panel->gameObject().activeInHierarchy() && !panel->isRevealed();
}

void TwoJamberGameResult::Sound(const std::string& name) {
  if (TwoJamberGameResultController* c = controller.get()) c->PlaySound(name);
}

// Takes shared ownership of the match, so it stays alive through the reveal. A null match leaves
// the panel as it was.
void TwoJamberGameResult::Show(std::shared_ptr<const ITwoPlayerMatch> match) {
  if (!match) return;
  match_ = std::move(match);
  revealed_ = false;
  engine::Debug().debug("FIRST PLAYER RESULT: {}", match_->First().ToString());
  engine::Debug().debug("SECOND PLAYER RESULT: {}", match_->Second().ToString());
  const LevelController* level = LevelController::ins.get();
  const SongPtr song = level ? level->GetCurrentSong() : nullptr;
  // Without a level controller or a current song there is nothing to unlock, so plain Replay is
  // offered.
  const bool open = !song || SongOpen(*song);
  ShowButton(btnReplay, open);
  ShowButton(btnUnlockAndReplay, !open);
  // Clears the stage for RevealRoutine, which turns these back on one by one.
  for (const auto* part : {&firstPlayerContainer, &secondPlayerContainer, &buttonContainer}) ShowObject(*part, false);
  if (engine::ui::Text* t = gameResult.get()) t->gameObject().SetActive(false);
  FaceOwners();
  gameObject().SetActive(true);
  if (match_->Result() != MatchResult::Draw) Sound("cheeringppl");
  StartRoutine(RevealRoutine());
}

void TwoJamberGameResult::FaceOwners() {
  const LevelController* level = LevelController::ins.get();
  if (!level || level->isSelectPlayer1) return;  // the first player is player 1: as built
  engine::GameObject* first = firstPlayerContainer.get();
  engine::GameObject* second = secondPlayerContainer.get();
  // facesSwapped_ limits the swap to once per panel; a second Show would otherwise put the blocks
  // back where they were. It is set after the null checks, so a call that found a block missing
  // does not use it up.
  if (!first || !second || facesSwapped_) return;
  facesSwapped_ = true;
  // The blocks trade places and turns: the layout places them by their anchored positions.
  engine::ui::RectTransform& a = engine::ui::RectOf(*first);
  engine::ui::RectTransform& b = engine::ui::RectOf(*second);
  const engine::Vec2 position = a.anchoredPosition();
  a.SetAnchoredPosition(b.anchoredPosition());
  b.SetAnchoredPosition(position);
  const engine::Vec3 euler = a.transform().localEulerAngles();
  a.transform().SetLocalEulerAngles(b.transform().localEulerAngles());
  b.transform().SetLocalEulerAngles(euler);
}

// With the default animTime of 0.5 s, the outcome stands at 0 s, the first block at 0.5 s, the
// second at 1 s and the buttons at 1.5 s. Each block is filled before it is shown, so its old
// contents never appear.
engine::Routine TwoJamberGameResult::RevealRoutine() {
  const engine::Seconds step{animTime};
  const MatchResult outcome = match_->Result();
  SetText(gameResult, MatchResultTitle(*match_));
  if (engine::ui::Text* t = gameResult.get()) t->gameObject().SetActive(true);
  Sound("clickText");
  co_await step;
  FillPlayer(match_->First(), outcome == MatchResult::SecondPlayerWin, firstPlayerIcon, txtFirstPlayerTag,
             firstPlayerGameInformation);
  ShowObject(firstPlayerContainer, true);
  Sound("clickText");
  co_await step;
  FillPlayer(match_->Second(), outcome == MatchResult::FirstPlayerWin, secondPlayerIcon, txtSecondPlayerTag,
             secondPlayerGameInformation);
  ShowObject(secondPlayerContainer, true);
  Sound("clickText");
  co_await step;
  ShowObject(buttonContainer, true);
  Sound("clickText");
  // Set last: from here the buttons act and IsResultBeingWritten turns false.
  revealed_ = true;
}

// The pressed flag goes up before the routine starts, so a second tap during the one-second hold
// does nothing.
void TwoJamberGameResult::OnClickBtnReplay() {
  TwoJamberGameResultController* c = controller.get();
  if (!revealed_ || !c || c->isReplayPress) return;
  c->isReplayPress = true;
  StartRoutine(ReplayRoutine());
}

// Loading starts first and the replay follows after the hold. The controller is looked up again
// after the wait, as it may have gone in the meantime.
engine::Routine TwoJamberGameResult::ReplayRoutine() {
  if (TwoJamberGameResultController* c = controller.get()) c->StartLoadNextLevel();
  co_await engine::Seconds{kReplayHoldSeconds};
  if (TwoJamberGameResultController* c = controller.get()) c->ReplayLevel();
}

// Does not raise isReplayPress itself, so when no ad is available the buttons remain usable and
// the player can try again.
void TwoJamberGameResult::OnClickBtnUnlockAndReplay() {
  TwoJamberGameResultController* c = controller.get();
  const LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetCurrentSong() : nullptr;
  if (!revealed_ || !c || c->isReplayPress || !song) return;
  // The ad may end after this panel is gone, so the callbacks hold a handle and check it instead
  // of using `this`. The song is captured too, so the ad counts for the song chosen at the press,
  // even if the current song changes.
  engine::Handle<TwoJamberGameResult> self = this;
  AdsManager::ShowRewardedAd(
      [self, song] {
        if (TwoJamberGameResult* panel = self.get()) panel->OnRewardedAdWatched(*song);
      },
      [self] {
        engine::Log().info("{}", kNoAdsLog);
        if (TwoJamberGameResult* panel = self.get())
          if (TwoJamberGameResultController* owner = panel->controller.get()) owner->Toast(result::kNoAdsToast);
      },
      nullptr, true);
}

// Stores the new ad count, and the unlock if the cost is reached, before looking at the
// controller, so the progress is kept even when no replay can follow.
void TwoJamberGameResult::OnRewardedAdWatched(const Song& song) {
  const int cost = result::AdCost(song, GameConfig::adsToUnlockSong);
  const result::AdWatched step = result::AfterRewardedAd(cost, ProgressPrefs::GetAdsWatchedForSong(Mode(), song.id));
  ProgressPrefs::SetAdsWatchedForSong(Mode(), song.id, step.watched);
  TwoJamberGameResultController* c = controller.get();
  if (step.unlock) {
    ProgressPrefs::SetSongUnlocked(Mode(), song.id, 1);
    GameStatic::setLastSongsUnlock(song.id);
    GameStatic::countTotalNumberSongUnlock();
    if (c) c->Toast(result::kUnlockSuccessToast);
  }
  SendDesignEvent("FreePlay:WatchAds:" + song.id);
  // A replay already under way is not started twice, though the ad has been counted above.
  if (!c || c->isReplayPress) return;
  c->isReplayPress = true;
  StartRoutine(ReplayRoutine());  // every watched ad grants one replay
}

}  // namespace game
