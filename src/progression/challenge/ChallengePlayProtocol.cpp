#include "progression/challenge/ChallengePlayProtocol.h"

#include <array>
#include <typeinfo>

#include "battle/controller/GameController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "frame/views/GameActivityCenter.h"
#include "frame/views/LevelController.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/challenge/ChallengeEventHandler.h"

namespace game {

std::span<const std::string_view> ChallengePlayProtocol::AcceptedActivities() {
  static constexpr std::array<std::string_view, 2> kinds = {"ChallengeBrokenActivity", "SongClearedActivity"};
  return kinds;
}

void ChallengePlayProtocol::EnterChallengeMode() {
  if (LevelController* level = LevelController::ins.get()) level->gameMode = GameMode::Challenge;
}

void ChallengePlayProtocol::HandOverOutcome(GameResultType result) {
  if (DataTransaction* hand = DataTransaction::Instance()) hand->gameResult = result;
}

void ChallengePlayProtocol::OnStart() {
  if (!BaseChallenge::PlayingChallenge || !BaseChallenge::PlayingChallengeAchievement)
    engine::Log().error("Challenge game: no challenge goal is playing; the song is played without one");
}

std::string_view ChallengePlayProtocol::OutcomeName(GameResultType result) {
  switch (result) {
    case GameResultType::WIN: return "WIN";
    case GameResultType::LOSE: return "LOSE";
    case GameResultType::CHALLENGE_BROKEN: return "CHALLENGE_BROKEN";
  }
  return "?";
}

namespace {

// Whether `record` may be filled again for a new push: nothing else holds it or its session (the
// bus has let it go and no handler kept either), and its session is of `next`'s own class.
bool Refillable(const std::shared_ptr<PlayProgressActivity>& record, const PlaySession& next) {
  return record && record.use_count() == 1 && record->session && record->session.use_count() == 1 &&
         typeid(*record->session) == typeid(next);
}

}  // namespace

void ChallengePlayProtocol::PushProgress() {
  if (ended()) return;
  game_.FillPlaySession();
  GameActivityCenter* bus = GameActivityCenter::Instance();
  if (!bus) return;
  // A record of an earlier push is filled again once nothing holds it any more (the usual case:
  // the bus handed it out and let it go), so a push on every hit allocates nothing. Several
  // pushes in one frame are all pending at once: a few records are kept for them.
  const PlaySession& now = game_.playSession();
  for (const std::shared_ptr<PlayProgressActivity>& record : progress_) {
    if (!Refillable(record, now)) continue;
    record->Refill(now);
    bus->PushActivity(record);
    return;
  }
  auto record = std::make_shared<PlayProgressActivity>(now.Clone());
  if (progress_.size() < kKeptProgressRecords) progress_.push_back(record);
  bus->PushActivity(std::move(record));
}

void ChallengePlayProtocol::OnGameOver() {
  game_.PushFailedGameActivity();  // fills the record, succeeded false
  std::shared_ptr<PlaySession> record = game_.playSession().Clone();
  record->succeeded = false;
  if (DataTransaction* hand = DataTransaction::Instance())
    hand->onFinishedSongActivity = std::make_shared<SongClearedActivity>(std::move(record));
}

void ChallengePlayProtocol::Handle(const std::shared_ptr<GameActivity>& activity) {
  if (!activity) return;
  if (!IsOfCurrentPlay(*activity)) {
    engine::Debug().debug("Challenge game: {} {} of another play ignored", activity->TypeName(), activity->Id());
    return;
  }
  if (ended()) {
    engine::Log().info("Challenge game: {} after the end of the play ignored", activity->TypeName());
    return;
  }
  DataTransaction* hand = DataTransaction::Instance();
  if (const auto* broken = dynamic_cast<const ChallengeBrokenActivity*>(activity.get())) {
    game_.PauseGame();
    if (hand)
      hand->onBrokeChallengeContext = std::make_shared<ChallengePlaySessionContext>(broken->session, broken->challenge);
    game_.GoToResultScreen(GameResultType::CHALLENGE_BROKEN);
    return;
  }
  if (auto cleared = std::dynamic_pointer_cast<SongClearedActivity>(activity)) {
    const bool succeeded = cleared->session && cleared->session->succeeded;
    if (hand) hand->onFinishedSongActivity = std::move(cleared);
    game_.GoToResultScreen(succeeded ? GameResultType::WIN : GameResultType::LOSE);
  }
}

void ChallengePlayProtocol::Finish(GameResultType result, const std::string& resultScene) {
  if (ended()) {
    engine::Log().info("Challenge game: a second outcome ({}) ignored", OutcomeName(result));
    return;
  }
  outcome_ = result;
  engine::Log().info("Challenge game: outcome {}", OutcomeName(result));
  game_.FillResultData(result);
  game_.LoadScene(resultScene);
}

void ChallengePlayProtocol::StartLoadGame(const std::string& gameScene) {
  if (loadStarted_) return;
  loadStarted_ = true;
  game_.nextLevelLoad = engine::Engine::Get().scenes().LoadSceneAsync(gameScene);  // null is logged there
  if (game_.nextLevelLoad) game_.nextLevelLoad->allowSceneActivation = false;
}

}  // namespace game
