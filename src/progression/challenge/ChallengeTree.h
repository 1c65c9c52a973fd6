// ChallengeTree: the challenge road map at run time - one BaseChallenge per node of the
// content, built once from its definitions (the goals by AchievementFactory, the links from
// the node ids), and the first node. Shared() is the one the game plays, built from the
// installed content on first use and kept for the run, so the playing node and goal are the
// same objects the road map shows. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "progression/challenge/BaseChallenge.h"
#include "progression/content/ProgressionContent.h"

namespace game {

class ChallengeTree {
 public:
  ChallengeTree() = default;
  explicit ChallengeTree(const ProgressionContent& content);

  /// Every node, in the content's order.
  std::vector<std::shared_ptr<BaseChallenge>> nodes;
  /// The first node; empty for an empty map.
  std::shared_ptr<BaseChallenge> start;

  std::shared_ptr<BaseChallenge> FindNode(std::string_view id) const;
  /// The node `nodeId` and its goal `goalId`; either empty when it is not there.
  std::pair<std::shared_ptr<BaseChallenge>, std::shared_ptr<ChallengeAchievement>> FindGoal(std::string_view nodeId,
                                                                                         std::string_view goalId) const;

  static ChallengeTree& Shared();
};

}  // namespace game
