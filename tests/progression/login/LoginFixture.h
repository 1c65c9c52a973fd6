// Small login-bonus content for the login tests: calendars of N days with open windows, two
// reward records that name one item each ("h1" a hero, "n1" a note skin of the reward
// fixture's sources), and a time given as local wall-clock text in the zone of the test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/text/Dates.h"
#include "progression/content/RewardData.h"
#include "progression/login/LoginBonusCollection.h"

namespace logintest {

inline game::RewardData Named(const std::string& id, game::RewardType type, const std::string& item) {
  game::RewardData r(id, type, 1);
  r.specialRewardId = item;
  return r;
}

/// Days 1..`count`; day 1 gives the hero "h1", day 2 the note skin "n1", later days both.
inline game::LoginBonusMaster Bonus(const std::string& id, int count) {
  game::LoginBonusMaster b;
  b.id = id;
  for (int d = 1; d <= count; ++d) {
    game::LoginBonusDayMaster day;
    day.day = d;
    day.rewards = d == 1 ? std::vector<std::string>{"r-hero"}
                  : d == 2 ? std::vector<std::string>{"r-note"}
                           : std::vector<std::string>{"r-hero", "r-note"};
    b.days.push_back(day);
  }
  return b;
}

inline std::shared_ptr<const game::LoginBonusCollection> Collection(std::vector<game::LoginBonusMaster> bonuses) {
  auto c = std::make_shared<game::LoginBonusCollection>();
  c->listLoginBonusMasters = std::move(bonuses);
  c->rewards = {Named("r-hero", game::RewardType::UNLOCK_CHARACTER_HERO, "h1"),
                Named("r-note", game::RewardType::UNLOCK_NOTE, "n1")};
  return c;
}

/// "2026-05-01T23:50:00" read as local time in the current zone (TZ; a zone of one fixed
/// offset, as the tests set).
inline platform::TimePoint Local(const std::string& text) {
  auto utc = platform::ParseIso(text + "Z");
  EXPECT_TRUE(utc) << text;
  // The zone's offset at that moment: local wall time minus UTC.
  const platform::TimePoint asUtc = utc.value_or(platform::TimePoint{});
  const auto offset = platform::LocalTime(asUtc).time_since_epoch() - std::chrono::floor<std::chrono::seconds>(asUtc).time_since_epoch();
  return asUtc - offset;
}

}  // namespace logintest
