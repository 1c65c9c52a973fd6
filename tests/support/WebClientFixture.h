// Fixture for tests of the web services layer: a headless engine, a ServiceServer, an HTTP client polled
// every frame, the online switch on, installed build settings and device, a host component,
// and TestApiClient, a client of service "leaderboard" whose calls the test writes out.
// Outcome counts every callback and the frame it came on.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "frame/config/GameConfig.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "services/web/ApiClientBase.h"
#include "services/web/GeneralResponse.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ServiceServer.h"

namespace testsupport {

/// A reply record with a field of each common kind.
struct ScoreReply {
  bool success = false;
  int rank = -1;
  std::string name = "nobody";

  static const platform::JsonRecord<ScoreReply>& Shape() {
    static const auto shape = platform::JsonRecord<ScoreReply>()
                                  .Field("success", &ScoreReply::success)
                                  .Field("rank", &ScoreReply::rank)
                                  .Field("name", &ScoreReply::name);
    return shape;
  }
};

class TestApiClient final : public game::ApiClientBase {
 public:
  explicit TestApiClient(engine::Component& host, std::string service = "leaderboard")
      : ApiClientBase(host, std::move(service)) {}

  /// A GET of base + path with the key header; `limits` replace the defaults when given.
  game::HttpExchange Get(const std::string& path, std::optional<platform::QueryParams> queries = std::nullopt,
                         std::optional<platform::HttpLimits> limits = std::nullopt) const {
    game::HttpExchange e = sender->Get(Url(path), KeyHeaders(), std::move(queries));
    if (limits) e.request.limits = *limits;
    return e;
  }
  template <game::IRequestBody R>
  game::HttpExchange Post(const std::string& path, const R& record, platform::HttpHeaders extra = {}) const {
    platform::HttpHeaders headers = KeyHeaders();
    headers.insert(headers.end(), extra.begin(), extra.end());
    return sender->Post(Url(path), record, std::move(headers));
  }
};

struct Outcome {
  std::vector<ScoreReply> successes;
  int failures = 0;
  uint64_t frame = 0;  // of the last callback
  int calls() const { return static_cast<int>(successes.size()) + failures; }
};

class WebClientTest : public EngineTest {
 protected:
  WebClientTest() : savedSwitch_(game::GameConfig::onlineServicesEnabled) {
    game::GameConfig::onlineServicesEnabled = 1;
    http.AttachTo(eng());
  }
  ~WebClientTest() override { game::GameConfig::onlineServicesEnabled = savedSwitch_; }

  /// Points service "leaderboard" at `baseUrl` with `key` (empty: left unset).
  void Configure(const std::string& baseUrl, const std::string& key) {
    platform::BuildSettings::Values v;
    if (!baseUrl.empty()) v["leaderboard.baseUrl"] = baseUrl;
    if (!key.empty()) v["leaderboard.accessKey"] = key;
    settings = platform::BuildSettings(std::move(v));
  }

  /// Sends `request` through `client` into `out`.
  void Send(game::ApiClientBase& client, game::HttpExchange request, Outcome& out) {
    client.SendRequest<ScoreReply>(
        std::move(request),
        [this, &out](ScoreReply r) {
          out.successes.push_back(std::move(r));
          out.frame = eng().time().frameCount;
        },
        [this, &out] {
          ++out.failures;
          out.frame = eng().time().frameCount;
        });
  }

  /// Steps frames until `done` (a generous guard against a hang, not a timing).
  bool StepUntil(const std::function<bool()>& done, double guardSeconds = 10) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      Step();
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(guardSeconds)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  engine::Component& NewHost(const std::string& name = "Host") {
    return scene().Create(name).AddComponent<engine::Component>();
  }

  static platform::HttpLimits ShortLimits() {
    platform::HttpLimits l;
    l.connectTimeoutSeconds = 0.3;
    l.totalTimeoutSeconds = 0.4;
    return l;
  }

  int savedSwitch_;
  ServiceServer server;  // outlives the client, which holds its connections open
  platform::HttpClient http;
  platform::BuildSettings settings;
  platform::BuildSettingsInstallation settingsInstalled{settings};
  platform::DeviceRecorder device;
  platform::DeviceInstallation deviceInstalled{device};
};

}  // namespace testsupport
