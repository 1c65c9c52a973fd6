// ChallengeItemController: one node card of the challenge road map. Show draws the connector
// lines for the node's place in its row (NodeShape: only their alpha changes), the lock over a
// locked node, the line down to the next node when there is one, and one goal icon per goal
// from `challengeAchievementPrefab`, placed after the container's first child. A goal tap
// raises OnChallengeItemClickedEvent (the map keeps its scroll position) and opens the goal's
// detail popup. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "progression/challenge/BaseChallenge.h"
#include "progression/screens/challenge/ChallengeNodeShape.h"

namespace engine::ui {
class Image;
}

namespace game {

class ChallengeAchievementDetail;
class ChallengeAchievementItemController;

class ChallengeItemController final : public engine::Component {
 public:
  engine::Handle<engine::ui::Image> left{}, right{};
  engine::Handle<engine::GameObject> bottom{};
  engine::Handle<engine::GameObject> challengeAchievementContainer{};
  /// Makes one goal icon under the given parent.
  std::function<ChallengeAchievementItemController&(engine::GameObject&)> challengeAchievementPrefab;
  engine::Handle<engine::GameObject> lockObject{};
  engine::Event<> OnChallengeItemClickedEvent;

  void Show(std::shared_ptr<BaseChallenge> node, NodeShape shape, ChallengeAchievementDetail* detail);
  /// Button action of the card.
  void OnChallengeItemClickedCallback();
  /// A goal icon was tapped.
  void OnGoalPicked(const std::shared_ptr<ChallengeAchievement>& goal);

  const std::shared_ptr<BaseChallenge>& node() const { return node_; }
  const NodeShape& shape() const { return shape_; }

 private:
  std::shared_ptr<BaseChallenge> node_;
  NodeShape shape_ = NodeShape::Alone();
  engine::Handle<ChallengeAchievementDetail> detail_{};
  std::vector<engine::Connection> goalTaps_;
};

}  // namespace game
