/*
 * Picks the broken or the normal result panel from the data in DataTransaction and hands it the
 * playing node and goal. Reward popups are put on hold before either panel opens.
 */
#include "progression/screens/challenge/ChallengeGameResultController.h"

#include "frame/core/DataTransaction.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/rewards/RewardSystem.h"
#include "progression/screens/challenge/ChallengeBrokenGameResult.h"
#include "progression/screens/challenge/ChallengeGameResult.h"
#include "progression/screens/challenge/ChallengeMapView.h"

namespace game {

void ChallengeGameResultController::HoldRewardCardsUntilTheMapOpens() {
  RewardSystem* rewards = RewardSystem::ins.get();
  if (!rewards) return;
  const ChallengeGameResult* panel = challengeGameResult.get();
  const engine::Handle<ChallengeMapView> map = panel ? panel->challengeController : engine::Handle<ChallengeMapView>{};
  // The predicate outlives this call inside RewardSystem, so it captures a handle by value and
  // looks the map up each time. True means hold, which is also the answer when there is no map.
  rewards->holdPopups = [map] {
    const ChallengeMapView* view = map.get();
    return !view || !view->gameObject().activeInHierarchy();
  };
}

void ChallengeGameResultController::ShowResultAndPushActivity() {
  HoldRewardCardsUntilTheMapOpens();
  const DataTransaction* hand = DataTransaction::Instance();
  // Without a DataTransaction the play counts as not broken: the normal panel opens with a null
  // activity, which it judges as not passed.
  const bool broken = hand && hand->gameResult == GameResultType::CHALLENGE_BROKEN;
  if (engine::GameObject* panel = gGameResult.get()) panel->SetActive(!broken);
  if (broken) {
    if (ChallengeBrokenGameResult* panel = challengeBrokenGameResult.get())
      panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement, hand->onBrokeChallengeContext);
    return;
  }
  if (ChallengeGameResult* panel = challengeGameResult.get())
    panel->Show(BaseChallenge::PlayingChallenge, BaseChallenge::PlayingChallengeAchievement,
                hand ? hand->onFinishedSongActivity : nullptr);
}

void ChallengeGameResultController::StartLoadNextLevel() {
  // The flag is not reset in this class, so repeated calls cannot begin a second load.
  if (loadStarted_) return;
  loadStarted_ = true;
  GameResultSceneController::StartLoadNextLevel();
}

}  // namespace game
