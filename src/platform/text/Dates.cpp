/*
 * Converts between points in time and ISO 8601 text, and answers calendar questions in UTC or in
 * the machine's zone. Parsing moves one Reader from left to right over date, time, fraction and
 * zone, and the first part that does not fit ends it with a failure quoting the whole text. The
 * local functions all go through ToLocal. Time points stay in UTC: an offset is added only to show
 * local time, and subtracted when parsing.
 */
#include "platform/text/Dates.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace platform {
namespace {

using namespace std::chrono;

// A moment split up as the local clock shows it: 23:30 UTC at +02:00 gives the next day, 01:30 and
// 7200 s. `day` uses sys_days only as a day count; it is not a UTC instant.
struct LocalParts {
  sys_days day;            // the local calendar day
  seconds timeOfDay{};     // local wall time within it
  seconds offset{};        // local - UTC
};

LocalParts ToLocal(TimePoint t) {
  const std::time_t secs = system_clock::to_time_t(time_point_cast<seconds>(t));
  std::tm tm{};
  // Uses the zone rules in force at that moment, so summer and winter dates can get different
  // offsets.
  localtime_r(&secs, &tm);
  LocalParts p;
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 mean January 2024.
  p.day = sys_days(year(tm.tm_year + 1900) / month(static_cast<unsigned>(tm.tm_mon + 1)) / day(static_cast<unsigned>(tm.tm_mday)));
  p.timeOfDay = hours(tm.tm_hour) + minutes(tm.tm_min) + seconds(tm.tm_sec);
  p.offset = seconds(tm.tm_gmtoff);
  return p;
}

std::string FormatDayAndTime(sys_days d, seconds tod) {
  const year_month_day ymd(d);
  const hh_mm_ss<seconds> hms(tod);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(ymd.year()),
                     static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hms.hours().count(),
                     hms.minutes().count(), hms.seconds().count());
}

/// A cursor over the text being parsed.
struct Reader {
  std::string_view s;
  std::size_t at = 0;

