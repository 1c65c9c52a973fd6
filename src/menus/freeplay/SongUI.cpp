/*
 * Fills a song cell from a song and its lock data, and turns taps into a play or a rewarded ad. A
 * play goes through PlaySongIfKnown (song and network gate), PlaySelectedSong (the player's
 * choices written to the level state) and LoadGameScene (the scene controller's entry). An unlock
 * goes through EnsureSongAssetsRoutine and _viewAdsToUnlock to the ad count, then usually joins
 * the play path. These steps share song, songID and totalNumAdsToUnlock, so SetInfo has to run
 * before the buttons mean anything.
 */
#include "menus/freeplay/SongUI.h"

#include <algorithm>
#include <string>

#include "battle/skins/SelectGameNoteDirection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioManager2.h"
#include "frame/config/GameConfig.h"
#include "frame/loading/SceneLoading.h"
#include "frame/net/NetworkConnectionStatus.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/scenes/SceneController.h"
#include "frame/screens/SelectMode.h"
#include "frame/screens/SmallWidgets.h"
#include "frame/state/GameStatic.h"
#include "frame/ui/layout/OneLineText.h"
#include "frame/ui/popups/ToastManager.h"
#include "frame/ui/tabs/TabHeader.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/AssetDelivery.h"
#include "frame/views/LevelController.h"
#include "frame/views/Story.h"
#include "frame/views/characters/Pickers.h"
#include "menus/freeplay/SongDiscAvatar.h"

