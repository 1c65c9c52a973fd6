/*
 * Turns a challenge tree into nested card objects and looks after the scroll position of the map.
 * Show drops the old cards, and Build walks the tree, opening the successors of each row before
 * their cards are made, so a card is created with its lock state already decided. The scroll
 * position is kept in BaseChallenge when a card is tapped, and Update brings it back once after
 * the first Show.
 */
#include "progression/screens/challenge/ChallengeMapView.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/ScrollRect.h"
#include "frame/util/CommonExtensions.h"
#include "progression/challenge/ChallengeTree.h"
#include "progression/screens/challenge/ChallengeAchievementDetail.h"
#include "progression/screens/challenge/ChallengeItemController.h"

namespace game {

// The records are cleared first because Build relies on them: an old entry in built_ would make a
// node count as already built and leave it out.
void ChallengeMapView::Show() {
  gameObject().SetActive(true);
  items_.clear();
  clicks_.clear();
  built_.clear();
  opened_.clear();
  engine::GameObject* root = rootContainer.get();
  if (!root) return;
  // Loops over a copy of the child list, since the list may change while its objects are
  // destroyed. Hiding them first takes them off the screen at once.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(root->children())) {
    child->SetActive(false);
    engine::Destroy(child);
  }
  const ChallengeTree& tree = challengeRoadMap ? *challengeRoadMap : ChallengeTree::Shared();
  if (tree.start) {
    // The first node has no predecessor to open it, so it is opened here.
    tree.start->SetCanPlay(true);
    opened_.insert(tree.start.get());
    Build(*root, {tree.start});
  } else {
    engine::Log().warn("Challenge map: the road map has no first node; nothing to show");
  }
  if (onBuilt) onBuilt(*this, items_.empty());
  // Only true until the first Update has run. Later calls of Show neither jump to the top nor
  // start a restore.
  restorePending_ = !scrollRestored_;
  if (engine::ui::ScrollRect* scroll = scrollContainer.get(); scroll && restorePending_)
    scroll->SetVerticalNormalizedPosition(1);  // the top, until a restore moves it
}

// Follows a single road in a loop, with each card becoming the parent of the next, and recurses
// only for the branches of a fork. A node shared by two branches gets its card under the branch
// that is built first.
void ChallengeMapView::Build(engine::GameObject& container, NodeList list) {
  engine::GameObject* current = &container;
  for (list = Unbuilt(list); !list.empty(); list = Unbuilt(list)) {
    OpenSuccessors(list);
    if (list.size() == 1) {
      ChallengeItemController* item = CreateNode(*current, list.front(), 0, 1);
      if (!item) return;
      current = &item->gameObject();
      list = list.front()->NextChallenges();
      continue;
    }
    if (!forkChallengePrefab) return;
    engine::GameObject& fork = forkChallengePrefab(*current);
    CommonExtensions::SetParentUnitScale(fork, *current);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (ChallengeItemController* item = CreateNode(fork, list[i], i, list.size()))
        Build(item->gameObject(), list[i]->NextChallenges());
    return;
  }
}

ChallengeMapView::NodeList ChallengeMapView::Unbuilt(const NodeList& list) {
  NodeList out;
  for (const auto& node : list) {
    if (!node) continue;
    if (built_.count(node.get()) || std::find(out.begin(), out.end(), node) != out.end()) {
      engine::Log().warn("Challenge map: node '{}' is reached a second time; it is built once", node->Id());
      continue;
    }
    out.push_back(node);
  }
  return out;
}

// The first visit in a build overwrites the flag left by an earlier one, and later visits can only
// open the node. With one predecessor not got over and a second one that is, the flag goes from
// false to true.
void ChallengeMapView::OpenSuccessors(const NodeList& list) {
  for (const auto& node : list) {
    const bool gotOver = node->IsGotOver();
    for (const auto& next : node->NextChallenges()) {
      // A node that follows several nodes opens when any of them is got over.
      const bool open = opened_.insert(next.get()).second ? gotOver : (next->CanPlay() || gotOver);
      next->SetCanPlay(open);
    }
  }
}

ChallengeItemController* ChallengeMapView::CreateNode(engine::GameObject& container, const std::shared_ptr<BaseChallenge>& node,
                                                      std::size_t index, std::size_t count) {
  if (!singleChallengePrefab) return nullptr;
  built_.insert(node.get());
  ChallengeItemController& item = singleChallengePrefab(container);
  item.Show(node, NodeShape::OfBranch(index, count), challengeAchievementDetail.get());
  CommonExtensions::SetParentUnitScale(item.gameObject(), container);
  engine::Handle<ChallengeMapView> self(this);
  clicks_.push_back(item.OnChallengeItemClickedEvent.Subscribe([self] {
    if (ChallengeMapView* view = self.get()) view->KeepScrollPosition();
  }));
  items_.emplace_back(&item);
  return &item;
}

ChallengeItemController* ChallengeMapView::ItemOf(std::string_view id) const {
  for (const auto& h : items_)
    if (ChallengeItemController* item = h.get(); item && item->node() && item->node()->Id() == id) return item;
  return nullptr;
}

void ChallengeMapView::KeepScrollPosition() {
  if (engine::ui::ScrollRect* scroll = scrollContainer.get())
    BaseChallenge::VerticalMapScrollValue = scroll->verticalNormalizedPosition();
}

void ChallengeMapView::Update() {
  if (!restorePending_) return;
  // Cleared before the checks, so the restore has one chance even when there is no scroll view or
  // no challenge was being played.
  restorePending_ = false;
  scrollRestored_ = true;
  engine::ui::ScrollRect* scroll = scrollContainer.get();
  if (!scroll || !BaseChallenge::PlayingChallenge) return;
  engine::tween::VerticalNormalizedPos(*scroll, BaseChallenge::VerticalMapScrollValue, kScrollRestoreSeconds);
}

}  // namespace game
