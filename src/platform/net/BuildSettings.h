// Per-build values: service endpoints, ad unit ids, access keys and the environment name.
// They never live in the source: they come from a settings file (a JSON object, by default
// <data folder>/settings.json, with dotted keys {"remoteConfig.url": ...} or nested objects
// {"remoteConfig": {"url": ...}}, the same thing) and from environment variables, which win.
// Keys the game does not read are named in a warning. The
// variable for key "analytics.collectorUrl" is TEMPO_CLASH_ANALYTICS_COLLECTORURL (upper
// case, "." and "-" become "_"). Values are never logged; only how many were found.
//
// Keys the platform services and the game read:
//   environment                  "development" (default) or "production"
//   remoteConfig.url             JSON object of remote values (https)
//   remoteConfig.file            the same from a file (relative to the data folder)
//   remoteConfig.readyAfterSeconds, remoteConfig.neverReady ("true"): hold readiness back
//   analytics.collectorUrl       where analytics batches are POSTed (optional)
//   analytics.accessKey          sent as header "X-Access-Key" to the collector
//   ads.<network>.<kind>Id       ad unit ids, e.g. ads.primary.interstitialId
//   network.checkUrl             what the connection check asks
//   backend.endpoint, backend.apiKey, backend.credential, backend.credentialSecret
//   backend.backupUrl            the backend's backup store (its "ads_master.json")
//   timeService.url, counterService.url   date service and click counter of the house banners
//   links.chatServer, links.socialPage, links.shortVideoPage, links.videoChannel,
//   links.privacyPolicy, links.storePage   the game's links (https)
//   characters.defaultUnlocked   comma-separated ids of the characters unlocked at first
//   geo.url                      base address of the country lookup (https; "/json" is added)
//   leaderboard.baseUrl, leaderboard.accessKey, support.baseUrl, support.accessKey,
//   cloudBanners.baseUrl, cloudBanners.accessKey   the game's web services and their keys
//                                (sent in header "cloudToken")
//   services.os                  the "os" the web services are told ("android" by default)
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/net/Installed.h"

namespace platform {

class BuildSettings {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  BuildSettings() = default;
  explicit BuildSettings(Values values) : values_(std::move(values)) {}

  /// Reads `file` (missing: no values; not a regular file, unreadable or not a JSON object:
  /// one warning, no values). Numbers, booleans and lists are kept as their JSON text.
  static BuildSettings Load(const std::filesystem::path& file);

  /// The environment variable for `key` when set, else the file's value, else `fallback`.
  std::string Get(std::string_view key, std::string fallback = {}) const;
  bool Has(std::string_view key) const;
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  std::string environment() const { return Get("environment", "development"); }

  /// The environment variable name that overrides `key`.
  static std::string VariableFor(std::string_view key);

 private:
  Values values_;
};

/// The build settings the app installed (empty ones when none is: every Get gives its
/// environment variable or fallback).
const BuildSettings& InstalledBuildSettings();
using BuildSettingsInstallation = Installed<BuildSettings>::Guard;

}  // namespace platform
