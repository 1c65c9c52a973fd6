// The desktop remote configuration: one JSON object of key -> value fetched from a URL (the
// build setting "remoteConfig.url", https) or read from a file ("remoteConfig.file"), its
// values kept as text (numbers and booleans as their JSON text). A good answer is also
// remembered in the preferences (key "remote-config.cache"), so the next run starts from
// it. A failed fetch (offline, not 2xx, not a JSON object, too large, too slow) is logged once;
// the service then stays not ready and answers from the cache or the defaults.
//
// For tests and manual runs: readyAfterSeconds holds readiness back (counted from Fetch), and
// neverReady keeps it off for the whole run.
#pragma once

#include <filesystem>
#include <map>

#include "platform/net/HttpClient.h"
#include "platform/prefs/IPreferences.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace engine { class Engine; }

namespace platform {

inline constexpr const char* kRemoteConfigCacheKey = "remote-config.cache";

struct RemoteConfigOptions {
  std::string url{};
  std::filesystem::path file{};
  double readyAfterSeconds = 0;
  bool neverReady = false;
  HttpLimits limits = HttpLimits::Api();
};

class RemoteConfigService final : public IRemoteConfig {
 public:
  /// `prefs` and `http` (may be null: file only) must outlive the service. Reads the cache.
  RemoteConfigService(IPreferences& prefs, HttpClient* http, RemoteConfigOptions options);

  bool ready() const override { return ready_; }
  RemoteValue Value(std::string_view key, std::string_view fallback = {}) const override;

  /// Starts fetching (again). `now` is real seconds (for readyAfterSeconds).
  void Fetch(double now = 0);
  /// Turns ready when the values are in and the hold is over; raises onReady once.
  void Update(double now);
  /// Calls Update once a frame with the engine's real time.
  void AttachTo(engine::Engine& engine);

  bool fetching() const { return call_ != nullptr; }
  /// Why the last fetch failed (empty when it did not).
  const std::string& lastError() const { return lastError_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  static bool ToTable(const nlohmann::json& json, Table& out);
  void Arrived(Table values, const std::string& rawJson);
  void Failed(std::string why);

  IPreferences& prefs_;
  HttpClient* http_;
  RemoteConfigOptions options_;
  Table cache_;
  Table service_;
  bool arrived_ = false;
  bool ready_ = false;
  double fetchStart_ = 0;
  double now_ = 0;
  HttpCall call_;
  std::string lastError_;
  engine::Connection hook_;
};

}  // namespace platform
