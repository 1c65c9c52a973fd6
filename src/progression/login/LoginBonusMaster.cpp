/*
 * The claim and validity rules, each written once. The static forms take an id, for tiles that
 * know only that; the member forms pass their own id to them, so the tiles and the automatic
 * opening agree.
 */
#include "progression/login/LoginBonusMaster.h"

#include <algorithm>

#include "frame/progress/ProgressPrefs.h"

namespace game {

int LoginBonusMaster::LoginDaysOf(std::string_view bonusId) { return ProgressPrefs::GetLoginDay(bonusId); }

bool LoginBonusMaster::IsClaimed(std::string_view bonusId, int day) {
  return ProgressPrefs::IsLoginBonusRewardClaimed(bonusId, day);
}

bool LoginBonusMaster::IsClaimable(std::string_view bonusId, int day) {
  return LoginDaysOf(bonusId) >= day && !IsClaimed(bonusId, day);
}

bool LoginBonusMaster::HasRewardToClaim() const {
  return std::any_of(days.begin(), days.end(), [this](const LoginBonusDayMaster& d) { return IsClaimable(d); });
}

bool LoginBonusMaster::IsValidAt(std::chrono::local_seconds now) const {
  // `end` itself is outside the window, so a calendar that starts at the second another ends never
  // overlaps it.
  return (!start || *start <= now) && (!end || now < *end);
}

}  // namespace game
