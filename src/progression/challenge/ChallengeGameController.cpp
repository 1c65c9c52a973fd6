/*
 * Runs the lane battle's own steps and adds the challenge's reporting around them. Touches, score
 * changes and misses go to the base first, then push progress; the clear travels over the bus and
 * returns through Handle, which leads to GoToResultScreen. The controller is on the bus from Start
 * until Dispose.
 */
#include "progression/challenge/ChallengeGameController.h"

#include <string>

#include "engine/core/Log.h"
#include "frame/scenes/SceneNames.h"

namespace game {

void ChallengeGameController::Start() {
  GameController::Start();
  JoinBus();
}

void ChallengeGameController::JoinBus() {
  if (GameActivityCenter* bus = GameActivityCenter::Instance()) bus->Register(this);
  protocol_.OnStart();
}

// The bus was given a plain pointer to this controller, so it leaves the bus before the base tears
// down.
void ChallengeGameController::OnDestroy() {
  Dispose();
  GameController::OnDestroy();
}

void ChallengeGameController::Dispose() {
  if (GameActivityCenter* bus = GameActivityCenter::Existing()) bus->Unregister(this);
}

BonusState ChallengeGameController::PlayBoxTouchedEffectText(BoxBase& note) {
  const BonusState rating = GameController::PlayBoxTouchedEffectText(note);
  PushProgressActivity();
  return rating;
}

void ChallengeGameController::updateScore(int newScore) {
  GameController::updateScore(newScore);
  PushProgressActivity();
}

void ChallengeGameController::MissPressButton(int lane, bool downToUp) {
  GameController::MissPressButton(lane, downToUp);
  PushProgressActivity();
}

void ChallengeGameController::MissNote(int lane, int damage) {
  GameController::MissNote(lane, damage);
  PushProgressActivity();
}

void ChallengeGameController::GoToWinResult() { SubmitPlaySession(); }

// The failed record must be in DataTransaction before the base carries on with the lost game, as
// the result screen reads it from there.
void ChallengeGameController::gameOver() {
  protocol_.OnGameOver();
  GameController::gameOver();
}

void ChallengeGameController::GoToResultScreen(GameResultType result) {
  protocol_.Finish(result, std::string(scenes::SCENE_CHALLENGE_GAME_RESULT));
}

void ChallengeGameController::StartLoadNextLevel() { protocol_.StartLoadGame(std::string(scenes::SCENE_GAME_CHALLENGE)); }

std::string ChallengeGameController::HomeSceneName() const { return std::string(scenes::SCENE_CHALLENGE); }

void ChallengeGameController::Handle(const std::shared_ptr<GameActivity>& activity) { protocol_.Handle(activity); }

std::span<const std::string_view> ChallengeGameController::AcceptedActivities() const {
  return ChallengePlayProtocol::AcceptedActivities();
}

}  // namespace game
