// ChallengeGameResultController: the controller of "ChallengeGameResult", the result of a
// challenge game of any mode. It reads what the challenge game handed over in DataTransaction
// - gameResult, onBrokeChallengeContext (a broken goal), onFinishedSongActivity (the played
// or lost song) - and the playing node and goal, and shows the broken panel or the result
// panel; it pushes no activity (the challenge game did). Its replay preloads the challenge
// game scene of the level state's challenge mode, once. The panels are read first: the
// scene's reward cards (the achievements of the play) wait until the road map opens over them
// (Next, a pass by ad); Home or Replay before that leaves them for the next screen that shows
// rewards. Main thread only.
#pragma once

#include "battle/result/GameResultSceneController.h"
#include "engine/core/Handle.h"

namespace game {

class ChallengeBrokenGameResult;
class ChallengeGameResult;

class ChallengeGameResultController final : public GameResultSceneController {
 public:
  engine::Handle<ChallengeBrokenGameResult> challengeBrokenGameResult{};
  engine::Handle<ChallengeGameResult> challengeGameResult{};

  void ShowResultAndPushActivity() override;
  void StartLoadNextLevel() override;

 private:
  void HoldRewardCardsUntilTheMapOpens();
  bool loadStarted_ = false;
};

}  // namespace game
