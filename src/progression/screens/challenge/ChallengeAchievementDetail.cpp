/*
 * Fills the goal popup and carries a press of Play through a chain of asynchronous steps to the
 * scene load. The chain runs from OnPlayButtonClicked through PlaySong, StartChallenge and
 * PrepareAndLoad to LoadChallengeScene, and starting_ stays true along it, which blocks a second
 * press and Hide. A step that cannot go on clears starting_, mostly through Refuse. Ad and network
 * callbacks hold a Handle to the popup and test it, since the popup may be gone when the answer
 * comes. The chosen mode is not kept here: the tabs write it to
 * LevelController::gameModeChallenge.
 */
#include "progression/screens/challenge/ChallengeAchievementDetail.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/SceneLoading.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"
#include "progression/achievements/filters/SongFaces.h"

namespace game {

namespace {

void Toast(const std::string& text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

void ShowObject(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

IChallengeEventTracker& Tracker() { return *AnalyticsTrackers::Instance().challengeEventTracker; }

}  // namespace

// A null challenge or goal returns before anything is touched, so the popup keeps its former goal
// and visibility. A missing song does not stop the filling: it only costs the face and Play.
void ChallengeAchievementDetail::Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal) {
  if (!challenge || !goal) return;
  challenge_ = std::move(challenge);
  goal_ = std::move(goal);
  const LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetSong(goal_->SongId()) : nullptr;
  if (!song) engine::Log().warn("Challenge detail: goal '{}' names no song of the catalogue ('{}'); Play is off", goal_->Id(),
                                goal_->SongId());
  if (engine::ui::Text* t = txtDescription.get()) t->SetText(goal_->Description());
  if (engine::ui::Text* t = txtTitle.get()) t->SetText(goal_->Title());
  ShowObject(adsIcon, goal_->IsPassedByAdInChallenge(challenge_->Id()));
  gameObject().SetActive(true);
  if (engine::ui::Image* face = imgIcon.get()) {
    face->sprite = song ? SongFaces::Of(*song) : nullptr;
    face->gameObject().SetActive(face->sprite != nullptr);
  }
  const std::vector<GameMode> modes = goal_->GameModes();
  const engine::Handle<TabHeader>* tabs[] = {&noteDownButton, &noteUpButton, &glimberButton, &shootingGameButton};
  // Tabs and kChallengeTabModes are matched by index, so both lists must keep the same order. A
  // goal with the modes FreePlayNoteUp and GlimberFreePlay shows tabs 1 and 2 and hides 0 and 3.
  for (std::size_t i = 0; i < std::size(tabs); ++i)
    if (TabHeader* tab = tabs[i]->get())
      tab->gameObject().SetActive(std::find(modes.begin(), modes.end(), kChallengeTabModes[i]) != modes.end());
  // The first listed mode is the preset, so Play pressed without touching a tab starts that mode
  // and not the one left by an earlier goal.
  SetChallengeMode(modes.front());
  for (std::size_t i = 0; i < std::size(tabs); ++i)
    if (TabHeader* tab = tabs[i]->get()) tab->setActive(kChallengeTabModes[i] == modes.front());
  const DifficultMode difficulty = goal_->DifficultMode();
  ShowObject(gameDificultModeEasy, difficulty == DifficultMode::easy);
  ShowObject(gameDificultModeNormal, difficulty == DifficultMode::normal);
  ShowObject(gameDificultModeHard, difficulty == DifficultMode::hard);
  // Written on each filling, in both directions, because the same popup serves one goal after
  // another and may have been disabled by the last.
  if (engine::ui::Button* play = playButton.get()) play->SetInteractable(song != nullptr);
  if (onShown) onShown(*this);
}

void ChallengeAchievementDetail::Hide() {
  if (starting_) return;  // the start owns the screen until it ends
  gameObject().SetActive(false);
}

bool ChallengeAchievementDetail::shown() const { return gameObject().activeSelf(); }

void ChallengeAchievementDetail::SetChallengeMode(GameMode mode) {
  if (LevelController* level = LevelController::ins.get()) level->gameModeChallenge = mode;
}

void ChallengeAchievementDetail::SelectNoteDownMode() { SetChallengeMode(GameMode::FreePlay); }
void ChallengeAchievementDetail::SelectNoteUpMode() { SetChallengeMode(GameMode::FreePlayNoteUp); }
void ChallengeAchievementDetail::SelectGlimberMode() { SetChallengeMode(GameMode::GlimberFreePlay); }
void ChallengeAchievementDetail::SelectShootingGameMode() { SetChallengeMode(GameMode::FreePlayShottingGame); }

void ChallengeAchievementDetail::OnPlayButtonClicked() {
  if (!challenge_ || !goal_) return;
  if (starting_) {
    engine::Log().info("Challenge detail: a start is under way; Play ignored");
    return;
  }
  // Play can also be reached by a direct call, so the disabled state is tested here too. An unset
  // playButton does not block the start.
  if (engine::ui::Button* play = playButton.get(); play && !play->interactable()) return;
  // Set after the early returns, so none of them leaves the popup locked, and before the ad or
  // network is asked, so a press during the wait is ignored.
  starting_ = true;
  if (!goal_->IsPassedByAdInChallenge(challenge_->Id())) {
    PlayChallenge();
    return;
  }
  engine::Handle<ChallengeAchievementDetail> self(this);
  // The callbacks stand for ad watched, no ad and ad skipped. Each one either goes on or clears
  // starting_. The overlay is not up yet, hence the false given to Refuse.
  AdsManager::ShowRewardedAd(
      [self] { if (ChallengeAchievementDetail* d = self.get()) d->PlayChallenge(); },
      [self] { if (ChallengeAchievementDetail* d = self.get()) d->Refuse(ModeSelectController::kNoAds, false); },
      [self] { if (ChallengeAchievementDetail* d = self.get()) d->starting_ = false; },  // skipped: nothing
      true);
  Tracker().OnWatchAdsToPlay(challenge_->Id(), goal_->Id());
}

void ChallengeAchievementDetail::PlayChallenge() { PlaySong(goal_); }

// Only the value 1 asks the network; with 0 or 2 the start goes straight on. The goal is captured
// by the answer's callback, so it stays alive until then.
void ChallengeAchievementDetail::PlaySong(const std::shared_ptr<ChallengeAchievement>& goal) {
  if (GameConfig::onlineCheckMode != 1) {
    StartChallenge(goal);
    return;
  }
  // Works on a copy, so the fallback fills only the local and checkNetwork itself stays empty.
  std::function<void(std::function<void(bool)>)> ask = checkNetwork;
  if (!ask)
    ask = [](std::function<void(bool)> answer) {
      NetworkConnectionStatus::CheckOrAnswerNo(std::move(answer), "Challenge detail");
    };
  engine::Handle<ChallengeAchievementDetail> self(this);
  ask([self, goal](bool connected) {
    ChallengeAchievementDetail* d = self.get();
    if (!d) return;
    if (connected) d->StartChallenge(goal);
    else d->Refuse(ModeSelectController::kNoNetwork, false);
  });
}

// Without a goal or level state the start ends with a log line and no toast; starting_ must be
// cleared here because Refuse is not called.
void ChallengeAchievementDetail::StartChallenge(const std::shared_ptr<ChallengeAchievement>& goal) {
  LevelController* level = LevelController::ins.get();
  if (!goal || !level) {
    engine::Log().error("Challenge detail: {}; the start is given up", goal ? "no level state" : "no goal");
    starting_ = false;
    return;
  }
  level->gameDifficultMode = goal->DifficultMode();
  level->isSwapCharacter = false;
  // The level state gets the general Challenge mode, while the mode to be played stays in
  // gameModeChallenge, set earlier by a tab or by Show.
  level->StartGame(GameMode::Challenge, goal->SongId(), false);
  if (AudioManager2* audio = AudioManager2::Instance()) {
    audio->StopBGM();
    audio->PlaySFX("confirmMenu", "", -1);
  }
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
  StartRoutine(PrepareAndLoad(goal->SongId()));
  // Reports the start, not a loaded scene: PrepareAndLoad can still refuse after this event.
  if (challenge_) Tracker().OnStartedChallenge(challenge_->Id(), goal->Id());
}

// songId is taken by value so that it lives in the coroutine's own frame; a reference could dangle
// once the routine is suspended.
engine::Routine ChallengeAchievementDetail::PrepareAndLoad(std::string songId) {
  const LevelController* level = LevelController::ins.get();
  SongPtr song = level ? level->GetSong(songId) : nullptr;
  // The pause comes before the checks, so a missing song is also refused only after one second
  // under the overlay.
  engine::Seconds wait{1.0};
  co_await wait;
  if (!song) {
    engine::Log().error("Challenge detail: song '{}' is not in the catalogue", songId);
    Refuse(SceneController::kLoadAssetFail, true);
    co_return;
  }
  if (!song->isIncludeInBuild) {
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    if (packs) co_await packs->CheckAndDownloadMap(song);
    // The awaited download hands back no result here, so IsLoaded decides whether the pack
    // arrived. A missing AssetDeliveryDownload counts as a failure too.
    if (!packs || !packs->IsLoaded(*song)) {
      engine::Log().warn("Challenge detail: the pack of '{}' is not on the device", songId);
      Refuse(SceneController::kLoadAssetFail, true);
      co_return;
    }
  }
  const bool passedByAd = challenge_ && goal_ && goal_->IsPassedByAdInChallenge(challenge_->Id());
  // With playsBeforeSceneInterstitial at 3, play counts 0, 1 and 2 load directly and 3 is the
  // first to go through the ad.
  if (ProgressPrefs::GetGamePlayCount() < GameConfig::playsBeforeSceneInterstitial || passedByAd) {
    LoadChallengeScene();
    co_return;
  }
  engine::Handle<ChallengeAchievementDetail> self(this);
  // When no ad was shown the first callback loads the scene; when one was shown it does nothing
  // and leaves the load to the second.
  AdsManager::ShowAdsAndLoading(
      false, [self](bool shown) { if (ChallengeAchievementDetail* d = self.get(); d && !shown) d->LoadChallengeScene(); },
      [self] { if (ChallengeAchievementDetail* d = self.get()) d->LoadChallengeScene(); });
}

// On success starting_ stays true, so Play and Hide remain blocked until the scene changes.
void ChallengeAchievementDetail::LoadChallengeScene() {
  LevelController* level = LevelController::ins.get();
  if (!level || !challenge_ || !goal_) {
    engine::Log().error("Challenge detail: nothing to load");
    Refuse(SceneController::kLoadAssetFail, true);
    return;
  }
  auto op = engine::Engine::Get().scenes().LoadSceneAsync(level->GetSceneGameChallengeName());  // unknown: logged
  if (!op) {
    Refuse(SceneController::kLoadAssetFail, true);
    return;
  }
  // Placed after the test of op, so a refused load leaves the former playing goal in place.
  challenge_->SetPlaying(goal_);
  op->allowSceneActivation = true;
}

// The popup stays open and usable: with starting_ cleared, Play can be pressed again and Hide
// works. hideOverlay is true only for refusals after StartChallenge, which puts the overlay up.
void ChallengeAchievementDetail::Refuse(const std::string& toast, bool hideOverlay) {
  starting_ = false;
  if (hideOverlay)
    if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
  Toast(toast);
}

}  // namespace game
