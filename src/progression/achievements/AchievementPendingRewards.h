// AchievementPendingRewards: the rewards of collected achievements that have not been granted
// yet, kept in the preferences (text key "AchievementPendingRewards", a JSON list) beside the
// collected keys, so that no reward is lost to a scene change, a quit or a crash between the
// collection and the grant.
//
//   [{"achievementId": "shake-on-it", "items": [{"rewardType": 10, "id": "pixel-picnic"}]}]
//
// The items are stored resolved (random picks made at collection), so a grant never picks
// again. GrantInto applies every entry's unlock keys and removes the entries, saved once, then
// queues the popups on the given reward system; a second grant finds nothing. GrantWhenShown
// waits while the system holds its cards (RewardSystem::holdPopups). An item that no
// longer resolves (the content changed) is skipped with a log line. A damaged text is logged,
// kept under "AchievementPendingRewards_Damaged" and replaced by an empty list. Main thread
// only. While entries wait, their items are held: no random pick takes them again (HeldItems,
// given to RewardGrant::heldElsewhere by the achievements hook).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "progression/rewards/RewardGrant.h"

namespace game {

class RewardSystem;

struct PendingReward {
  std::string achievementId;
  std::vector<RewardItem> items;  // prefix, id and popup kind; pictures are found at the grant
};

class AchievementPendingRewards {
 public:
  static constexpr std::string_view kKey = "AchievementPendingRewards";
  static constexpr std::string_view kDamagedKey = "AchievementPendingRewards_Damaged";

  /// The stored entries (see above for a damaged text).
  static std::vector<PendingReward> Load();
  /// The items of every stored entry, one list (picked, not granted yet).
  static std::vector<RewardItem> HeldItems();
  /// Appends `entries` to the stored list; the caller saves.
  static void Add(const std::vector<PendingReward>& entries);
  /// Grants and removes every entry (see above); returns the items granted.
  static std::vector<RewardItem> GrantInto(RewardSystem& system);
  /// GrantInto now, or, while `system` holds its cards, in the first frame after it lets them
  /// go (a routine of the system: the entries stay stored if its screen goes first).
  static void GrantWhenShown(RewardSystem& system);

 private:
  static engine::Routine GrantOnceFree(engine::Handle<RewardSystem> system);
};

}  // namespace game
