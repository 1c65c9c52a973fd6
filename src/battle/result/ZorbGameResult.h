// The result panel: writes the result text line by line (song, score and high score, the
// rating counts with accuracy, the top percent), shows the outcome word and the buttons that
// fit the mode, and unlocks the current or the next song by rewarded ads. Opened without a
// hand-over it shows an empty record with Home only. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "battle/result/ResultCast.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "frame/views/Song.h"

namespace engine::ui {
class Image;
class Text;
}

namespace game {

class BannerAds;
class GameResultSceneController;

class ZorbGameResult : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> txtResult{};
  engine::Handle<engine::ui::Text> gameResultText{};
  engine::Handle<engine::ui::Text> txtNumAdsRemainCurrentSong{};
  engine::Handle<engine::ui::Text> txtNumAdsRemainNextSong{};
  engine::Handle<engine::GameObject> btnHome{}, btnNext{}, btnUnlockAndNext{}, btnReplay{}, btnUnlockAndReplay{};
  engine::Handle<GameResultSceneController> controller{};
  /// The house banner slot of the panel; Start gives it `bannerId` and shows it.
  engine::Handle<BannerAds> banner{};
  /// The cross-promotion banner's id: "result-" + the singer of the week's first song.
  std::string bannerId;
  /// The text routine has finished once.
  bool isResultShown = false;
  /// The pictures of the two portraits: the player's character and the opponent.
  engine::Handle<engine::ui::Image> heroFace{}, opponentFace{};

  /// Banner id and banner, the store review (once per visit, not for the tutorial's week),
  /// app-open time, buttons, the story leaderboard post (as the game-over panel makes it),
  /// then the result text.
  void Start() override;
  /// Starts the result text again after the panel was hidden before it finished.
  void OnEnable() override;

  /// The buttons that fit the mode and the outcome (a mode's panel adds its own rule).
  virtual void UpdateResultButtons();
  /// The result text line by line, one second apart; then isResultShown.
  virtual engine::Routine ShowResultTextRoutine();

  /// Both portraits wear the current cast's faces for `win` (a panel whose verdict is not the
  /// song's outcome dresses them again); a face without a picture is hidden.
  void DressPortraits(bool win);
  /// The cast the portraits wear since the last DressPortraits.
  const result::ResultCast& dressedCast() const { return dressed_; }

  /// Whether the buttons act yet (always here; a mode's panel may wait for its reveal).
  virtual bool ButtonsReady() const { return true; }

  void OnClickBtnHome();
  /// Once per scene: the controller's held load, 1 s, then the controller's replay.
  void OnClickBtnReplay();
  /// Virtual: a mode's panel may lead elsewhere.
  virtual void OnClickBtnNext();
  void OnClickBtnUnlockAndReplay();
  virtual void OnClickBtnUnlockAndNext();

  /// A rewarded ad was watched for `song`: one more counted, unlocked at its cost (toast),
  /// the design event, then the replay (current song) or the next song.
  void OnRewardedAdWatched(const Song& song, bool isNext);
  /// No rewarded ad: the toast, nothing else.
  void OnRewardedAdFailed();

 private:
  engine::Routine ReplayRoutine();
  void UnlockByAd(SongPtr song, bool isNext);
  bool started_ = false;
  engine::RoutineHandle textRoutine_{};
  result::ResultCast dressed_;
};

}  // namespace game
