// TwoJamberGameController: the lane battle for two people on one screen, the controller of
// the scene "GameTwoJamber". The screen is split at world y = 0 (TwoJamberSides.h): the bottom
// half's notes fall to the line at -"TFLINEPY" in the battle's own container, the top half's
// rise to the line at +"TFLINEPY" in `boxsContainer2`. Nothing is played automatically:
// every note of both parts is hit by hand (TwoJamberTouch), each hit and miss is scored for
// the note's owner in `match`, health never moves (TwoJamberHealthBar) and every song ends on
// "TwoJamberGameResult".
//
// The battle's state machine, feed, loading and end sequence are the base's; this class only
// overrides its steps:
//   halves      GetDefaultBoxPos, GetBoxsContainer, GetPerfectArea by side (true: top)
//   geometry    ApplySpeedSettings, MoveBoxes, SyncBoxesWithMusicTime, ResetGameData,
//               onSizeChange, OnTapAreaChanged
//   lines       isTriggerPerfect, isTriggerExitBottom1, IsBoxPassTouchArea mirrored for the
//               top half (modes/variants/common/UpwardNoteTests.h); the camera focus rule
//   scoring     HandleTouchSuccessNote, HandleMissNote, MissPressButton for the owner
//   set-up      OnGameReady (after the base load routine): the match, then chart events
//               stop reacting to hits and misses
//   end         LeaveAfterEnding (no interstitial), GoToWinResult, GoToResultScreen
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/controller/GameController.h"
#include "modes/variants/twoplayer/scoring/TwoPlayerMatch.h"

namespace game {

class TwoJamberGameController : public GameController {
 public:
  // Fields of the scene ---------------------------------------------------------------------
  /// The spawn anchors of the top half's lanes.
  std::vector<engine::Handle<engine::GameObject>> defaulBoxPos2;
  /// The top half's note container.
  engine::Handle<engine::GameObject> boxsContainer2{};
  /// The top half's exit line.
  engine::Handle<engine::GameObject> bottom2Transform{};
  /// The mask over the top half: top notes show inside it, bottom notes outside.
  engine::Handle<engine::GameObject> spriteMask{};
  /// The match of the running song; none until the load routine has finished.
  std::shared_ptr<TwoPlayerMatch> match;

  /// The base's, then the touch handling of both halves (TwoJamberTouch) on this object unless
  /// it has touch handling already.
  void Awake() override;
  /// The level state's choice: player 1 (bottom) plays the chart's player part.
  static bool IsSelectPlayer1();

  // Halves ------------------------------------------------------------------------------------
  const std::vector<engine::Handle<engine::GameObject>>& GetDefaultBoxPos(bool top) override;
  engine::Transform* GetBoxsContainer(bool top) override;
  engine::Transform* GetPerfectArea(bool top) override;
  bool IsOpNoteSameWithPlayer() const override { return true; }

  // Geometry ----------------------------------------------------------------------------------
  void ApplySpeedSettings() override;
  void MoveBoxes() override;
  void SyncBoxesWithMusicTime() override;
  void ResetGameData(bool releasePools) override;
  void onSizeChange(float oldSize, float newSize) override;
  void OnTapAreaChanged() override;

  // Lines ---------------------------------------------------------------------------------------
  bool isTriggerPerfect(BoxBase& box) override;
  bool isTriggerExitBottom1(BoxBase& box) override;
  bool IsBoxPassTouchArea(BoxBase& box) override;
  void OnBoxTriggerPrefectLine(BoxBase& box) override;
  /// A note of `top`'s half, untouched, whose touch window has passed (logged with its name).
  bool HasMissedBoxOnSide(bool top);

  // Scoring and feedback ------------------------------------------------------------------------
  void HandleTouchSuccessNote(BoxBase& box) override;
  void HandleMissNote(BoxBase& box) override;
  void MissPressButton(int lane, bool top) override;
  void TruePressButton(bool isOpponent) override;
  /// The rating text of `top`'s half (turned for the person at the top) with that player's combo.
  void PlayBoxTouchedEffectTextByState(BonusState rating, bool top, int combo);
  /// The health bar shows the match (nothing before it exists).
  void RefreshHealthBar();
  void PlayTouchAnim(int lane, bool top) override;
  void PlayTouchAnimMiss(int lane, bool top) override;
  void StartLoopTouchAnim(int lane, bool top) override;
  void StopLoopTouchAnime(int lane, bool top) override;
  void AutoPlayLines(std::vector<AutoPlayLine>& out) override;
  /// The base's, then a top-half note's head is turned 180 degrees (it reads right for the
  /// person opposite, as the top line does).
  void NoteEntersPlay(BoxBase& note) override;

  // Loading, start, end -------------------------------------------------------------------------
  void OnGameReady() override;
  void OnIntroFinished() override;
  void ResumeGame() override;
  void LoadCustomHealthBar(MapData& /*map*/) override {}
  void LoadCustomTimeBar(MapData& /*map*/) override {}
  std::shared_ptr<PlaySession> CreatePlaySession(const std::string& songId, int week, const std::string& weekId,
                                                 DifficultMode difficulty) override;
  void TrackSongStart() override;
  void TrackSongComplete() override;
  void TrackSongFail() override;
  /// The result at once: no interstitial after a two-player song.
  void LeaveAfterEnding() override;
  void GoToWinResult() override;
  void GoToResultScreen(GameResultType result) override;
  /// The hand-over's counts stay as they are: the result screen reads the match.
  void FillResultData(GameResultType /*result*/) override {}
  engine::Routine GoToHomeCor() override;
  /// The same song again.
  void OnReplayButtonClicked();
  /// Both counters, for the battle report.
  std::string ReportDetails() const override;

 private:
  /// Builds the counters and the match from the loaded chart.
  void SetUpMatch();
  std::string SongKey() const;
  /// The character of a counter's part: the map's player for the first, opponent for the second.
  Character* OwnerCharacter(bool first) const;
  /// Scene-clock time of the last focus change and its side (true: the opponent part).
  float lastFocusTime_ = 0;
  bool focusOnOpponent_ = false;
  bool focusedOnce_ = false;
};

}  // namespace game
