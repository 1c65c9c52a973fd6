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
// operations; Keys() is each cell's row of keys (whose unlock and ad counts, which
// favourite, which best score, the test-mode shortcut, the watched-ad event), and the
// unlock-by-ads counting itself is the shared policy of SongUnlockPolicy.h. Main thread only.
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
#include "menus/freeplay/SongUnlockPolicy.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {
struct CharacterData;
class HighScore;
class SelectGameNoteDirection;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;
}  // namespace game

namespace game::freeplay {

/// The keys a cell reads and writes, one row per kind of cell.
struct SongCellKeys {
  /// Whose unlock flag and ad count.
  SongKey unlock;
  /// The mode the favourite button toggles.
  GameMode favorite = GameMode::FreePlay;
  /// The best-score label: hidden when false, else (bestScoreMode, bestScorePrefix + id).
  bool showBestScore = true;
  GameMode bestScoreMode = GameMode::FreePlay;
  std::string bestScorePrefix;
  /// In test builds the ad is counted at once, without one shown; the last needed ad then
  /// reloads the list instead of playing. False: test builds ask for the ad too.
  bool testModeCountsAtOnce = true;
  /// The design event of a watched ad: this + song id.
  std::string watchAdsEvent = "FreePlay:WatchAds:";
};

class SongUI : public engine::ui::CellView {
 public:
  static constexpr const char* kNoAdsLog = "No ads avaiable now";
  static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
  static constexpr const char* kUnlockedToast = "Unlock song success!";
  static constexpr const char* kNoNetworkToast = "Network is not available, please try again later!";
  static constexpr const char* kGuildText = "Difficult";
  /// The mode whose keys the free-play cell reads and writes; the free-play list reads the
  /// same (its gameMode is FreePlay).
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

  /// This cell's keys (the free-play cell: FreePlay throughout).
  virtual SongCellKeys Keys() const { return SongCellKeys{}; }
  /// The tested character of a character-test cell, handed over before SetInfo; other cells
  /// ignore it.
  virtual void SetCurrentCharacter(const CharacterData&) {}

  // Virtual operations, in slot order.
  /// Flips the favourite flag of (mode, songID) and shows it on favoriteStar.
  virtual void ToggleFavorite(GameMode mode);
  /// Whether the overlay goes once a fetched pack's song has started (no: the scene change
  /// ends it).
  virtual bool HideLoadingAfterStart() { return false; }
  /// The favourite button: ToggleFavorite for the cell's favourite mode.
  virtual void toggleLikeSong() { ToggleFavorite(Keys().favorite); }
  /// Enters the song in the mode PlaySelectedSong chose, through the scene controller.
  virtual void LoadGameScene();
  virtual void SetInfo(const std::string& indexText, SongPtr s, int stars, int adsRemaining, bool liked, bool unlocked,
                       int totalAds);
  /// Writes the choices into the level state and starts the song.
  virtual void PlaySelectedSong();
  /// One rewarded ad towards unlocking the song (counted at once in test mode when the
  /// cell's keys say so). A failed request logs, hides the overlay, toasts and counts nothing.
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
  /// A watched unlock ad: counted under the cell's keys, the song unlocked (with the toast)
  /// once none remain, then one play (PlaySongIfKnown) and the cell's watched-ad event.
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
  /// The base SetInfo with the lock data of the cell's own keys (what a mode's cell shows,
  /// whatever its list computed).
  void SetInfoForKeys(const std::string& indexText, SongPtr s, int stars, bool liked);
  GameMode playMode_ = GameMode::FreePlay;

 private:
  engine::Routine EnsureSongAssetsRoutine(void (SongUI::*callback)());
  void ShowStars(int stars);
};

}  // namespace game::freeplay
