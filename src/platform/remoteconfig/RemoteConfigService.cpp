/*
 * Fetch reads the URL, or the file when no URL is set, and ends in Arrived or Failed. Arrived
 * remembers the raw text for the next run and calls Update, the one place that turns the service
 * ready. Until then Value answers from the cache read by the constructor.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"
#include "platform/json/JsonParse.h"

namespace platform {

std::string_view ToString(RemoteOrigin o) {
  switch (o) {
    case RemoteOrigin::Default: return "default";
    case RemoteOrigin::Cache: return "cache";
    case RemoteOrigin::Service: return "service";
  }
  return "?";
}

RemoteConfigService::RemoteConfigService(IPreferences& prefs, HttpClient* http, RemoteConfigOptions options)
    : prefs_(prefs), http_(http), options_(std::move(options)) {
  const std::string cached = prefs_.GetString(kRemoteConfigCacheKey);
  if (cached.empty()) return;
  auto json = ParseJson(cached);
  if (!json || !ToTable(json.value(), cache_)) {
    engine::Log().warn("remote config: the cached values are damaged; starting from the defaults");
    cache_.clear();
  }
}

bool RemoteConfigService::ToTable(const nlohmann::json& json, Table& out) {
  if (!json.is_object()) return false;
  // Strings are stored without quotes, other values as their JSON text: "abc" gives abc, 3 gives
  // 3. Entries are added to `out`, which is not emptied first.
  for (const auto& [key, value] : json.items())
    out[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
  return true;
}

RemoteValue RemoteConfigService::Value(std::string_view key, std::string_view fallback) const {
  // Once ready the cache is not consulted, so a key the service has dropped gives the fallback,
  // not its old value.
  if (ready_) {
    if (auto it = service_.find(key); it != service_.end()) return {it->second, RemoteOrigin::Service};
    return {std::string(fallback), RemoteOrigin::Default};
  }
  if (auto it = cache_.find(key); it != cache_.end()) return {it->second, RemoteOrigin::Cache};
  return {std::string(fallback), RemoteOrigin::Default};
}

void RemoteConfigService::Fetch(double now) {
  fetchStart_ = now_ = now;
  lastError_.clear();
  if (!options_.url.empty()) {
    if (!http_) return Failed("no HTTP client");
    call_ = http_->GetJson(options_.url, {}, {}, [this](const HttpResult& r) {
      // Cleared first, so that fetching() is already false when Arrived raises onReady.
      call_.reset();
      if (!r.ok()) return Failed(std::string(ToString(r.error)) + ": " + r.reason);
      Table values;
      if (!ToTable(r.json, values)) return Failed("the reply is not a JSON object");
      Arrived(std::move(values), r.body);
    });
    return;
  }
  if (!options_.file.empty()) {
    // This path is synchronous: with no hold, onReady is raised inside Fetch, so listeners must be
    // connected before it.
    JsonFileRead read = ReadJsonObjectFile(options_.file);
    Table values;
    if (!read.ok() || !ToTable(read.json, values)) return Failed(read.file.error);
    return Arrived(std::move(values), read.file.bytes);
  }
  Failed("no source configured");
}

void RemoteConfigService::Arrived(Table values, const std::string& rawJson) {
  service_ = std::move(values);
  arrived_ = true;
  prefs_.SetString(kRemoteConfigCacheKey, rawJson);
  engine::Log().info("remote config: {} values received", service_.size());
  // The reply brings no time of its own, so the latest one given to Fetch or Update is used.
  Update(now_);
}

void RemoteConfigService::Failed(std::string why) {
  lastError_ = std::move(why);
  engine::Log().warn("remote config: fetch failed ({}); using {} values", lastError_, cache_.empty() ? "built-in" : "cached");
}

void RemoteConfigService::Update(double now) {
  now_ = now;
  if (ready_ || !arrived_ || options_.neverReady) return;
  // With a hold of 5 and Fetch(10), Update(12) returns here and Update(15) goes on.
  if (now_ - fetchStart_ < options_.readyAfterSeconds) return;
  // Set before the event, so listeners calling Value get the service's values.
  ready_ = true;
  onReady.Invoke();
}

void RemoteConfigService::AttachTo(engine::Engine& engine) {
  // Fetch must be given times from this same clock, as Update subtracts one from the other.
  hook_ = engine.AddHook(engine::Phase::Input, [this, &engine] { Update(engine.time().realtimeSinceStartup); });
}

}  // namespace platform
