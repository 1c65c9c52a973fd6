/*
 * Turns the loaded challenge definitions into linked node objects in two passes: the constructor
 * makes one node per definition, then resolves the next-node ids to pointers. Lookups scan the
 * node list in content order and hand out shared ownership of what they find. The shared tree is a
 * function-local static, so the content must be installed before the first call.
 */
#include "progression/challenge/ChallengeTree.h"

#include "progression/achievements/AchievementFactory.h"

namespace game {

ChallengeTree::ChallengeTree(const ProgressionContent& content) {
  for (const ChallengeNode& def : content.nodes) {
    std::shared_ptr<BaseChallenge> node;
    if (def.type == ChallengeKind::EmptyChallenge) node = std::make_shared<EmptyChallenge>();
    else node = std::make_shared<GeneralChallenge>();
    node->id = def.id;
    for (const AchievementDefinition& goal : def.challengeAchievements)
      if (auto made = AchievementFactory::CreateGoal(goal, content.rewards)) node->challengeAchievements.push_back(std::move(made));
    nodes.push_back(std::move(node));
  }
  // Links wait until all nodes exist, since one may name a later node. nodes[i] matches
  // content.nodes[i] because the first pass adds exactly one node per definition.
  for (std::size_t i = 0; i < nodes.size(); ++i)
    for (const std::string& next : content.nodes[i].nextChallenges) nodes[i]->nextChallenges.push_back(FindNode(next));
  start = FindNode(content.roadMap.start);
}

std::shared_ptr<BaseChallenge> ChallengeTree::FindNode(std::string_view id) const {
  for (const auto& node : nodes)
    if (node->id == id) return node;
  return nullptr;
}

std::pair<std::shared_ptr<BaseChallenge>, std::shared_ptr<ChallengeAchievement>> ChallengeTree::FindGoal(
    std::string_view nodeId, std::string_view goalId) const {
  std::shared_ptr<BaseChallenge> node = FindNode(nodeId);
  if (!node) return {};
  for (const auto& goal : node->challengeAchievements)
    if (goal->Id() == goalId) return {node, goal};
  return {node, nullptr};
}

ChallengeTree& ChallengeTree::Shared() {
  static ChallengeTree tree(ProgressionContent::Shared());
  return tree;
}

}  // namespace game
