// SongUI: one song cell of a song list. It shows the song's number, name, singer, stars,
// favourite mark, best score and lock state, and carries the player's choices for the song:
// the difficulty (SelectMode), the side (SwapCharacterSelect) and the note direction
// (SelectGameNoteDirection, with its up direction unlocked by an ad). Its buttons start the
// song, unlock it with rewarded ads (every watched ad also starts one play) and toggle the
// favourite mark.
//
// Starting goes through the scene controller's song entry (SceneController::EnterGame): it
// fetches a song's pack behind the percent overlay, shows the interstitial from the
// configured launch on, and takes one entry at a time, so a second tap while a song starts
// does nothing. The list view recycles cells: a cell keeps nothing beyond what SetInfo
// writes. The cells of the other modes' lists derive from it and override its virtual
// operations. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/RecyclingListView.h"
#include "frame/views/GameModes.h"
#include "frame/views/Song.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
class HighScore;
class SelectGameNoteDirection;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;
}  // namespace game

namespace game::freeplay {

class SongUI : public engine::ui::CellView {
 public:
  static constexpr const char* kNoAdsLog = "No ads avaiable now";
  static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
  static constexpr const char* kUnlockedToast = "Unlock song success!";
  static constexpr const char* kNoNetworkToast = "Network is not available, please try again later!";
  static constexpr const char* kGuildText = "Difficult";
  /// The mode whose keys the ad unlock and the favourite toggle write; the free-play list
  /// reads the same (its gameMode is FreePlay).
  static constexpr GameMode kKeyMode = GameMode::FreePlay;

  engine::Handle<engine::ui::Text> indexTxt, songNameTxt, singerTxt, numVoteTxt, rankText, numAdsRemainText;
  std::vector<engine::Handle<engine::GameObject>> Stars;
  engine::Handle<engine::GameObject> guildText;
  engine::Handle<engine::GameObject> unlockGroup, unlockButton, iconLock;
  engine::Handle<TabHeader> favoriteStar;
  engine::Handle<engine::ui::Image> mainBackground, tabHeader, avatar;
  engine::Handle<HighScore> highScore;
  /// Locked, unlocked.
  std::vector<engine::Color> backgroundColor{{0.62f, 0.58f, 0.70f, 1}, {1, 1, 1, 1}};

  std::string songID;
  SongPtr song;
  int totalNumAdsToUnlock = 0;

  /// Dresses the cell's own look for a song before SetInfo fills the fields above (the kit
  /// row's length and download badge); optional.
  std::function<void(const Song& song, const std::string& indexText)> dressSong;

  engine::Handle<SelectMode> selectMode;
  engine::Handle<SwapCharacterSelect> swapCharacterSelect;
  engine::Handle<SelectGameNoteDirection> selectGameNoteDirection;

  // Virtual operations, in slot order.
  /// Flips the favourite flag of (mode, songID) and shows it on favoriteStar.
  virtual void ToggleFavorite(GameMode mode);
  /// Whether the overlay goes once a fetched pack's song has started (no: the scene change
  /// ends it).
  virtual bool HideLoadingAfterStart() { return false; }
  /// The favourite button: ToggleFavorite for FreePlay.
  virtual void toggleLikeSong() { ToggleFavorite(kKeyMode); }
  /// Enters the song in the mode PlaySelectedSong chose, through the scene controller.
  virtual void LoadGameScene();
  virtual void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
                       int totalAds);
  /// Writes the choices into the level state and starts the song.
  virtual void PlaySelectedSong();
  /// One rewarded ad towards unlocking the song (counted at once in test mode).
  virtual void _viewAdsToUnlock();

  // Plain operations.
  /// The play button.
  void Play() { PlaySongIfKnown(); }
  /// The unlock button: the song's pack first, then an ad.
  void viewAdsToUnlock();
  /// The play gate: the network check when "onlineCheckMode" is 1, then PlaySelectedSong;
  /// without a song, an error and nothing.
  void PlaySongIfKnown();
  /// The song, its name, singer and disc picture.
  void updateInfo(SongPtr s);
  void SetVoteNumber(int n);
  /// The plain-values form: the steps of SetInfo up to the ad total.
  void SetInfo(const std::string& indexText, const std::string& name, const std::string& singer, int stars,
               const std::string& id, int adsRemaining, bool liked, bool unlocked, int totalAds);
  void SetUnlockState(bool unlocked, int remaining);
  /// A watched unlock ad: counted, the song unlocked once none remain, then one play.
  void OnUnlockAdWatched();
  void ShowLeaderBoard() {}
  void DownloadSong() {}
  /// Stars shown for the stored stars of songID.
  void OnEnable() override;

  /// The mode the song starts in for the chosen direction: FreePlayNoteUp for "up" on a song
  /// that shows the choice, else FreePlay.
  GameMode PlayMode() const;
  /// The chosen side: the second character when true.
  bool isSwapCharacterChosen() const;

 protected:
  /// Shows the side choice for the song.
  void InitSide();
  GameMode playMode_ = GameMode::FreePlay;

 private:
  engine::Routine EnsureSongAssetsRoutine(void (SongUI::*callback)());
  void ShowStars(int stars);
  /// Unlock flag, last-unlocked list and the unlock count.
  void StoreUnlocked();
};

}  // namespace game::freeplay
