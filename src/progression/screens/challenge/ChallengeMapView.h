// ChallengeMapView: the challenge road map as a tree of node cards in a scroll view - on the
// "Challenge" screen, and in "ChallengeGameResult", where it opens after a goal is passed by
// ad. Show rebuilds the tree from the road map's first node: the first node may always be
// played, every other one when a node before it is got over; a row of one node is a card
// (`singleChallengePrefab`) that holds what follows it, a row of several is a fork object
// (`forkChallengePrefab`) whose branches, side by side, each hold their own road.
//
// The content guarantees a tree; the build guards it all the same: a node reached a second
// time in one build is not built again (logged) - so a cycle ends - and a node is open when
// any node before it is got over.
//
// A goal tap keeps the scroll position in BaseChallenge::VerticalMapScrollValue; the first
// frame after a build, when a goal has been played in this run, the map scrolls back there
// over one second (otherwise it starts at the top). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "progression/challenge/BaseChallenge.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ChallengeAchievementDetail;
class ChallengeItemController;
class ChallengeTree;

class ChallengeMapView final : public engine::Component {
 public:
  static constexpr float kScrollRestoreSeconds = 1.0f;

  /// The road map; null: the game's (ChallengeTree::Shared).
  const ChallengeTree* challengeRoadMap = nullptr;
  engine::Handle<engine::GameObject> rootContainer{};
  std::function<ChallengeItemController&(engine::GameObject&)> singleChallengePrefab;
  std::function<engine::GameObject&(engine::GameObject&)> forkChallengePrefab;
  engine::Handle<ChallengeAchievementDetail> challengeAchievementDetail{};
  engine::Handle<engine::ui::ScrollRect> scrollContainer{};
  /// Runs after each build (the screen lays the cards out); `empty` when nothing was built.
  std::function<void(ChallengeMapView&, bool empty)> onBuilt;

  /// Activates the view and builds the tree.
  void Show();
  void Update() override;

  /// The node cards of the last build, in build order.
  const std::vector<engine::Handle<ChallengeItemController>>& items() const { return items_; }
  /// The card of node `id` in the last build; null when it was not built.
  ChallengeItemController* ItemOf(std::string_view id) const;

 private:
  using NodeList = std::vector<std::shared_ptr<BaseChallenge>>;
  void Build(engine::GameObject& container, NodeList list);
  ChallengeItemController* CreateNode(engine::GameObject& container, const std::shared_ptr<BaseChallenge>& node,
                                      std::size_t index, std::size_t count);
  /// Drops the nodes of `list` built already in this pass (logged).
  NodeList Unbuilt(const NodeList& list);
  void OpenSuccessors(const NodeList& list);
  void KeepScrollPosition();

  std::vector<engine::Handle<ChallengeItemController>> items_;
  std::vector<engine::Connection> clicks_;
  std::set<const BaseChallenge*> built_, opened_;
  bool restorePending_ = false;
  bool scrollRestored_ = false;
};

}  // namespace game
