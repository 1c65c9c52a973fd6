// ChallengePlayProtocol: the challenge steps a challenge game controller adds to its mode's
// controller; ChallengePlay<Mode> (ChallengePlay.h) owns one and calls it from the mode's
// slots, for the lane battle and the note-up, ball and shooting modes alike:
//   PushProgress     after each rated touch, score change, wrong press and miss: the record
//                    filled and a copy pushed as a PlayProgressActivity (a handler reads the
//                    values of its push); a few records are kept and filled again once
//                    nothing holds them any more
//   OnGameOver       the lost song: a SongFailedActivity pushed and a SongClearedActivity of
//                    the failed record kept (not pushed) in DataTransaction for the result
//   Handle           a broken goal pauses the game and ends it CHALLENGE_BROKEN; the cleared
//                    song ends it WIN (LOSE for a failed record); activities of another play
//                    are ignored
//   Finish           the controller's FillResultData (only the outcome, HandOverOutcome),
//                    then the result scene
//   StartLoadGame    the game scene preloaded once, activation held
// A play ends once: the first outcome wins, later ones (a second broken activity, a clear
// meeting a break in one frame) are logged and dropped. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/DataTransaction.h"
#include "frame/views/Activities.h"

namespace game {

class GameController;

class ChallengePlayProtocol {
 public:
  explicit ChallengePlayProtocol(GameController& game) : game_(game) {}

  /// What a challenge controller declares to the bus.
  static std::span<const std::string_view> AcceptedActivities();

  /// The level state's game mode back to Challenge (a mode's start puts its own there); the
  /// goal's mode stays in gameModeChallenge.
  static void EnterChallengeMode();
  /// DataTransaction.gameResult = `result`, nothing else of the hand-over.
  static void HandOverOutcome(GameResultType result);

  /// Logs once when no goal is playing (the play then ends by its own outcome).
  void OnStart();
  void PushProgress();
  void OnGameOver();
  void Handle(const std::shared_ptr<GameActivity>& activity);
  /// The controller's FillResultData, then `resultScene` loaded; nothing once the play has ended.
  void Finish(GameResultType result, const std::string& resultScene);
  /// Starts loading `gameScene` in the background, activation held; once per controller.
  void StartLoadGame(const std::string& gameScene);
  bool ended() const { return outcome_.has_value(); }
  /// The outcome the play ended with; empty while it runs.
  std::optional<GameResultType> outcome() const { return outcome_; }
  /// "WIN", "LOSE", "CHALLENGE_BROKEN".
  static std::string_view OutcomeName(GameResultType result);

 private:
  GameController& game_;
  std::optional<GameResultType> outcome_;
  bool loadStarted_ = false;
  // Records of earlier pushes, filled again once nothing holds them (at most this many kept).
  static constexpr std::size_t kKeptProgressRecords = 8;
  std::vector<std::shared_ptr<PlayProgressActivity>> progress_;
};

}  // namespace game
