/*
 * Answers the game's backend calls from canned replies held in one shared block behind a mutex.
 * The constructor registers the handlers, and the setters swap the replies between requests.
 * Configure fills the build settings with the server's address and the same credentials that the
 * callback handler checks.
 */
#include "support/BackendRoutes.h"

#include <nlohmann/json.hpp>

namespace testsupport {

BackendRoutes::BackendRoutes(ServiceServer& server) : server_(server) {
  // Handlers hold their own reference to the replies, not `this`, so a request served after this
  // object is gone still reads live memory.
  auto replies = replies_;
  server_.OpenRoute("/callback", [replies](const LoopbackRequest& req) {
    // Three headers must match exactly; the stage header only has to be non-empty.
    if (req.header("X-Api-Key") != kApiKey || req.header("X-Credential") != kCredential ||
        req.header("X-Credential-Secret") != kSecret || req.header("X-Backend-Stage").empty())
      return LoopbackReply{.status = 401, .body = R"({"error":"bad credentials"})"};
    // Exceptions are off: a malformed body becomes a discarded value, which is no object and gets
    // the "No have function" text.
    const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
    if (!body.is_object() || !body.value("get_banner_ads", false))
      return LoopbackReply{.body = "No have function", .contentType = "text/plain"};
    std::lock_guard lock(replies->mutex);
    return LoopbackReply{.body = replies->banner};
  });
  server_.OpenRoute("/ads_master.json", [replies](const LoopbackRequest&) {
    std::lock_guard lock(replies->mutex);
    return LoopbackReply{.body = replies->backup};
  });
  server_.OpenRoute("/api/Time/current/zone", [replies](const LoopbackRequest&) {
    std::lock_guard lock(replies->mutex);
    return LoopbackReply{.status = replies->timeStatus, .body = replies->time};
  });
}

void BackendRoutes::Configure(platform::BuildSettings& settings) const {
  const std::string base = server_.baseUrl();
  for (const char* key : {"backend.endpoint", "backend.backupUrl", "timeService.url", "counterService.url"})
    settings.Set(key, base);
  settings.Set("backend.apiKey", kApiKey);
  settings.Set("backend.credential", kCredential);
  settings.Set("backend.credentialSecret", kSecret);
}

void BackendRoutes::SetBannerReply(std::string body) {
  std::lock_guard lock(replies_->mutex);
  replies_->banner = std::move(body);
}

void BackendRoutes::SetBackupReply(std::string body) {
  std::lock_guard lock(replies_->mutex);
  replies_->backup = std::move(body);
}

void BackendRoutes::SetTimeReply(int status, std::string body) {
  std::lock_guard lock(replies_->mutex);
  replies_->timeStatus = status;
  replies_->time = std::move(body);
}

}  // namespace testsupport
