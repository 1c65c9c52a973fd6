// AchievementEventHandler: the scene component that checks achievements against the activities
// of the bus (cleared and failed songs, animation events). For each activity:
//   1. the collection's Check gives the achievements it completed (stored as collected);
//   2. the notification panel shows them;
//   3. while the tuning switch "ISRAE" (GameConfig::achievementRewardsEnabled) is 1 or more,
//      each one's rewards are resolved now and kept as a pending entry beside its collected
//      key (AchievementPendingRewards); then the preferences are saved once;
//   4. 4 seconds later, if the scene still has a reward system, the pending entries are
//      granted and their popups queued. The wait is a routine of this component: it never
//      fires once the handler is gone, and the entries then wait for the next reward system
//      that starts (AchievementsHook grants them a second after it does).
// Main thread only.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Handle.h"
#include "frame/views/GameActivityCenter.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/rewards/RewardGrant.h"

namespace game {

class AchievementEventHandler final : public GameActivityHandlerComponent {
 public:
  static constexpr float kRewardDelaySeconds = 4.0f;

  /// A component implementing IAchievementNotificationPanel; none shows nothing.
  engine::Handle<engine::Component> achievementNotificationController;
  /// The catalogue asked; null: AchievementCollection::Shared().
  std::shared_ptr<AchievementCollection> achievementCollection;
  /// How the rewards are resolved at collection (the installed content by default).
  RewardGrant grant;

  std::span<const std::string_view> AcceptedActivities() const override;
  void Handle(const std::shared_ptr<GameActivity>& activity) override;
};

}  // namespace game
