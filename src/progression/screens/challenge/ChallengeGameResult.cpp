/*
 * Judges a finished challenge play and dresses the panel from that verdict. Show stores the goal,
 * calls Judge, writes the outcome back to DataTransaction and then sets texts, portraits and
 * buttons, so Judge must come first.
 */
#include "progression/screens/challenge/ChallengeGameResult.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/core/DataTransaction.h"
#include "frame/views/Activities.h"
#include "progression/screens/challenge/ChallengeMapView.h"
#include "progression/screens/challenge/ChallengePassByAd.h"

namespace game {

namespace {

void ShowObject(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

void SetText(const engine::Handle<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* t = text.get()) t->SetText(value);
}

}  // namespace

// A lost song, a missing activity or a missing goal gives false at once, without checking the goal
// or storing a verdict.
bool ChallengeGameResult::Judge(const std::shared_ptr<SongClearedActivity>& activity) {
  DataTransaction* hand = DataTransaction::Instance();
  if (!hand || !hand->IsWin() || !activity || !challenge_ || !goal_) return false;
  // The ids must match, so a verdict left by an earlier play is not taken for this one.
  if (hand->challengeVerdict && hand->challengeVerdict->activityId == activity->Id()) return hand->challengeVerdict->passed;
  // No judge saw this play: the one check is here.
  engine::Log().info("Challenge result: no verdict for this play; the goal is checked here");
  // The playing goal is checked through its node; for another goal the node's check would not
  // apply, so the goal is asked directly.
  const bool passed = BaseChallenge::PlayingChallengeAchievement == goal_ ? challenge_->Check(activity.get())
                                                                          : goal_->Check(activity.get());
  // Stored under the activity's id, so a later call for the same play reads it instead of checking
  // twice.
  hand->challengeVerdict = DataTransaction::ChallengeVerdict{std::string(activity->Id()), passed};
  return passed;
}

void ChallengeGameResult::Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
                               std::shared_ptr<SongClearedActivity> activity) {
  challenge_ = std::move(challenge);
  goal_ = std::move(goal);
  if (!challenge_ || !goal_) engine::Log().error("Challenge result: no challenge goal is playing; LOSE with Home only");
  passed_ = Judge(activity);
  // Judge reads the song's own outcome from this same object, so the goal's verdict may replace it
  // only now.
  if (DataTransaction* hand = DataTransaction::Instance())
    hand->gameResult = passed_ ? GameResultType::WIN : GameResultType::LOSE;
  SetText(txtGameResult, passed_ ? kWinText : kLoseText);
  DressPortraits(passed_);  // the goal's verdict, not the song's outcome
  SetText(txtResult, goal_ && activity && activity->session ? goal_->EndUpdate(PlaySessionContext(activity->session))
                                                            : std::string{});
  // A won song with a failed goal shows Home and Replay, plus the ad offer if the node allows it.
  // Without a goal only Home is left.
  const bool playing = challenge_ && goal_;
  ShowObject(btnHome, true);
  ShowObject(btnNext, playing && passed_);
  ShowObject(btnReplay, playing && !passed_);
  ShowObject(btnUnlockAndReplay, false);
  ShowObject(btnUnlockAndNext, playing && CanPassByAd(*challenge_));
  isResultShown = true;
  gameObject().SetActive(true);
}

// The co_return makes this a coroutine that ends at once, so a caller can still run it.
engine::Routine ChallengeGameResult::ShowResultTextRoutine() { co_return; }

void ChallengeGameResult::OnClickBtnNext() {
  if (ChallengeMapView* view = challengeController.get()) view->Show();
}

void ChallengeGameResult::OnClickBtnUnlockAndNext() { AskToPassByAd(challenge_, goal_, challengeController); }

}  // namespace game
