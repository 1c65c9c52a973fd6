/*
 * Fills the panel of a broken play and forwards its buttons: Replay and Home go to the scene's
 * GameResultSceneController, the ad offer to AskToPassByAd.
 */
#include "progression/screens/challenge/ChallengeBrokenGameResult.h"

#include "battle/result/GameResultSceneController.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/views/Activities.h"
#include "frame/views/Boosts.h"
#include "progression/screens/challenge/ChallengeMapView.h"
#include "progression/screens/challenge/ChallengePassByAd.h"

namespace game {

// Missing parts are logged but the panel still opens, so the player keeps a way out. Without the
// play record only the text is empty; the offer depends on the node and goal alone.
void ChallengeBrokenGameResult::Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
                                     std::shared_ptr<ChallengePlaySessionContext> context) {
  challenge_ = std::move(challenge);
  goal_ = std::move(goal);
  if (!challenge_ || !goal_ || !context || !context->session)
    engine::Log().error("Challenge result: a broken play without {}", challenge_ && goal_ ? "its record" : "a playing goal");
  if (engine::ui::Text* t = txtContent.get())
    t->SetText(goal_ && context && context->session ? goal_->LiveUpdate(*context->session) : std::string{});
  if (engine::GameObject* offer = btnUnlockWithAds.get()) offer->SetActive(challenge_ && goal_ && CanPassByAd(*challenge_));
  gameObject().SetActive(true);
  ActiveBoosts::Reset();
}

void ChallengeBrokenGameResult::OnClickBtnReplay() {
  GameResultSceneController* c = controller.get();
  if (!c || c->isReplayPress) return;
  // The flag lives in the controller and is not cleared here, so a second press starts no second
  // routine.
  c->isReplayPress = true;
  StartRoutine(ReplayRoutine());
}

// The load is begun before the pause so that it can use that second. The controller is looked up
// again afterwards because it may be gone by then.
engine::Routine ChallengeBrokenGameResult::ReplayRoutine() {
  if (GameResultSceneController* c = controller.get()) c->StartLoadNextLevel();
  engine::Seconds wait{1.0};
  co_await wait;
  if (GameResultSceneController* c = controller.get()) c->ReplayLevel();
}

void ChallengeBrokenGameResult::OnClickBtnHome() {
  if (GameResultSceneController* c = controller.get()) c->OnBtnHomeClick();
}

void ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked() { AskToPassByAd(challenge_, goal_, challengeController); }

}  // namespace game
