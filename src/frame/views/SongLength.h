// How long each catalogue song plays, for the song lists: the "details" block the content
// tools write next to the songs in "Data/SongData.json" ({"details": {"<id>": {"seconds":
// 93.5, ...}}}). The installed catalogue is read once, on the first question. Main thread only.
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

struct SongLength {
  /// Seconds by song id; entries without a positive number of seconds are left out.
  static std::map<std::string, float> FromCatalogue(const nlohmann::json& catalogue);
  /// Seconds of `id` in the installed catalogue; 0 when unknown.
  static float Of(const std::string& id);
  /// "m:ss" (seconds rounded to the nearest); "" when that is 0 or less.
  static std::string Format(float seconds);
};

}  // namespace game
