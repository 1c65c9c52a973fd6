// A login-bonus calendar (LoginBonusMaster) and its reward days (LoginBonusDayMaster), as the
// progression content holds them ("login_bonus.json"), with the rules read from the player's
// login values in the progress store:
//  - the bonus's login days are "login-day-" + id;
//  - a day is claimed once "login-bonus-claimed-reward-" + id + "-" + day is set;
//  - a day is claimable when the login days reach its `day` and it is not claimed yet;
//  - the bonus is valid at a local time when `start` <= now < `end` (an empty side is open).
// Main thread only (the rules read the preferences).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LoginBonusDayMaster {
  int day = 1;  // login days needed, from 1
  std::string dayText;               // the tile's label; empty: "Day " + day
  std::vector<std::string> rewards;  // ids of "rewards.json"
  std::string iconReward;            // sprite name; may be empty
};

struct LoginBonusMaster {
  std::string id;
  std::vector<LoginBonusDayMaster> days;  // in display order
  std::string startTime, endTime;  // as written; empty: unbounded
  /// The window read from startTime and endTime, in local time (empty: unbounded).
  std::optional<std::chrono::local_seconds> start, end;

  int LoginDays() const { return LoginDaysOf(id); }
  bool IsClaimed(const LoginBonusDayMaster& day) const { return IsClaimed(id, day.day); }
  bool IsClaimable(const LoginBonusDayMaster& day) const { return IsClaimable(id, day.day); }
  /// Any of its days is claimable.
  bool HasRewardToClaim() const;
  bool IsValidAt(std::chrono::local_seconds now) const;

  /// The same rules for a bonus known by its id.
  static int LoginDaysOf(std::string_view bonusId);
  static bool IsClaimed(std::string_view bonusId, int day);
  static bool IsClaimable(std::string_view bonusId, int day);
};

}  // namespace game
