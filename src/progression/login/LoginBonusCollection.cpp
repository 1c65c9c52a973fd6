/*
 * Holds its own copies of the content's calendars and rewards, picks the calendars whose window
 * contains a given time, and turns the reward ids of a day into records.
 */
#include "progression/login/LoginBonusCollection.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "frame/views/GameClock.h"
#include "platform/text/Dates.h"
#include "progression/content/ProgressionContent.h"

namespace game {

LoginBonusCollection LoginBonusCollection::FromContent(const ProgressionContent& content) {
  return {content.listLoginBonusMasters, content.rewards};
}

// The pointers lead into `listLoginBonusMasters`: they hold only while this collection lives and
// that list is left unchanged. A caller that keeps a calendar longer has to copy it, as
// LoginBonusController::Start does.
std::vector<const LoginBonusMaster*> LoginBonusCollection::GetCurrentLoginBonusMaster(
    std::chrono::local_seconds now) const {
  std::vector<const LoginBonusMaster*> valid;
  for (const LoginBonusMaster& bonus : listLoginBonusMasters)
    if (bonus.IsValidAt(now)) valid.push_back(&bonus);
  return valid;
}

std::vector<const LoginBonusMaster*> LoginBonusCollection::GetCurrentLoginBonusMaster() const {
  return GetCurrentLoginBonusMaster(platform::LocalTime(GameClock::Now()));
}

std::vector<RewardData> LoginBonusCollection::RewardsOf(const LoginBonusDayMaster& day) const {
  std::vector<RewardData> found;
  for (const std::string& id : day.rewards) {
    // The first record with the id wins. An id that the day lists twice gives two records.
    auto it = std::find_if(rewards.begin(), rewards.end(), [&](const RewardData& r) { return r.id == id; });
    if (it != rewards.end())
      found.push_back(*it);
    else
      engine::Log().warn("Login bonus: day {} names the reward '{}', which no longer exists; claimed without it",
                         day.day, id);
  }
  return found;
}

}  // namespace game
