/*
 * Reads a service's address and key once, then runs its requests as routines on the host. Start
 * decides whether a request may go and gives Exchange a refusal text, which is empty when it may.
 * Exchange waits for the response, passes a 2xx body to the deliver function and calls onFailed
 * when that returns false.
 */
#include "services/web/ApiClientBase.h"

#include <exception>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/UrlPolicy.h"
#include "services/web/RestClient.h"

namespace game {
namespace {

void Fail(const std::function<void()>& onFailed) {
  if (onFailed) onFailed();
}

}  // namespace

ApiClientBase::ApiClientBase(engine::Component& host, std::string service)
    : host(host), sender(std::make_unique<RestClient>()), service_(std::move(service)) {
  const platform::BuildSettings& settings = platform::InstalledBuildSettings();
  // Trailing slashes are dropped so that a path starting with "/" joins with a single one: a base
  // ending in "api/" and the path "/player" end in "api/player".
  baseUrl_ = settings.Get(service_ + ".baseUrl");
  while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
  accessKey_ = settings.Get(service_ + ".accessKey");
}

std::string ApiClientBase::Url(std::string_view path) const { return baseUrl_ + std::string(path); }

platform::HttpHeaders ApiClientBase::KeyHeaders() const { return {{kKeyHeader, accessKey_}}; }

void ApiClientBase::Start(HttpExchange request, Deliver deliver, std::function<void()> onFailed) {
  std::string refusal;
  if (GameConfig::onlineServicesEnabled <= 0)
    refusal = "the online services are off";
  else if (!configured())
    refusal = "not configured (build settings \"" + service_ + ".baseUrl\" and \"" + service_ + ".accessKey\")";
  // Exchange is static and takes its arguments by value, so the routine holds its own copy of the
  // service name and never reads the client.
  host.StartRoutine(Exchange(service_, std::move(refusal), std::move(request), std::move(deliver), std::move(onFailed)));
}

engine::Routine ApiClientBase::Exchange(std::string service, std::string refusal, HttpExchange request,
                                        Deliver deliver, std::function<void()> onFailed) {
  if (!refusal.empty()) {
    // Without this wait onFailed could run before SendRequest has returned to its caller.
    const engine::NextFrame nextFrame{};  // named: see the compiler note in Routine.h
    co_await nextFrame;
    engine::Log().info("{}: request not sent: {}", service, refusal);
    Fail(onFailed);
    co_return;
  }
  // Taken now because the request is moved away two lines down, while the log lines after that
  // still need the address.
  const std::string where = platform::LoggableUrl(request.request.url);
  IHttpResponse response;
  co_await HttpExchange::Run(std::move(request.request), response);
  if (const auto* error = std::get_if<HttpErrorResponse>(&response)) {
    engine::Log().error("{}: {} failed: {}", service, where, error->message);
    Fail(onFailed);
    co_return;
  }
  // False means the body did not parse and onSuccess was not called, so calling onFailed at the
  // end is still the first callback.
  bool delivered = false;
  try {
    delivered = deliver(std::get<HttpSuccessResponse>(response).text);
  } catch (const std::exception& e) {
    engine::Log().error("{}: {}: the reply's handler threw: {}", service, where, e.what());
    co_return;  // onSuccess ran (and failed): no second callback
  }
  if (delivered) co_return;
  engine::Log().error("{}: {} failed: bad JSON (status {})", service, where,
                      std::get<HttpSuccessResponse>(response).status);
  Fail(onFailed);
}

}  // namespace game
