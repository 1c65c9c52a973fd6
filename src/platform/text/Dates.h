// Dates as the game stores them: ISO 8601 text for every stored moment (and plain calendar
// dates "YYYY-MM-DD" where only the day counts), parsed back with an error result; now in UTC
// and local time; local dates, whole-day differences and weekdays. Local time
// follows the process time zone (TZ). Pure functions, callable from any thread.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/files/Result.h"

namespace platform {

using TimePoint = std::chrono::system_clock::time_point;

/// Sun = 0 ... Sat = 6 (the order of the game's day-of-week values).
enum class Weekday { Sun, Mon, Tue, Wed, Thu, Fri, Sat };

TimePoint Now();

/// "2026-12-30T08:31:05Z": UTC, whole seconds (the form every stored date uses).
std::string ToIsoUtc(TimePoint t);
/// "2026-12-30T09:31:05+01:00": local wall time with its offset from UTC.
std::string ToIsoLocal(TimePoint t);
inline std::string NowIsoUtc() { return ToIsoUtc(Now()); }
inline std::string NowIsoLocal() { return ToIsoLocal(Now()); }

/// Reads "YYYY-MM-DD" (midnight UTC) or "YYYY-MM-DDTHH:MM:SS" with optional fractional
/// seconds and an optional zone ("Z", "+HH:MM", "-HHMM"); no zone means UTC. A space may stand
/// for the 'T'. Fails with a message on anything else, including impossible dates
/// ("2026-02-30") and times ("24:00:01").
Result<TimePoint> ParseIso(std::string_view text);

/// The calendar date a moment falls on in local time, and its local wall time.
std::chrono::year_month_day LocalDate(TimePoint t);
std::chrono::local_seconds LocalTime(TimePoint t);
/// "2026-05-01": a calendar date with no time and no zone.
std::string ToIsoDate(std::chrono::year_month_day date);
/// Reads exactly "YYYY-MM-DD" as a calendar date (not as a moment: no zone is assumed); fails
/// with a message on anything else, including a day the month does not have.
Result<std::chrono::year_month_day> ParseIsoDate(std::string_view text);

/// Whole days from `from` to `to`, counting only completed 24-hour spans, truncated toward
/// zero (23 h -> 0, -25 h -> -1).
int WholeDaysBetween(TimePoint from, TimePoint to);
/// Calendar days between the local dates of two moments (23:59 -> 00:01 next day is 1).
int LocalDaysBetween(TimePoint from, TimePoint to);

Weekday UtcWeekday(TimePoint t);
Weekday LocalWeekday(TimePoint t);

}  // namespace platform
