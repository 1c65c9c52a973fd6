/*
 * Turns a settings file into a flat map of dotted keys and answers lookups from it. Load flattens
 * the JSON object, then warns about repeated and unknown keys, naming the keys but not their
 * values. Get asks the environment at each call and the map second, so a variable also overrides a
 * value stored with Set.
 */
#include "platform/net/BuildSettings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "platform/json/JsonFile.h"
#include "platform/json/JsonParse.h"

namespace platform {

std::string BuildSettings::VariableFor(std::string_view key) {
  std::string name = "TEMPO_CLASH_";
  // toupper is undefined for negative char values, hence the cast to unsigned char. "geo.url"
  // gives TEMPO_CLASH_GEO_URL.
  for (const char c : key) name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

namespace {

// The keys the game reads (see the header); anything else in a settings file is a typo or a
// leftover, and is named in a warning.
constexpr std::string_view kKnownKeys[] = {
    "environment",          "remoteConfig.url",       "remoteConfig.file", "remoteConfig.readyAfterSeconds",
    "remoteConfig.neverReady", "analytics.collectorUrl", "analytics.accessKey", "network.checkUrl",
    "backend.endpoint",     "backend.apiKey",         "backend.credential", "backend.credentialSecret",
    "links.chatServer",     "links.socialPage",       "links.shortVideoPage", "links.videoChannel",
    "links.privacyPolicy",  "links.storePage",        "characters.defaultUnlocked", "geo.url",
    "services.os",          "leaderboard.baseUrl",    "leaderboard.accessKey", "support.baseUrl",
    "support.accessKey",    "cloudBanners.baseUrl",   "cloudBanners.accessKey", "backend.backupUrl",
    "timeService.url",      "counterService.url",
};

bool IsKnownKey(std::string_view key) {
  for (const std::string_view k : kKnownKeys)
    if (k == key) return true;
  // Ad unit ids: ads.<network>.<kind>Id
  if (!key.starts_with("ads.") || !key.ends_with("Id")) return false;
  // After "ads." exactly one dot may remain, and not in first place. "ads.primary.interstitialId"
  // leaves "primary.interstitialId" and passes; "ads.bannerId" leaves no dot and "ads.a.b.cId"
  // leaves two, so both are refused.
  const std::string_view rest = key.substr(4);
  const std::size_t dot = rest.find('.');
  return dot != std::string_view::npos && dot > 0 && rest.find('.', dot + 1) == std::string_view::npos;
}

/// Adds the values of `object` under `prefix`, nested objects as dotted keys
/// ({"remoteConfig": {"url": ...}} is "remoteConfig.url").
void Flatten(const nlohmann::json& object, const std::string& prefix, BuildSettings::Values& out,
             std::vector<std::string>& repeated) {
  for (const auto& [name, value] : object.items()) {
    const std::string key = prefix.empty() ? name : prefix + "." + name;
    // Objects are only descended into and never stored themselves, so an empty object adds no key.
    if (value.is_object()) {
      Flatten(value, key, out, repeated);
      continue;
    }
    // A dotted key and a nested object can flatten to the same name, as in {"geo.url": "x", "geo":
    // {"url": "y"}}. The value visited later replaces the earlier one.
    if (out.contains(key)) repeated.push_back(key);
    // Strings are taken out directly because dumping them would keep their JSON quotes; true
    // becomes the text "true".
    out[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
  }
}

}  // namespace

BuildSettings BuildSettings::Load(const std::filesystem::path& file) {
  BuildSettings s;
  // When no object comes back, the map stays empty and the line at the end still logs 0 values.
  if (const auto json = LoadJsonObjectFile("build settings", file, "no values from it", FileOwner::Person)) {
    std::vector<std::string> repeated;
    Flatten(*json, {}, s.values_, repeated);
    for (const auto& key : repeated)
      engine::Log().warn("build settings {}: \"{}\" is given twice; the last one counts", file.string(), key);
    std::vector<std::string> unknown;
    for (const auto& [key, value] : s.values_)
      if (!IsKnownKey(key)) unknown.push_back(key);
    if (!unknown.empty())
      engine::Log().warn("build settings {}: unknown keys {} (ignored; keys are dotted names like \"remoteConfig.url\" "
                         "or nested objects like {{\"remoteConfig\": {{\"url\": ...}}}})",
                         file.string(), fmt::format("\"{}\"", fmt::join(unknown, "\", \"")));
  }
  engine::Log().info("build settings: {} values from {}", s.values_.size(), file.string());
  return s;
}

std::string BuildSettings::Get(std::string_view key, std::string fallback) const {
  // A variable set to an empty text still counts as set and hides the file's value.
  if (const char* env = std::getenv(VariableFor(key).c_str())) return env;
  if (auto it = values_.find(key); it != values_.end()) return it->second;
  return fallback;
}

bool BuildSettings::Has(std::string_view key) const {
  return values_.find(key) != values_.end() || std::getenv(VariableFor(key).c_str()) != nullptr;
}

const BuildSettings& InstalledBuildSettings() {
  // A static object, so the returned reference stays valid when nothing is installed; its Get
  // still reads the environment.
  static const BuildSettings none;
  const BuildSettings* installed = Installed<BuildSettings>::get();
  return installed ? *installed : none;
}

}  // namespace platform
