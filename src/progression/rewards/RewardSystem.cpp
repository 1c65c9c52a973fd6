/*
 * Grants rewards and feeds the resulting cards to the scene's popup one at a time. Both
 * convenience overloads end in the pointer-span HandleReceivedRewards, which resolves, applies and
 * queues; Update then opens the next card whenever the popup is closed and nothing holds it. The
 * queue is the only state between calls, and a card leaves it at the moment it is shown.
 */
#include "progression/rewards/RewardSystem.h"

#include "engine/core/Log.h"
#include "progression/rewards/RewardReceivedPopup.h"

namespace game {

void RewardSystem::Awake() { ins = engine::Handle<RewardSystem>(this); }

void RewardSystem::Start() { Started().Invoke(*this); }

engine::Event<RewardSystem&>& RewardSystem::Started() {
  static engine::Event<RewardSystem&> started;
  return started;
}

void RewardSystem::Update() {
  if (queue_.empty() || PopupsHeld()) return;
  // A missing popup also goes on to ShowRewardReceivedPopup, which logs once and empties the
  // queue, so the error does not return every frame.
  const RewardReceivedPopup* popup = rewardReceivedPopup.get();
  if (!popup || !popup->isOpen()) ShowRewardReceivedPopup();
}

void RewardSystem::OnDestroy() {
  // Another instance may have taken `ins` in its own Awake by now; only the current holder clears
  // it.
  if (ins == engine::Handle<RewardSystem>(this)) ins.reset();
}

void RewardSystem::HandleReceivedRewards(std::span<const IReward* const> rewards) {
  if (rewards.empty()) return;
  const std::vector<RewardItem> items = grant.Resolve(rewards);
  // A failed save is logged by Apply; the items are unlocked for this run and pending, so
  // the player is still told about them.
  (void)RewardGrant::Apply(items);
  // ShowGrantedRewards returns early on an empty list, so without this line rewards that resolve
  // to no items would leave the earlier cards queued.
  queue_.clear();
  ShowGrantedRewards(items);
}

void RewardSystem::HandleReceivedRewards(std::span<const RewardData> rewards) {
  std::vector<const IReward*> list;
  list.reserve(rewards.size());
  // The pointers refer to the caller's records and are used only until this call returns.
  for (const RewardData& r : rewards) list.push_back(&r);
  HandleReceivedRewards(std::span<const IReward* const>(list));
}

void RewardSystem::HandleReceivedReward(const IReward& reward) {
  const IReward* one[] = {&reward};
  HandleReceivedRewards(std::span<const IReward* const>(one));
}

void RewardSystem::ShowGrantedRewards(std::span<const RewardItem> items) {
  if (items.empty()) return;
  queue_.clear();
  for (const RewardItem& item : items) queue_.push_back(item.entry);
  ShowRewardReceivedPopup();
}

void RewardSystem::ShowRewardReceivedPopup() {
  if (queue_.empty() || PopupsHeld()) return;
  RewardReceivedPopup* popup = rewardReceivedPopup.get();
  if (!popup) {
    engine::Log().error("Rewards: no reward popup in this scene; {} unlocks not shown", queue_.size());
    queue_.clear();
    return;
  }
  // Moved out before pop_front, which destroys the front element.
  RewardPopupEntry entry = std::move(queue_.front());
  queue_.pop_front();
  if (entry.IsTextForm())
    popup->ShowRewardPopup(entry.text);
  else
    popup->ShowRewardPopup(std::move(entry.icon));
}

}  // namespace game
