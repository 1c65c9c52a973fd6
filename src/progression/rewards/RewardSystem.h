// RewardSystem: the scene component that grants rewards and shows what they unlocked, one
// popup after another. `ins` is the instance of the scene being shown: set when an instance
// is created, cleared when that instance goes (a handle, so it never points at a destroyed
// one); callers check it before use.
//
// HandleReceivedRewards grants a list through `grant` (RewardGrant: resolve, then the unlock
// keys written and saved once), then shows the first popup; each close of the popup shows the
// next. A non-empty list replaces the popups still queued from an earlier call (their items
// are unlocked already); an empty list changes nothing, so a caller that hands over its list
// after every check does not drop the popups of the last one. Items a caller has granted
// itself (RewardGrant::Apply) are queued the same way by ShowGrantedRewards. Started() is
// raised when an instance starts (grants kept waiting for a screen hook in there).
//
// A screen whose own panel must be read first sets `holdPopups` (the challenge result, until
// its road map opens): while it answers true no card opens - queued cards wait and come in
// the first frame it answers false - and the achievement rewards still pending stay stored
// (AchievementPendingRewards), so leaving the screen first hands them to the next one.
// Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "progression/rewards/RewardData.h"
#include "progression/rewards/RewardGrant.h"
#include "progression/rewards/RewardPopupEntry.h"

namespace game {

class RewardReceivedPopup;

class RewardSystem : public engine::Component {
 public:
  static inline engine::Handle<RewardSystem> ins{};

  engine::Handle<RewardReceivedPopup> rewardReceivedPopup;
  /// How rewards are granted (the installed content by default; tests give their own).
  RewardGrant grant;
  /// While it answers true the cards wait (see above); none: never held.
  std::function<bool()> holdPopups;

  void HandleReceivedRewards(std::span<const IReward* const> rewards);
  /// The content's records.
  void HandleReceivedRewards(std::span<const RewardData> rewards);
  void HandleReceivedReward(const IReward& reward);
  /// Queues the popups of items already granted (same queue rule as above).
  void ShowGrantedRewards(std::span<const RewardItem> items);
  /// Shows the first queued popup and removes it from the queue; nothing when it is empty
  /// or the cards are held.
  void ShowRewardReceivedPopup();
  /// `holdPopups` answers true now.
  bool PopupsHeld() const { return holdPopups && holdPopups(); }

  /// The popups still waiting (the one shown is not among them).
  const std::deque<RewardPopupEntry>& queue() const { return queue_; }

  void Awake() override;
  void Start() override;
  /// Opens the next waiting card once the hold is lifted.
  void Update() override;
  void OnDestroy() override;

  /// Raised by every instance when it starts.
  static engine::Event<RewardSystem&>& Started();

 private:
  std::deque<RewardPopupEntry> queue_;
};

}  // namespace game
