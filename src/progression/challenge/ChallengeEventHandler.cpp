/*
 * Decides for each delivered activity whether it belongs to the running play and what it means for
 * the playing goal. Progress can only break the goal, while the cleared song gets the full check.
 * A break goes back on the bus, where the challenge controller takes it and ends the play.
 */
#include "progression/challenge/ChallengeEventHandler.h"

#include <array>

#include "battle/controller/GameController.h"
#include "engine/core/Log.h"
#include "frame/core/DataTransaction.h"
#include "frame/views/AnalyticsTrackers.h"
#include "progression/challenge/BaseChallenge.h"

namespace game {

// The pointer is borrowed from the activity, and a progress record can be refilled for a later
// push, so don't keep it beyond the call. Null also comes back when a known kind holds no session.
const PlaySession* RecordOfActivity(const GameActivity& activity) {
  if (const auto* a = dynamic_cast<const SongClearedActivity*>(&activity)) return a->session.get();
  if (const auto* a = dynamic_cast<const SongFailedActivity*>(&activity)) return a->session.get();
  if (const auto* a = dynamic_cast<const PlayProgressActivity*>(&activity)) return a->session.get();
  if (const auto* a = dynamic_cast<const ChallengeBrokenActivity*>(&activity)) return a->session.get();
  return nullptr;
}

bool IsOfCurrentPlay(const GameActivity& activity) {
  const PlaySession* record = RecordOfActivity(activity);
  const GameController* game = GameController::THIS.get();
  // An empty id matches nothing; otherwise two records without an id would count as the same play.
  return record && game && !record->playId.empty() && record->playId == game->playSession().playId;
}

std::span<const std::string_view> ChallengeEventHandler::AcceptedActivities() const {
  static constexpr std::array<std::string_view, 2> kinds = {"SongClearedActivity", "PlayProgressActivity"};
  return kinds;
}

void ChallengeEventHandler::Handle(const std::shared_ptr<GameActivity>& activity) {
  const std::shared_ptr<BaseChallenge> challenge = BaseChallenge::PlayingChallenge;
  const std::shared_ptr<ChallengeAchievement> goal = BaseChallenge::PlayingChallengeAchievement;
  if (!activity || !challenge || !goal) return;
  if (!IsOfCurrentPlay(*activity)) {
    engine::Debug().debug("Challenge: {} {} of another play ignored", activity->TypeName(), activity->Id());
    return;
  }
  IChallengeEventTracker& tracker = *AnalyticsTrackers::Instance().challengeEventTracker;
  if (const auto* progress = dynamic_cast<const PlayProgressActivity*>(activity.get())) {
    // The session can't be null here: IsOfCurrentPlay has already turned away an activity without
    // a record.
    if (!challenge->IsBroke(*progress->session)) return;
    engine::Log().info("Challenge: {} / {} broken: {}", challenge->Id(), goal->Id(), progress->session->ToString());
    if (GameActivityCenter* bus = GameActivityCenter::Instance())
      bus->PushActivity(std::make_shared<ChallengeBrokenActivity>(challenge, progress->session));
    tracker.OnBrokeChallenge(challenge->Id(), goal->Id(), "playing");
    return;
  }
  if (activity->TypeName() != "SongClearedActivity") return;
  DataTransaction* hand = DataTransaction::Instance();
  // The stored verdict doubles as the memory of what was judged: a clear delivered again with the
  // same id neither runs Check nor sends the event twice.
  if (hand && hand->challengeVerdict && hand->challengeVerdict->activityId == activity->Id()) return;  // judged once
  const bool passed = challenge->Check(activity.get());
  engine::Log().info("Challenge: {} / {} {}", challenge->Id(), goal->Id(), passed ? "passed" : "not passed");
  if (hand) hand->challengeVerdict = DataTransaction::ChallengeVerdict{std::string(activity->Id()), passed};
  if (!passed) tracker.OnBrokeChallenge(challenge->Id(), goal->Id(), "endGame");
}

}  // namespace game
