// DataTransaction: the outcome of the song just played, handed from the battle scene to the
// scene that shows it. One instance for the run, kept across scene loads. Fields are never
// reset between songs: each reader reads only what its own mode writes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/core/Singleton.h"
#include "frame/views/PlaySession.h"

namespace game {

enum class GameResultType { WIN = 0, LOSE = 1, CHALLENGE_BROKEN = 2 };

class ChallengePlaySessionContext;
class SongClearedActivity;

class DataTransaction final : public Singleton<DataTransaction> {
 public:
  static constexpr std::string_view kTypeName = "DataTransaction";

  float gameAccuracy = 0;
  int topPercent = 0;
  int perfectCount = 0;
  int goodCount = 0;
  int coolCount = 0;
  int badCount = 0;
  int missCount = 0;
  GameResultType gameResult = GameResultType::LOSE;
  std::shared_ptr<PlaySession> matchRecorder;
  std::shared_ptr<ChallengePlaySessionContext> onBrokeChallengeContext;
  std::shared_ptr<SongClearedActivity> onFinishedSongActivity;
  /// The challenge goal's one check of a cleared play: the activity it judged and whether the
  /// goal passed. Empty until the check runs; cleared when a goal starts.
  struct ChallengeVerdict {
    std::string activityId;
    bool passed = false;
  };
  std::optional<ChallengeVerdict> challengeVerdict;
  std::shared_ptr<TwoPlayerMatchView> twoJamberGamePlay;
  int totalDisk = 0;

  bool IsWin() const { return gameResult == GameResultType::WIN; }
};

}  // namespace game
