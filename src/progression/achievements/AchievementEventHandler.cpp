/*
 * Turns an activity into collected achievements, a notification and stored rewards. Check runs
 * first; the rewards are resolved and added to the pending store before the one save, and granting
 * comes later from that store, not from this call's local list.
 */
#include "progression/achievements/AchievementEventHandler.h"

#include <vector>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/core/DelayedCall.h"
#include "platform/prefs/Prefs.h"
#include "progression/achievements/IAchievementNotificationPanel.h"
#include "progression/achievements/AchievementPendingRewards.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

constexpr std::string_view kAccepted[] = {"SongClearedActivity", "SongFailedActivity", "ActionEventActivity"};

}  // namespace

// The span points at a static array, so it stays valid after the call.
std::span<const std::string_view> AchievementEventHandler::AcceptedActivities() const { return kAccepted; }

void AchievementEventHandler::Handle(const std::shared_ptr<GameActivity>& activity) {
  const AchievementCollection& collection = achievementCollection ? *achievementCollection : AchievementCollection::Shared();
  const AchievementList collected = collection.Check(activity.get());
  // An activity that completes nothing ends here, without a write to disk.
  if (collected.empty()) return;
  if (engine::Component* c = achievementNotificationController.get())
    if (auto* panel = dynamic_cast<IAchievementNotificationPanel*>(c)) panel->Show(collected);

  std::vector<PendingReward> pending;
  // With the switch off `pending` stays empty: the collected keys are still saved below, but no
  // grant is scheduled.
  if (GameConfig::achievementRewardsEnabled >= 1) {
    // Picked and not granted yet: the entries still stored, then this call's, so no random
    // pick takes an item another one holds.
    std::vector<RewardItem> held = AchievementPendingRewards::HeldItems();
    for (const AchievementPtr& a : collected) {
      std::vector<const IReward*> rewards;
      for (const RewardData& r : a->Rewards()) rewards.push_back(&r);
      PendingReward entry{a->Id(), grant.Resolve(std::span<const IReward* const>(rewards), held)};
      // The items are copied into `held` before the entry is moved away on the next line. If two
      // achievements complete together, the second resolves against the first one's items too.
      held.insert(held.end(), entry.items.begin(), entry.items.end());
      // An achievement that resolves to no items leaves no entry, so it alone does not start the
      // wait.
      if (!entry.items.empty()) pending.push_back(std::move(entry));
    }
    AchievementPendingRewards::Add(pending);
  }
  // The collected keys and their pending rewards reach the disk together.
  if (platform::Status saved = platform::Prefs().Save(); !saved)
    engine::Log().error("Achievements: saving {} collected achievements failed ({})", collected.size(), saved.error());
  // A failed save is only logged; the grant still goes ahead.
  if (pending.empty()) return;
  // The lambda captures nothing and looks up the reward system after the wait, because the one
  // present now may be gone by then.
  StartRoutine(DelayedCall::Run(kRewardDelaySeconds, [] {
    if (RewardSystem* system = RewardSystem::ins.get()) AchievementPendingRewards::GrantWhenShown(*system);
  }));
}

}  // namespace game