namespace game::freeplay {
namespace {

/// Through the label's one-line fitter when it has one (it owns the shown text then).
void SetLabel(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
  engine::ui::Text* t = label.get();
  if (!t) return;
  if (auto* fit = t->gameObject().GetComponent<OneLineText>())
    fit->SetText(text);
  else
    t->SetText(text);
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void Toast(const std::string& text) {
  if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

void ShowOverlay() {
  if (SceneLoading* overlay = SceneLoading::Instance()) overlay->StartLoading();
}

void HideOverlay() {
  if (SceneLoading* overlay = SceneLoading::Existing()) overlay->EndLoading();
}

}  // namespace

// The stars come from the stored value here, not from what SetInfo was last given, so a cell shown
// again picks up a newer result.
void SongUI::OnEnable() { ShowStars(GameStatic::getHighScoreStar(songID)); }

// Star i is on while i < stars: with three objects and stars = 2, objects 0 and 1 show and 2 is
// hidden. Each object is written on every call, so a recycled cell keeps no star of its previous
// song.
void SongUI::ShowStars(int stars) {
  for (std::size_t i = 0; i < Stars.size(); ++i) Show(Stars[i], static_cast<int>(i) < stars);
}

// Flips the stored flag rather than the star's look, so the result is right even when the star is
// missing or out of date.
void SongUI::ToggleFavorite(GameMode mode) {
  const bool liked = !ProgressPrefs::IsFavoriteSong(mode, songID);
  ProgressPrefs::SetFavoriteSong(mode, songID, liked ? 1 : 0);
  if (TabHeader* star = favoriteStar.get()) star->setActive(liked);
}

// A null song clears the labels and the id. Stars, lock state and ad total are left alone; SetInfo
// is the full refresh.
void SongUI::updateInfo(SongPtr s) {
  // `s` is moved from here on, so the lines below read the member.
  song = std::move(s);
  songID = song ? song->id : std::string();
  SetLabel(songNameTxt, song ? song->songName : std::string());
  SetLabel(singerTxt, song ? song->singer : std::string());
  if (engine::ui::Image* picture = avatar.get())
    if (SongDiscAvatar* discs = SongDiscAvatar::ins.get()) picture->sprite = discs->getAvatar(songID);
}

// The vote count takes the rank's place: one label is switched on and the other off.
void SongUI::SetVoteNumber(int n) {
  if (engine::ui::Text* votes = numVoteTxt.get()) {
    votes->gameObject().SetActive(true);
    votes->SetText(std::to_string(n) + " Yêu cầu");
  }
  if (engine::ui::Text* rank = rankText.get()) rank->gameObject().SetActive(false);
}

// Sets songID but not `song`, and the play gate refuses a cell without a song; a playable cell
// needs the SongPtr form.
void SongUI::SetInfo(const std::string& indexText, const std::string& name, const std::string& singer, int stars,
                     const std::string& id, int adsRemaining, bool liked, bool unlocked, int totalAds) {
  songID = id;
  SetLabel(indexTxt, indexText);
  SetLabel(songNameTxt, name);
  SetLabel(singerTxt, singer);
  ShowStars(stars);
  if (TabHeader* star = favoriteStar.get()) star->setActive(liked);
  SetUnlockState(unlocked, adsRemaining);
  totalNumAdsToUnlock = totalAds;
}

void SongUI::SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
                     int totalAds) {
  song = std::move(s);
  // With a null song the cell can no longer be played, while its labels and songID stay as they
  // were.
  if (!song) return;
  if (dressSong) dressSong(*song, indexText);
  // A song without a name shows its id. The string arguments select the plain-values overload,
  // which also sets the songID used below.
  SetInfo(indexText, song->songName.empty() ? song->id : song->songName, song->singer, stars, song->id, adsRemaining,
          liked, unlocked, totalAds);
  if (engine::ui::Image* picture = avatar.get())
    if (SongDiscAvatar* discs = SongDiscAvatar::ins.get()) picture->sprite = discs->getAvatar(songID);
  if (HighScore* best = highScore.get()) {
    const SongCellKeys keys = Keys();
    // The refresh comes before the hide so that the hide has the last word for a locked song.
    if (keys.showBestScore) best->RefreshInfo(keys.bestScoreMode, keys.bestScorePrefix + songID);
    if (!keys.showBestScore || !unlocked) best->gameObject().SetActive(false);
  }
  InitSide();
  if (SelectGameNoteDirection* direction = selectGameNoteDirection.get()) {
    // A recycled cell starts every song on the usual direction.
    direction->gameObject().SetActive(true);
    direction->SelectGameNoteDown();
    direction->Init(song);
  }
}

void SongUI::SetInfoForKeys(const std::string& indexText, SongPtr s, int stars, bool liked) {
  // The lock is read before `s` is moved away in the next statement. A null song gets the default
  // lock, and SetInfo then returns early.
  const SongLock lock = s ? LockOf(*s, Keys().unlock) : SongLock{};
  // The qualified name bypasses virtual dispatch: an override of SetInfo can call this helper
  // without ending up in itself again.
  SongUI::SetInfo(indexText, std::move(s), stars, lock.remaining, liked, lock.unlocked, lock.totalAds);
}

void SongUI::SetUnlockState(bool unlocked, int remaining) {
  // The count is written only while locked, since the unlock button that goes with it is hidden
  // otherwise.
  if (!unlocked)
    if (engine::ui::Text* count = numAdsRemainText.get()) count->SetText("x" + std::to_string(std::max(0, remaining)));
  Show(unlockGroup, unlocked);
  if (TabHeader* star = favoriteStar.get()) star->gameObject().SetActive(unlocked);
  Show(unlockButton, !unlocked);
  Show(iconLock, !unlocked);
  // Index 0 is the locked colour and 1 the unlocked one; a list with fewer than two entries leaves
  // the background as it is.
  if (engine::ui::Image* background = mainBackground.get())
    if (backgroundColor.size() >= 2) background->SetColor(backgroundColor[unlocked ? 1 : 0]);
  if (engine::ui::Image* header = tabHeader.get()) header->gameObject().SetActive(unlocked);
  if (engine::GameObject* guide = guildText.get())
    if (auto* text = guide->GetComponentInChildren<engine::ui::Text>()) text->SetText(kGuildText);
}

// A hidden direction control counts as no choice, so an "up" left on it from before still gives
// FreePlay.
GameMode SongUI::PlayMode() const {
  const SelectGameNoteDirection* direction = selectGameNoteDirection.get();
  if (!direction || !direction->gameObject().activeSelf() || direction->noteDirection != GameNoteDirection::DOWN_TO_UP)
    return GameMode::FreePlay;
  return GameMode::FreePlayNoteUp;
}

void SongUI::PlaySongIfKnown() {
  if (!song) {
    engine::Log().error("Song :: {} undefined!!!", songID);
    return;
  }
  // Any value but 1 skips the network check and plays at once.
  if (GameConfig::onlineCheckMode != 1) {
    PlaySelectedSong();
    return;
  }
  NetworkConnectionStatus* network = NetworkConnectionStatus::ins.get();
  if (!network) {
    engine::Log().warn("Song list: no network check on this screen; the network counts as unreachable");
    Toast(kNoNetworkToast);
    return;
  }
  // The answer may come after the cell is destroyed, so the callback holds a handle and looks the
  // cell up again instead of keeping `this`.
  engine::Handle<SongUI> self(this);
  network->checkNetwork([self](bool reachable) {
    SongUI* cell = self.get();
    if (!cell) return;
    if (reachable)
      cell->PlaySelectedSong();
    else
      Toast(kNoNetworkToast);
  });
}

void SongUI::PlaySelectedSong() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) {
    engine::Log().error("Song list: cannot start '{}' ({})", songID, !scene ? "no scene controller" : "no level state");
    return;
  }
  if (scene->isChangingScene) return;  // one entry at a time: a second tap while it starts
  // Without a difficulty control the level state keeps the difficulty it already has.
  if (const SelectMode* difficulty = selectMode.get()) level->gameDifficultMode = difficulty->currentDifficultMode;
  level->isSwapCharacter = isSwapCharacterChosen();
  // Stored before LoadGameScene, which takes no arguments and reads the mode from this field.
  playMode_ = PlayMode();
  if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
  LoadGameScene();
  SendDesignEvent("FreePlay:PlaySong:" + songID);
}

