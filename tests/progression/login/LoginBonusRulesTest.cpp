// The login bonus without a screen: the day rule over launches on several dates and in a zone,
// the windows that make a calendar current, and claimable days.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "frame/progress/ProgressPrefs.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "progression/content/LoginBonusData.h"
#include "progression/login/LoginBonusController.h"
#include "support/ZoneScope.h"

namespace {

using game::LoginBonusController;
using game::ProgressPrefs;
using logintest::Local;

// Runs the login-day count, the calendar windows and the claim rule on an in-memory store, with no
// scene or popup. The count is taken by CalculateLoginBonusReward, which gets the moment of launch
// as an argument, so tests pass wall-clock times and set the zone they are read in. It keeps one
// count per bonus but a single last-login date for all of them. Whether a day can be claimed then
// follows from that count and the day's claimed flag.
class LoginBonusRulesTest : public ::testing::Test {
 protected:
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
};

TEST_F(LoginBonusRulesTest, OneLoginDayPerLocalCalendarDay) {
  struct Case {
    const char* what;
    const char* zone;
    std::vector<const char*> launches;  // local times
    std::vector<int> days;              // login days after each
    const char* lastDate;               // "last-time-login" afterwards
  };
  // In these zone strings the sign is the reverse of the usual one: "XYZ-09" is nine hours ahead
  // of UTC and "ABC+05" five behind. In the first, 23:50 and 00:10 local are 14:50 and 15:10 on
  // one UTC day, yet they count as two days. In the second, 18:50 and 19:10 local are 23:50 and
  // 00:10 UTC, yet they count as one. A clock set back adds nothing, but the stored date follows
  // it.
  const Case cases[] = {
      {"three days in a row", "UTC0", {"2026-05-01T09:00:00", "2026-05-02T21:00:00", "2026-05-03T08:00:00"}, {1, 2, 3},
       "2026-05-03"},
      {"a ten-day pause adds one", "UTC0", {"2026-05-01T09:00:00", "2026-05-11T09:00:00"}, {1, 2}, "2026-05-11"},
      {"twice on one day", "UTC0", {"2026-05-01T00:00:01", "2026-05-01T23:59:59"}, {1, 1}, "2026-05-01"},
      {"the clock set back", "UTC0", {"2026-05-10T12:00:00", "2026-05-08T12:00:00"}, {1, 1}, "2026-05-08"},
      {"twenty minutes across local midnight", "XYZ-09", {"2026-05-01T23:50:00", "2026-05-02T00:10:00"}, {1, 2},
       "2026-05-02"},
      {"across UTC midnight but not local midnight", "ABC+05", {"2026-05-01T18:50:00", "2026-05-01T19:10:00"}, {1, 1},
       "2026-05-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the count and the stored date, so a row does not start from the last launch of the
    // row before.
    prefs.DeleteAll();
    // Has to be in place before Local() runs, because Local() takes the offset from the current
    // zone.
    testsupport::ZoneScope zone(c.zone);
    const game::LoginBonusMaster bonus = logintest::Bonus("week", 7);
    for (std::size_t i = 0; i < c.launches.size(); ++i) {
      EXPECT_EQ(LoginBonusController::CalculateLoginBonusReward(bonus, Local(c.launches[i])), c.days[i]) << c.launches[i];
      EXPECT_EQ(prefs.GetInt("login-day-week"), c.days[i]);
    }
    EXPECT_EQ(prefs.GetString("last-time-login"), c.lastDate);
    EXPECT_FALSE(prefs.hasUnsavedChanges()) << "the count and the date are saved";
  }
}

TEST_F(LoginBonusRulesTest, TheStoredDateIsSharedAndOlderFormsCount) {
  testsupport::ZoneScope zone("XYZ-09");
  const auto first = logintest::Bonus("first", 3), second = logintest::Bonus("second", 3);
  LoginBonusController::CalculateLoginBonusReward(first, Local("2026-05-02T10:00:00"));
  // The second calendar has its own count, still 0, but the date was already used up by the first
  // one an hour earlier.
  EXPECT_EQ(LoginBonusController::CalculateLoginBonusReward(second, Local("2026-05-02T11:00:00")), 0)
      << "the day was counted for the first calendar";
  // A moment stored by an older version: 23:30 UTC on the 1st is already the 2nd here.
  prefs.SetString("last-time-login", "2026-05-01T23:30:00Z");
  // 23:30 UTC plus nine hours is 08:30 on the 2nd, the same local day as this launch, so nothing
  // is added. Comparing the date text alone would have seen the 1st and counted a day.
  EXPECT_EQ(LoginBonusController::CalculateLoginBonusReward(second, Local("2026-05-02T12:00:00")), 0);
  prefs.SetString("last-time-login", "not a date");
  EXPECT_EQ(LoginBonusController::CalculateLoginBonusReward(second, Local("2026-05-02T12:00:00")), 1)
      << "unreadable counts as no previous login";
  EXPECT_EQ(prefs.GetString("last-time-login"), "2026-05-02") << "and the date form is written";
}

TEST_F(LoginBonusRulesTest, ACalendarIsCurrentFromItsStartUntilBeforeItsEnd) {
  using namespace std::chrono;
  // A local time without a zone, like the parsed windows it is compared with, so the result does
  // not depend on the machine's zone.
  const local_seconds now = local_days(year(2026) / 5 / 1) + hours(12);
  struct Case {
    const char* what;
    const char* start;
    const char* end;
    bool valid;
  };
  // The start is inclusive and the end exclusive. A day without a time means its midnight, so the
  // window from the 1st to the 2nd covers noon on the 1st.
  const Case cases[] = {
      {"ends now", "", "2026-05-01T12:00:00", false},
      {"starts now", "2026-05-01T12:00:00", "", true},
      {"no window", "", "", true},
      {"a day-only window around now", "2026-05-01", "2026-05-02", true},
      {"ended yesterday", "2026-04-01", "2026-04-30T23:59:59", false},
      {"starts in a second", "2026-05-01T12:00:01", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::LoginBonusMaster b = logintest::Bonus(c.what, 1);
    // A bound is set only when its text has a character; otherwise that side of the window stays
    // open as Bonus() left it.
    if (*c.start) b.start = game::ParseContentDateTime(c.start);
    if (*c.end) b.end = game::ParseContentDateTime(c.end);
    EXPECT_EQ(b.IsValidAt(now), c.valid);
    const auto collection = logintest::Collection({b});
    EXPECT_EQ(collection->GetCurrentLoginBonusMaster(now).size(), c.valid ? 1u : 0u);
  }
  // The ended calendar stands first in the list to show that it is skipped rather than blocking
  // the ones after it.
  auto ended = logintest::Bonus("ended", 1);
  ended.end = game::ParseContentDateTime("2026-04-01");
  const auto collection =
      logintest::Collection({ended, logintest::Bonus("first valid", 1), logintest::Bonus("second valid", 1)});
  const auto current = collection->GetCurrentLoginBonusMaster(now);
  ASSERT_EQ(current.size(), 2u);
  EXPECT_EQ(current.front()->id, "first valid") << "list order: the first valid one is current";
}

TEST_F(LoginBonusRulesTest, ADayIsClaimableOnceEarnedUntilClaimed) {
  const auto bonus = logintest::Bonus("week", 3);
  EXPECT_FALSE(bonus.HasRewardToClaim()) << "no login days yet";
  ProgressPrefs::SetLoginDay("week", 2);
  EXPECT_TRUE(bonus.IsClaimable(bonus.days[0]));
  EXPECT_TRUE(bonus.IsClaimable(bonus.days[1]));
  EXPECT_FALSE(bonus.IsClaimable(bonus.days[2])) << "day 3 needs 3 login days";
  ProgressPrefs::SetLoginBonusRewardClaimed("week", 1, 1);
  ProgressPrefs::SetLoginBonusRewardClaimed("week", 2, 1);
  EXPECT_FALSE(bonus.IsClaimable(bonus.days[0]));
  // Day 3 is still unclaimed but not earned, so it must not count as something to claim.
  EXPECT_FALSE(bonus.HasRewardToClaim()) << "everything earned is claimed";
}

}  // namespace
