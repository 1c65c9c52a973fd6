/*
 * Serves a scripted banner list and records what is posted back. The constructor's handlers and
 * the test-side methods meet in one State, which both sides touch only under its mutex. SetList,
 * Refuse and Answer steer the next list reply, while Views and Clicks hand out copies of the
 * recorded bodies.
 */
#include "support/BannerRoutes.h"

#include <mutex>
#include <optional>


namespace testsupport {

struct BannerRoutes::State {
  mutable std::mutex mutex;
  nlohmann::json list = nlohmann::json::object();
  std::optional<LoopbackReply> refusal;
  std::vector<nlohmann::json> views, clicks;
};

namespace {

/// The query of `target` names `key` with a value.
bool HasQuery(const std::string& target, const std::string& key) {
  const auto q = target.find('?');
  if (q == std::string::npos) return false;
  // The added ampersands let the first and last parameters match like the others and keep the
  // index below in range. For "?os=a" the text is "&os=a&" and index 0 + 2 + 2 holds 'a', so true;
  // for "?os=" it holds the closing '&', so false.
  const std::string query = "&" + target.substr(q + 1) + "&";
  const auto at = query.find("&" + key + "=");
  return at != std::string::npos && query[at + key.size() + 2] != '&';
}

}  // namespace

BannerRoutes::BannerRoutes(ServiceServer& server) : server_(server), state_(std::make_shared<State>()) {
  server.Route(kBase, LoopbackServer::Handler([state = state_](const LoopbackRequest& req) {
    std::lock_guard lock(state->mutex);
    // A refusal comes before the query check, so it answers even a request that would otherwise
    // get 400.
    if (state->refusal) return *state->refusal;
    if (!HasQuery(req.target, "gamePackageId") || !HasQuery(req.target, "os"))
      return LoopbackReply{.status = 400, .body = R"({"success":false})"};
    return LoopbackReply{.body = state->list.dump()};
  }));
  for (const char* path : {"/view", "/click"}) {
    const bool view = std::string(path) == "/view";
    // An unparsable body is still stored, as a discarded value, so the counts match the posts
    // handled.
    server.Route(std::string(kBase) + path, LoopbackServer::Handler([state = state_, view](const LoopbackRequest& req) {
      std::lock_guard lock(state->mutex);
      (view ? state->views : state->clicks).push_back(nlohmann::json::parse(req.body, nullptr, false));
      return LoopbackReply{.body = R"({"success":true})"};
    }));
  }
}

void BannerRoutes::SetList(nlohmann::json collection) {
  std::lock_guard lock(state_->mutex);
  state_->list = std::move(collection);
}

void BannerRoutes::Refuse(LoopbackReply reply) {
  std::lock_guard lock(state_->mutex);
  state_->refusal = std::move(reply);
}

void BannerRoutes::Answer() {
  std::lock_guard lock(state_->mutex);
  state_->refusal.reset();
}

void BannerRoutes::AddPicture(const std::string& name, std::string png) {
  server_.OpenRoute("/pictures/" + name, LoopbackServer::Handler([png = std::move(png)](const LoopbackRequest&) {
                      return LoopbackReply{.body = png, .contentType = "image/png"};
                    }));
}

std::vector<nlohmann::json> BannerRoutes::Views() const {
  std::lock_guard lock(state_->mutex);
  return state_->views;
}

std::vector<nlohmann::json> BannerRoutes::Clicks() const {
  std::lock_guard lock(state_->mutex);
  return state_->clicks;
}

int BannerRoutes::listRequests() const {
  int n = 0;
  // The whole path is compared, so posts to "/view" and "/click" don't count.
  for (const LoopbackRequest& r : server_.requests())
    if (r.path == kBase) ++n;
  return n;
}

}  // namespace testsupport
