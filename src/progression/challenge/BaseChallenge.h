// BaseChallenge: one node of the challenge road map - its goals (challenge achievements) and
// the nodes that follow it - and the process-wide playing state: the node and goal being
// played, set by SetPlaying when a goal starts and kept until the next start, and the road
// map's remembered scroll position.
//
// A node is got over when any of its goals is stored as passed for it (or every challenge is
// unlocked); it is locked until then unless the road map let it be played (`canPlay`).
// GeneralChallenge is a plain node; EmptyChallenge (the "more to come" end of the map) never
// passes a check. IsBroke and Check ask the playing goal; a passing Check records the goal for
// this node and sends the collected design event. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/views/Activities.h"
#include "progression/achievements/ChallengeAchievement.h"

namespace game {

class BaseChallenge : public IChallenge, public std::enable_shared_from_this<BaseChallenge> {
 public:
  std::string id;
  std::vector<std::shared_ptr<ChallengeAchievement>> challengeAchievements;
  /// The nodes that follow; an entry may be empty (NextChallenges skips it).
  std::vector<std::shared_ptr<BaseChallenge>> nextChallenges;
  /// Set by the road map for the nodes the player may play; false at load.
  bool canPlay = false;

  static inline std::shared_ptr<BaseChallenge> PlayingChallenge;
  static inline std::shared_ptr<ChallengeAchievement> PlayingChallengeAchievement;
  /// 1 is the top of the map (where it opens before any goal was tapped).
  static inline float VerticalMapScrollValue = 1;

  const std::string& Id() const { return id; }
  const std::vector<std::shared_ptr<ChallengeAchievement>>& ChallengeAchievements() const { return challengeAchievements; }
  std::vector<std::shared_ptr<BaseChallenge>> NextChallenges() const;
  bool HasNextChallenge() const { return !NextChallenges().empty(); }
  bool CanPlay() const { return canPlay; }
  void SetCanPlay(bool value) { canPlay = value; }
  bool Locked() const { return !canPlay && !IsGotOver(); }
  bool IsGotOver() const;

  /// The playing goal passes `activity`: recorded for this node, "OnChallengeCollected" sent.
  bool Check(const GameActivity* activity) override;
  /// The playing goal is broken by `session`; false while no goal is playing.
  bool IsBroke(const PlaySession& session) const override;
  /// This node and `goal` become the playing ones. Progress and broken activities still
  /// pending from an earlier play are dropped (clears stay: achievements count them) and the
  /// last verdict is forgotten.
  virtual void SetPlaying(std::shared_ptr<ChallengeAchievement> goal);
};

class GeneralChallenge final : public BaseChallenge {};

class EmptyChallenge final : public BaseChallenge {
 public:
  bool Check(const GameActivity*) override { return false; }
};

}  // namespace game
