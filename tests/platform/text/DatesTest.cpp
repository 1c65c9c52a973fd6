// Dates: ISO 8601 text out and back, parse failures, day differences and weekdays in UTC and
// in a local zone.
#include "platform/text/Dates.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ZoneScope.h"

namespace platform {
namespace {

using namespace std::chrono;

// Compares date text with time points built by std::chrono calendar arithmetic, so the expected
// moments in the parsing tests do not rest on the parser itself. Other tests get their moments
// through At, which records a non-fatal failure for unreadable text and carries on with the epoch.
// Tests of local results hold a ZoneScope in a named variable, made before the first local call
// and kept to the end of the test.
TimePoint At(const char* iso) {
  auto t = ParseIso(iso);
  EXPECT_TRUE(t) << iso << ": " << t.error();
  return t.value_or(TimePoint{});
}

using testsupport::ZoneScope;

TEST(Dates, IsoTextRoundTrips) {
  const TimePoint t = sys_days(year(2026) / 12 / 30) + hours(8) + minutes(31) + seconds(5);
  EXPECT_EQ(ToIsoUtc(t), "2026-12-30T08:31:05Z");
  EXPECT_EQ(ParseIso(ToIsoUtc(t)).value(), t);
  // This moment is one hour before the epoch, a count of -3600 s, so the split into day and time
  // has to round down to 31 December rather than toward zero.
  EXPECT_EQ(ToIsoUtc(sys_days(year(1969) / 12 / 31) + hours(23)), "1969-12-31T23:00:00Z");
  // Now round-trips to the second.
  const TimePoint now = Now();
  EXPECT_EQ(ParseIso(NowIsoUtc()).value(), floor<seconds>(now)) ;
}

// The first five rows are one instant: 15:45 less two hours, and 08:15 plus five and a half, both
// give 13:45 UTC. Text without a zone reads as UTC, missing seconds are zero and a bare date is
// midnight.
TEST(Dates, ParseAcceptsTheStoredForms) {
  const TimePoint base = sys_days(year(2024) / 2 / 29) + hours(13) + minutes(45);
  struct Row {
    const char* text;
    TimePoint expected;
  } rows[] = {
      {"2024-02-29T13:45:00Z", base},
      {"2024-02-29T13:45Z", base},
      {"2024-02-29 13:45:00", base},
      {"2024-02-29T15:45:00+02:00", base},
      {"2024-02-29T08:15:00-0530", base},
      {"2024-02-29T13:45:00.250Z", base + milliseconds(250)},
      {"2024-02-29", sys_days(year(2024) / 2 / 29)},
  };
  for (const auto& r : rows) {
    auto got = ParseIso(r.text);
    ASSERT_TRUE(got) << r.text << ": " << got.error();
    EXPECT_EQ(got.value(), r.expected) << r.text;
  }
}

TEST(Dates, ParseRefusesWithAReason) {
  for (const char* bad : {"", "2024", "2024-13-01", "2023-02-29", "2024-02-30", "2024-02-29T24:00:01",
                          "2024-02-29T12:60", "2024-02-29X12:00", "2024-02-29T12:00:00+25:00", "2024-02-29T12:00:00Q",
                          "2024-02-29T12:00:00.", "24-02-29", "2024-2-29", "2024-02-29T12:00:00Z trailing"}) {
    auto got = ParseIso(bad);
    EXPECT_FALSE(got) << "'" << bad << "'";
    EXPECT_NE(got.error().find("bad date"), std::string::npos) << bad;
  }
}

TEST(Dates, CalendarDatesAreDaysNotMoments) {
  EXPECT_EQ(ToIsoDate(year(2026) / 5 / 1), "2026-05-01");
  // The accepted value is a leap day. The refused texts show that this parser takes a padded date
  // and nothing after it, not even a space.
  EXPECT_EQ(ParseIsoDate("2024-02-29").value(), year(2024) / 2 / 29);
  for (const char* bad : {"", "2024-02-30", "2024-2-29", "2024-02-29T00:00:00Z", "2024-02-29 ", "29/02/2024"})
    EXPECT_FALSE(ParseIsoDate(bad)) << "'" << bad << "'";
  // The local date of a moment follows the zone; the date text read back does not move.
  ZoneScope zone("ABC+05");  // five hours west of UTC
  // 03:00 less five hours is 22:00 on the day before, so the local date falls back into April.
  const TimePoint early = At("2026-05-01T03:00:00Z");
  EXPECT_EQ(LocalDate(early), year(2026) / 4 / 30);
  EXPECT_EQ(LocalTime(early), local_days(year(2026) / 4 / 30) + hours(22));
  EXPECT_EQ(ParseIsoDate(ToIsoDate(LocalDate(early))).value(), year(2026) / 4 / 30);
}

// The negative rows tell truncation from rounding down: -23 h gives 0 and -25 h gives -1, where
// rounding down would give -1 and -2.
TEST(Dates, WholeDaysTruncateTowardZero) {
  const TimePoint t0 = At("2026-03-01T12:00:00Z");
  struct Row {
    hours after;
    int days;
  } rows[] = {{hours(0), 0}, {hours(23), 0}, {hours(24), 1}, {hours(71), 2}, {hours(-23), 0}, {hours(-25), -1}};
  for (const auto& r : rows) EXPECT_EQ(WholeDaysBetween(t0, t0 + r.after), r.days) << r.after.count() << " h";
}

TEST(Dates, LocalDaysAndWeekdaysFollowTheZone) {
  ZoneScope zone("XYZ-03");  // three hours east of UTC, no daylight time
  const TimePoint lateUtc = At("2026-12-30T20:59:00Z");  // 23:59 local on Wednesday
  const TimePoint nextLocal = At("2026-12-30T21:01:00Z");  // 00:01 local on Thursday
  // The moments are two minutes apart but on either side of local midnight, so the calendar
  // difference is 1 while the elapsed whole days are 0.
  EXPECT_EQ(LocalDaysBetween(lateUtc, nextLocal), 1);
  EXPECT_EQ(WholeDaysBetween(lateUtc, nextLocal), 0);
  EXPECT_EQ(UtcWeekday(nextLocal), Weekday::Wed);
  EXPECT_EQ(LocalWeekday(nextLocal), Weekday::Thu);
  EXPECT_EQ(ToIsoLocal(nextLocal), "2026-12-31T00:01:00+03:00");
  EXPECT_EQ(ParseIso(ToIsoLocal(nextLocal)).value(), nextLocal);
}

TEST(Dates, WeekdayTable) {
  struct Row {
    const char* date;
    Weekday day;
  } rows[] = {{"1970-01-01", Weekday::Thu}, {"2000-02-29", Weekday::Tue}, {"2026-12-27", Weekday::Sun},
              {"2027-01-02", Weekday::Sat}};
  for (const auto& r : rows) EXPECT_EQ(UtcWeekday(At(r.date)), r.day) << r.date;
}

TEST(Dates, WestOfUtcLocalTextCarriesANegativeOffset) {
  // The zone string counts hours west as positive, while ISO text writes the same offset as
  // negative. Midnight less 5:30 is 18:30 on the previous day, which also moves the year and the
  // weekday.
  ZoneScope zone("ABC+05:30");
  EXPECT_EQ(ToIsoLocal(At("2026-01-01T00:00:00Z")), "2025-12-31T18:30:00-05:30");
  EXPECT_EQ(LocalWeekday(At("2026-01-01T00:00:00Z")), Weekday::Wed);
}

}  // namespace
}  // namespace platform
