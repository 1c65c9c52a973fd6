// ApiClientBase: the base of the game's web service clients (leaderboard, support, cloud
// banners). A client is made for one service and one host component, which must outlive it
// (the hub, ApplicationClient, owns its clients and hosts them). It reads the service's
// address and key from the build settings when it is made:
//   "<service>.baseUrl"    https base address of the service
//   "<service>.accessKey"  its key, sent in header "cloudToken" (KeyHeaders())
// Missing either, the client is "not configured" and sends nothing.
//
// SendRequest<T>(request, onSuccess, onFailed) runs `request` as a routine on the host and
// ends with exactly one callback, always on a later frame:
//  - onSuccess(T) for a 2xx reply whose body is a JSON object (unknown keys ignored, missing
//    ones at T's defaults);
//  - onFailed() for everything else, with one log line giving the reason: the online services
//    are off (GameConfig::onlineServicesEnabled <= 0), not configured, "Connection error!!!",
//    timeout, "status 500", "too large", "bad JSON" (not JSON, empty, an array or a string).
// Only the host going first ends a request without a callback. No request is retried.
// Nothing about the request (address query, headers, body) is logged. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "services/web/IHttpSender.h"

namespace game {

class ApiClientBase {
 public:
  ApiClientBase(engine::Component& host, std::string service);
  virtual ~ApiClientBase() = default;
  ApiClientBase(const ApiClientBase&) = delete;
  ApiClientBase& operator=(const ApiClientBase&) = delete;

  const std::string& service() const { return service_; }
  /// Both the base address and the key were found.
  bool configured() const { return !baseUrl_.empty() && !accessKey_.empty(); }

  template <IRequestBody T>
  void SendRequest(HttpExchange request, std::function<void(T)> onSuccess, std::function<void()> onFailed = {}) {
    Deliver deliver = [onSuccess = std::move(onSuccess), where = service_](const std::string& text) -> bool {
      auto parsed = T::Shape().Read(text, where);
      if (!parsed) return false;
      if (onSuccess) onSuccess(std::move(parsed).value());
      return true;
    };
    Start(std::move(request), std::move(deliver), std::move(onFailed));
  }

  static constexpr const char* kKeyHeader = "cloudToken";

 protected:
  /// The base address followed by `path` ("/player").
  std::string Url(std::string_view path) const;
  /// {"cloudToken": the service's key}.
  platform::HttpHeaders KeyHeaders() const;

  engine::Component& host;
  std::unique_ptr<IHttpSender> sender;

 private:
  /// Parses a 2xx body and calls onSuccess; false when the body is not a record.
  using Deliver = std::function<bool(const std::string& text)>;
  void Start(HttpExchange request, Deliver deliver, std::function<void()> onFailed);
  static engine::Routine Exchange(std::string service, std::string refusal, HttpExchange request, Deliver deliver,
                                  std::function<void()> onFailed);

  std::string service_;
  std::string baseUrl_;
  std::string accessKey_;
};

}  // namespace game
