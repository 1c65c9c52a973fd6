// ChallengePlayProtocol: the challenge steps a challenge game controller adds to its mode's
// controller - the lane battle's ChallengeGameController here, and the note-up, ball and
// shooting challenge controllers, which own one the same way and call it from their steps:
//   PushProgress     after each rated touch, score change, wrong press and miss: the record
//                    filled and a copy pushed as a PlayProgressActivity (a handler reads the
//                    values of its push)
//   OnGameOver       the lost song: a SongFailedActivity pushed and a SongClearedActivity of
//                    the failed record kept (not pushed) in DataTransaction for the result
//   Handle           a broken goal pauses the game and ends it CHALLENGE_BROKEN; the cleared
//                    song ends it WIN (LOSE for a failed record); activities of another play
//                    are ignored
//   Finish           the outcome in DataTransaction.gameResult, then the result scene
//   StartLoadGame    the game scene preloaded once, activation held
// A play ends once: the first outcome wins, later ones (a second broken activity, a clear
// meeting a break in one frame) are logged and dropped. Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "frame/core/DataTransaction.h"
#include "frame/views/Activities.h"

namespace game {

class GameController;

class ChallengePlayProtocol {
 public:
  explicit ChallengePlayProtocol(GameController& game) : game_(game) {}

  /// What a challenge controller declares to the bus.
  static std::span<const std::string_view> AcceptedActivities();

  /// Logs once when no goal is playing (the play then ends by its own outcome).
  void OnStart();
  void PushProgress();
  void OnGameOver();
  void Handle(const std::shared_ptr<GameActivity>& activity);
  /// The outcome handed over and `resultScene` loaded; nothing once the play has ended.
  void Finish(GameResultType result, const std::string& resultScene);
  /// Starts loading `gameScene` in the background, activation held; once per controller.
  void StartLoadGame(const std::string& gameScene);
  bool ended() const { return ended_; }

 private:
  GameController& game_;
  bool ended_ = false;
  bool loadStarted_ = false;
};

}  // namespace game
