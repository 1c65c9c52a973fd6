/*
 * Turns a JSON text into the ordered list of intro videos. Load reads the file and passes its
 * bytes to Parse, with the path as the name for log lines. Problems are logged, never thrown on
 * purpose: a bad file or list ends in an empty config, a bad entry costs just that entry.
 */
#include "menus/intro/GameIntroData.h"

#include "engine/core/Log.h"
#include "platform/files/DataFile.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"

namespace game {

namespace {

// Folds a missing member, a value AsInt rejects and a negative number into 0, so Parse needs no
// error path: 12 stays 12, -3 becomes 0.
int Seconds(const nlohmann::json& entry, std::string_view key) {
  const nlohmann::json* value = platform::FindMember(entry, key);
  const std::optional<int> seconds = value ? platform::AsInt(*value) : std::nullopt;
  return seconds && *seconds > 0 ? *seconds : 0;
}

}  // namespace

GameIntroDataConfig GameIntroDataConfig::Parse(std::string_view text, std::string_view where) {
  GameIntroDataConfig config;
  auto parsed = platform::ParseJson(text);
  if (!parsed) {
    engine::Log().warn("game intro: {} is not JSON ({}); no intro", where, parsed.error());
    return config;
  }
  const nlohmann::json* list = platform::FindMember(parsed.value(), "listGameIntroData");
  if (!list || !list->is_array()) {
    engine::Log().warn("game intro: {} has no list \"listGameIntroData\"; no intro", where);
    return config;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    GameIntroData data;
    data.url = platform::GetString(entry, "url");
    if (data.url.empty()) {
      // The logged index is the position in the JSON array. After a dropped entry 0, JSON entry 1
      // sits at index 0 of listGameIntroData.
      engine::Log().warn("game intro: {} entry {} has no address; skipped", where, i);
      continue;
    }
    data.startTime = Seconds(entry, "startTime");
    data.endTime = Seconds(entry, "endTime");
    config.listGameIntroData.push_back(std::move(data));
  }
  return config;
}

GameIntroDataConfig GameIntroDataConfig::Load(const std::filesystem::path& path) {
  const platform::FileRead read = platform::ReadDataFile(path);
  if (!read.ok()) {
    engine::Log().warn("game intro: {}; no intro", read.error);
    return {};
  }
  return Parse(read.bytes, path.string());
}

}  // namespace game