void SongUI::LoadGameScene() {
  SceneController* scene = SceneController::ins.get();
  LevelController* level = LevelController::ins.get();
  if (!scene || !level || !song) return;
  // The entry loads the game scene of the level state's mode, so the mode goes first (the
  // note-up mode has its own scene). It plays "confirmMenu", shows the overlay (with the
  // pack's percent when it is fetched), asks for the interstitial from the configured launch
  // on and loads the scene; a failed pack reloads this screen, which sets its mode again.
  level->SetGameMode(playMode_);
  scene->EnterGame(song, playMode_, level->gameDifficultMode, false, true);
}

// The member pointer names a virtual method, so the call through it still reaches a derived cell's
// override.
void SongUI::viewAdsToUnlock() { StartRoutine(EnsureSongAssetsRoutine(&SongUI::_viewAdsToUnlock)); }

// Runs `callback` once the song's pack is there. A song included in the build, or no song at all,
// runs it straight away without the overlay.
engine::Routine SongUI::EnsureSongAssetsRoutine(void (SongUI::*callback)()) {
  if (!song || song->isIncludeInBuild) {
    (this->*callback)();
    co_return;
  }
  ShowOverlay();
  // Kept for comparison after the wait: the list may give this cell another song while the pack
  // downloads.
  const SongPtr wanted = song;
  AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
  if (packs) co_await packs->CheckAndDownloadMap(wanted);
  // The awaited call hands back no result, so IsLoaded decides whether it worked. A cell that
  // changed songs meanwhile takes the same failure path, which keeps the ad from being counted for
  // the wrong song.
  if (!packs || !packs->IsLoaded(*wanted) || song != wanted) {
    Toast(SceneController::kLoadAssetFail);
    HideOverlay();
    co_return;
  }
  (this->*callback)();
  // By default the overlay stays up past this point: the scene change ends it, or the failed-ad
  // callback does.
  if (HideLoadingAfterStart()) HideOverlay();
}

void SongUI::_viewAdsToUnlock() {
  const SongCellKeys keys = Keys();
  // The shortcut needs both the test build and the cell's consent; either one missing means a real
  // ad request.
  if (!GameConfig::testMode || !keys.testModeCountsAtOnce) {
    engine::Handle<SongUI> self(this);
    // The success callback needs the cell and checks that it still exists. The failure callback
    // touches only the overlay and the toast, so it works without one.
    AdsManager::ShowRewardedAd(
        [self] {
          if (SongUI* cell = self.get()) cell->OnUnlockAdWatched();
        },
        [] {
          engine::Log().info("{}", kNoAdsLog);
          HideOverlay();
          Toast(kNoAdsToast);
        },
        nullptr, true);
    return;
  }
  // Test builds count the ad without showing one, toasting or reporting it.
  const int remaining = CountWatchedAd(keys.unlock, songID, totalNumAdsToUnlock, song && song->unlock);
  // With a total of 3 and none watched, this ad leaves 2: the cell stays locked with "x2" and the
  // song still plays once.
  if (remaining > 0) {
    SetUnlockState(false, remaining);
    PlaySongIfKnown();
    return;
  }
  SetUnlockState(true, 0);
  // The last ad changes what the list should show, so the current tab is loaded again instead of
  // starting the song.
  if (const GameStatic* global = GameStatic::ins.get())
    if (game::ListSongController* list = global->listSongController.get()) list->loadListSong(list->currentTab, true);
}

void SongUI::OnUnlockAdWatched() {
  const SongCellKeys keys = Keys();
  // A remote cost lowered below what was watched leaves 0, never a negative count: that ad
  // unlocks, as it does for a song the catalogue opens (shown with none remaining).
  const int remaining = CountWatchedAd(keys.unlock, songID, totalNumAdsToUnlock, song && song->unlock);
  // With a total of 2 and one ad watched before, 0 remain: the cell opens, the toast shows and the
  // song starts. With a total of 3 it would stay locked at "x1" and start all the same.
  SetUnlockState(remaining == 0, remaining);
  if (remaining == 0) Toast(kUnlockedToast);
  PlaySongIfKnown();
  SendDesignEvent(keys.watchAdsEvent + songID);
}

void SongUI::InitSide() {
  if (SwapCharacterSelect* side = swapCharacterSelect.get()) side->Init(song);
}

// A cell without a side control counts as not swapped.
bool SongUI::isSwapCharacterChosen() const {
  const SwapCharacterSelect* side = swapCharacterSelect.get();
  return side && side->isSwapCharacter;
}

}  // namespace game::freeplay
