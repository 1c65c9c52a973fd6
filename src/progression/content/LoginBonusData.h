// Login-bonus calendars as the content describes them: the records of the login bonus (reward
// days and an optional window of local time in which a calendar is the current one), and how
// the window's texts are read.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "progression/login/LoginBonusMaster.h"

namespace game {

/// Reads "yyyy-MM-dd" or "yyyy-MM-ddTHH:mm:ss" as local time; none for any other text or a
/// date that does not exist ("2026-13-01", "2026-02-30").
std::optional<std::chrono::local_seconds> ParseContentDateTime(std::string_view text);

}  // namespace game