  // Takes exactly `digits` digits. All are checked before anything is converted, so signs and
  // spaces are refused, and a failure leaves both `at` and `out` unchanged.
  bool Number(int digits, int& out) {
    if (at + static_cast<std::size_t>(digits) > s.size()) return false;
    for (int i = 0; i < digits; ++i)
      if (s[at + static_cast<std::size_t>(i)] < '0' || s[at + static_cast<std::size_t>(i)] > '9') return false;
    std::from_chars(s.data() + at, s.data() + at + digits, out);
    at += static_cast<std::size_t>(digits);
    return true;
  }
  bool Take(char c) {
    if (at < s.size() && s[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  bool Done() const { return at == s.size(); }
  // The '\0' at the end is neither digit nor sign, so callers can test the result without a bounds
  // check.
  char Peek() const { return at < s.size() ? s[at] : '\0'; }
};

Failure Bad(std::string_view text, const char* why) { return Fail(fmt::format("bad date '{}': {}", text, why)); }

/// Reads an optional zone at the reader; its offset from UTC.
Result<seconds> ReadZone(Reader& r, std::string_view text) {
  // A text without a zone is taken as UTC, not as local time.
  if (r.Done()) return seconds(0);
  if (r.Take('Z') || r.Take('z')) return seconds(0);
  const char sign = r.Peek();
  if (sign != '+' && sign != '-') return Bad(text, "unexpected text after the time");
  ++r.at;
  int hh = 0, mm = 0;
  if (!r.Number(2, hh)) return Bad(text, "bad zone");
  // The colon and the minutes are optional: "+05:30" and "+0530" both give 19800 s, "+05" gives
  // 18000 s.
  r.Take(':');
  if (!r.Done() && !r.Number(2, mm)) return Bad(text, "bad zone");
  if (hh > 23 || mm > 59) return Bad(text, "bad zone");
  const seconds off = hours(hh) + minutes(mm);
  return sign == '-' ? -off : off;
}

/// Reads "YYYY-MM-DD" at the reader: a day that exists.
Result<year_month_day> ReadDate(Reader& r, std::string_view text) {
  int y = 0, mo = 0, d = 0;
  if (!r.Number(4, y) || !r.Take('-') || !r.Number(2, mo) || !r.Take('-') || !r.Number(2, d))
    return Bad(text, "expected YYYY-MM-DD");
  const year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // Refuses 2023-02-29 or month 13 here, before a caller turns the fields into a day count.
  if (!ymd.ok()) return Bad(text, "no such day");
  return ymd;
}

}  // namespace

TimePoint Now() { return system_clock::now(); }

std::string ToIsoUtc(TimePoint t) {
  // Rounds down, not toward zero, so times before 1970 work: half a second before the epoch
  // becomes 1969-12-31T23:59:59, and the time of day is never negative.
  const auto secs = floor<seconds>(t);
  const sys_days d = floor<days>(secs);
  return FormatDayAndTime(d, secs - d) + "Z";
}

std::string ToIsoLocal(TimePoint t) {
  const LocalParts p = ToLocal(t);
  const long off = static_cast<long>(p.offset.count());
  // The sign is split off before dividing: -19800 gives 5 and 30, shown as "-05:30".
  const long mag = off < 0 ? -off : off;
  return FormatDayAndTime(p.day, p.timeOfDay) + fmt::format("{}{:02}:{:02}", off < 0 ? '-' : '+', mag / 3600, (mag % 3600) / 60);
}

Result<TimePoint> ParseIso(std::string_view text) {
  Reader r{text};
  auto date = ReadDate(r, text);
  if (!date) return Result<TimePoint>::From(date.status());
  TimePoint t = sys_days(date.value());
  // A date alone means midnight UTC.
  if (r.Done()) return t;
  if (!r.Take('T') && !r.Take('t') && !r.Take(' ')) return Bad(text, "expected 'T' before the time");
  int hh = 0, mi = 0, ss = 0;
  if (!r.Number(2, hh) || !r.Take(':') || !r.Number(2, mi)) return Bad(text, "expected HH:MM");
  if (r.Take(':') && !r.Number(2, ss)) return Bad(text, "expected seconds");
  if (hh > 23 || mi > 59 || ss > 59) return Bad(text, "no such time");
  t += hours(hh) + minutes(mi) + seconds(ss);
  if (r.Take('.') || r.Take(',')) {
    long long frac = 0, scale = 1;
    int digits = 0;
    while (r.Peek() >= '0' && r.Peek() <= '9') {
      // Digits after the ninth are read past but not used, which keeps `frac` and `scale` within
      // nanoseconds.
      if (digits < 9) {
        frac = frac * 10 + (r.Peek() - '0');
        scale *= 10;
      }
      ++digits;
      ++r.at;
    }
    if (digits == 0) return Bad(text, "expected digits after the point");
    // ".25" gives frac 25 and scale 100, so 25 * 10,000,000 = 250,000,000 ns.
    t += duration_cast<system_clock::duration>(nanoseconds(frac * (1'000'000'000LL / scale)));
  }
  auto zone = ReadZone(r, text);
  if (!zone) return Result<TimePoint>::From(zone.status());
  if (!r.Done()) return Bad(text, "unexpected text after the zone");
  // Local time minus offset is UTC: 12:00+02:00 becomes 10:00.
  return t - zone.value();
}

year_month_day LocalDate(TimePoint t) { return year_month_day(ToLocal(t).day); }

local_seconds LocalTime(TimePoint t) {
  const LocalParts p = ToLocal(t);
  // The same day count is relabelled as local time, so the type keeps it from being mixed with UTC
  // times.
  return local_days(p.day.time_since_epoch()) + p.timeOfDay;
}

std::string ToIsoDate(year_month_day date) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

Result<year_month_day> ParseIsoDate(std::string_view text) {
  Reader r{text};
  auto date = ReadDate(r, text);
  if (date && !r.Done()) return Bad(text, "expected YYYY-MM-DD alone");
  return date;
}

// Counts full 24-hour spans: 47 hours give 1, and 23 hours backwards give 0.
int WholeDaysBetween(TimePoint from, TimePoint to) {
  return static_cast<int>(duration_cast<days>(to - from).count());  // truncates toward zero
}

// Counts local midnights crossed, so 23:59 to 00:01 is 1. Subtracting day numbers keeps a 23- or
// 25-hour day at exactly one.
int LocalDaysBetween(TimePoint from, TimePoint to) {
  return static_cast<int>((ToLocal(to).day - ToLocal(from).day).count());
}

Weekday UtcWeekday(TimePoint t) {
  // c_encoding runs from 0 for Sunday to 6 for Saturday, and the cast relies on Weekday using the
  // same numbers.
  return static_cast<Weekday>(weekday(floor<days>(t)).c_encoding());
}

Weekday LocalWeekday(TimePoint t) { return static_cast<Weekday>(weekday(ToLocal(t).day).c_encoding()); }

}  // namespace platform
