/*
 * Holds the rules of a road-map node and the shared record of what is being played. SetPlaying
 * chooses the node and goal, Check and IsBroke then consult that shared goal, and a pass is stored
 * under this node's id, where IsGotOver finds it again.
 */
#include "progression/challenge/BaseChallenge.h"

#include <array>
#include <string_view>

#include "engine/core/Log.h"
#include "frame/core/DataTransaction.h"
#include "frame/storage/StorageHub.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/GameActivityCenter.h"

namespace game {

std::vector<std::shared_ptr<BaseChallenge>> BaseChallenge::NextChallenges() const {
  std::vector<std::shared_ptr<BaseChallenge>> out;
  for (const auto& next : nextChallenges)
    if (next) out.push_back(next);
  return out;
}

bool BaseChallenge::IsGotOver() const {
  // Comes before the goals, so with everything unlocked even a node without goals counts as got
  // over.
  if (StorageHub::Instance().GetChallengeStorage().IsAllChallengesUnlocked()) return true;
  for (const auto& goal : challengeAchievements)
    if (goal && goal->IsClearedInChallenge(id)) return true;
  return false;
}

bool BaseChallenge::Check(const GameActivity* activity) {
  // The local copy keeps the goal alive through the calls below, even if the playing state is
  // replaced meanwhile.
  const std::shared_ptr<ChallengeAchievement> goal = PlayingChallengeAchievement;
  if (!goal || !goal->Check(activity)) return false;
  goal->MarkClearedInChallenge(id);
  AnalyticsTrackers::Instance().challengeEventTracker->OnChallengeCollected(id, goal->Id());
  return true;
}

bool BaseChallenge::IsBroke(const PlaySession& session) const {
  const std::shared_ptr<ChallengeAchievement> goal = PlayingChallengeAchievement;
  return goal && goal->IsBroke(session);
}

void BaseChallenge::SetPlaying(std::shared_ptr<ChallengeAchievement> goal) {
  // Requires the node to be owned by a shared_ptr already; otherwise shared_from_this throws.
  PlayingChallenge = shared_from_this();
  PlayingChallengeAchievement = std::move(goal);
  static constexpr std::array<std::string_view, 2> kStale = {"PlayProgressActivity", "ChallengeBrokenActivity"};
  // A leftover progress or broken activity belongs to the earlier play and could be taken for news
  // about this goal.
  if (GameActivityCenter* bus = GameActivityCenter::Existing()) bus->DropPending(kStale);
  if (DataTransaction* hand = DataTransaction::Instance()) hand->challengeVerdict.reset();
  // A null goal is accepted and logged as "-"; Check and IsBroke then return false.
  engine::Log().info("Challenge: playing {} / {}", id, PlayingChallengeAchievement ? PlayingChallengeAchievement->Id() : "-");
}

}  // namespace game
