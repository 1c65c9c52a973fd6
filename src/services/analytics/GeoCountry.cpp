/*
 * Looks up the player's country as a coroutine: it builds the address, checks whether asking is
 * allowed, sends one GET and turns the reply into a single callback. Each early exit reports
 * failure and returns, so the callback cannot run twice.
 */
#include "services/analytics/GeoCountry.h"

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"

namespace game {
namespace {

/// Why no request may be sent now, or "" when one may.
std::string WhyNotAsk(const std::string& url) {
  // The switch comes first, so with the services off nothing else is looked at. The empty address
  // is caught before CheckTarget to give a reason that names the missing setting.
  if (GameConfig::onlineServicesEnabled <= 0) return "the online services are off";
  if (url.empty()) return std::string("no service is set (build setting \"") + GeoCountry::kSettingsKey + "\")";
  if (std::string why = platform::CheckTarget(url); !why.empty()) return why;
  if (!platform::HttpClient::Exists()) return "there is no HTTP client";
  return {};
}

std::string LookupUrl() {
  std::string base = platform::InstalledBuildSettings().Get(GeoCountry::kSettingsKey);
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Two trailing slashes go before one "/json" is added. A setting of slashes only ends up empty
  // and counts as not set.
  return base.empty() ? base : base + "/json";
}

}  // namespace

// The callback is taken by value so that it lives in the coroutine's frame across the waits.
engine::Routine GeoCountry::GetCurrentGeoCountry(Callback callback) {
  const std::string url = LookupUrl();
  if (const std::string why = WhyNotAsk(url); !why.empty()) {
    engine::Log().info("country lookup: not asked ({})", why);
    const engine::NextFrame nextFrame{};  // named: see the compiler note in Routine.h
    co_await nextFrame;
    if (callback) callback(false, "");
    co_return;
  }
  platform::HttpCall call = platform::HttpClient::Get().GetJson(url);
  co_await call;
  // Copied out, because the call that holds it is released next.
  const platform::HttpResult result = call->result();
  call.reset();  // the request is released before the caller runs
  if (!result.ok()) {
    engine::Log().warn("country lookup failed: {} (status {})", result.reason, result.status);
    if (callback) callback(false, "");
    co_return;
  }
  if (!result.json.is_object()) {
    engine::Log().warn("country lookup: the reply is not a JSON object");
    if (callback) callback(false, "");
    co_return;
  }
  const auto status = result.json.find("status");
  const auto code = result.json.find("countryCode");
  // The type is tested before the comparison, so a missing or non-text status counts as failure.
  // The country is read separately and may accompany a failed status.
  const bool ok = status != result.json.end() && status->is_string() && *status == "success";
  const std::string country = code != result.json.end() && code->is_string() ? code->get<std::string>() : "";
  if (callback) callback(ok, country);
}

}  // namespace game
