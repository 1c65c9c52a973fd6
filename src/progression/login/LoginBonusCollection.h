// LoginBonusCollection: the login-bonus calendars of the game and the reward records their
// days name, taken from the progression content. The calendars valid now, in list order, are
// the current ones (GetCurrentLoginBonusMaster); the first of them is the one the player sees.
// A value, shared read-only by the screen that shows it. Main thread only.
#pragma once

#include <chrono>
#include <vector>

#include "progression/content/RewardData.h"
#include "progression/login/LoginBonusMaster.h"

namespace game {

struct ProgressionContent;

class LoginBonusCollection {
 public:
  std::vector<LoginBonusMaster> listLoginBonusMasters;
  /// The reward records the days' `rewards` name.
  std::vector<RewardData> rewards;

  static LoginBonusCollection FromContent(const ProgressionContent& content);

  /// The calendars valid at the local time `now`, in list order.
  std::vector<const LoginBonusMaster*> GetCurrentLoginBonusMaster(std::chrono::local_seconds now) const;
  /// The same at the game clock's now.
  std::vector<const LoginBonusMaster*> GetCurrentLoginBonusMaster() const;

  /// The records of a day's rewards, in its order; an id with no record (the content changed)
  /// is left out with a log line.
  std::vector<RewardData> RewardsOf(const LoginBonusDayMaster& day) const;
};

}  // namespace game
