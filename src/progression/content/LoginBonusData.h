// Login-bonus calendars as the content describes them: reward days and an optional window of
// local time in which a calendar is the current one.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct LoginBonusDayMaster {
  int day = 1;  // login days needed, from 1
  std::string dayText;
  std::vector<std::string> rewards;  // ids of "rewards.json"
  std::string iconReward;            // sprite name; may be empty
};

struct LoginBonusMaster {
  std::string id;
  std::vector<LoginBonusDayMaster> days;
  std::string startTime, endTime;  // as written; empty: unbounded
  /// The window read from startTime and endTime, in local time (empty: unbounded).
  std::optional<std::chrono::local_seconds> start, end;
};

/// Reads "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss" as local time; none for any other text or a
/// date that does not exist ("2026-13-01", "2026-02-30").
std::optional<std::chrono::local_seconds> ParseContentDateTime(std::string_view text);

}  // namespace game
