// The click counter of the house banners: HitBannerCounter(id) asks the time service for
// today's date in Amsterdam (GET "timeService.url" + "/api/Time/current/zone?timeZone=
// Europe/Amsterdam"; a failed or unreadable reply falls back to the local date), then sends
// GET "counterService.url" + "/hit/quorvia/" + CounterEventName(id, date), whose reply is
// ignored. Nothing is sent with the online services off ("ISCLLAPI"); without a counter
// address or HTTP client the hit is skipped with one log line. The requests belong to the
// HTTP client, so a hit finishes when the screen changes. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "frame/views/OnlineViews.h"

namespace game {

/// id + "-" + year + "-" + month + "-" + day, no leading zeros ("result-week3-2026-5-1").
std::string CounterEventName(std::string_view id, const TimeData& date);

void HitBannerCounter(const std::string& id);

}  // namespace game
