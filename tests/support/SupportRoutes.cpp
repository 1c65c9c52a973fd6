/*
 * Plays the support service out of one State record that the server's handlers and the test's own
 * calls share under its mutex. A request passes through a common wrapper that locks the state,
 * returns a scripted refusal if the path has one, and otherwise parses the body and runs the
 * path's answer. The handlers hold the State by shared_ptr, so it lives on while the routes do,
 * even after the SupportRoutes object is gone.
 */
#include "support/SupportRoutes.h"

#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

namespace testsupport {

struct SupportRoutes::State {
  mutable std::mutex mutex;
  std::map<std::string, std::string> emails;
  std::map<std::string, bool> subscribed;
  std::map<std::string, LoopbackReply> refusals;
  int feedbackCount = 0;
};

namespace {

LoopbackReply JsonReply(const nlohmann::json& body, int status = 200) {
  return LoopbackReply{.status = status, .body = body.dump()};
}

/// The value of `key` in the query of `target` ("/path?a=1&b=2"), as sent.
std::string QueryValue(const std::string& target, const std::string& key) {
  const auto q = target.find('?');
  if (q == std::string::npos) return {};
  std::string rest = target.substr(q + 1);
  while (!rest.empty()) {
    // With "a=1&b=2" and key "b", the entry "a=1" does not match and is erased, then "b=2" gives
    // "2". The first match wins, and an entry without "=" is skipped.
    const auto amp = rest.find('&');
    const std::string entry = rest.substr(0, amp);
    const auto eq = entry.find('=');
    if (eq != std::string::npos && entry.substr(0, eq) == key) return entry.substr(eq + 1);
    if (amp == std::string::npos) break;
    rest.erase(0, amp + 1);
  }
  return {};
}

std::string TextAt(const nlohmann::json& object, const char* key) {
  // The order matters: contains and the const lookup need an object that has the key. Anything
  // unusable becomes an empty string, so callers test for one case.
  if (!object.is_object() || !object.contains(key) || !object[key].is_string()) return {};
  return object[key].get<std::string>();
}

}  // namespace

SupportRoutes::SupportRoutes(ServiceServer& server) : state_(std::make_shared<State>()) {
  auto route = [&server, state = state_](const std::string& path, auto answer) {
    server.Route(path, LoopbackServer::Handler([state, path, answer](const LoopbackRequest& req) {
      // Held while the answer runs, so answers change the state without locking, and must not call
      // a SupportRoutes method that locks it again.
      std::lock_guard lock(state->mutex);
      // A refusal's delay is waited out in LoopbackServer::Serve after this handler returns, so a
      // slow one does not hold the state's mutex.
      if (auto it = state->refusals.find(path); it != state->refusals.end()) return it->second;
      // Without exceptions, bad JSON yields a discarded value, which is no object and so ends in
      // the 400 answers below.
      const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
      return answer(*state, req, body);
    }));
  };
  route("/feedback", [](State& s, const LoopbackRequest&, const nlohmann::json& body) {
    // The object test must come first, because value() throws on any other type.
    if (!body.is_object() || TextAt(body.value("feedback", nlohmann::json()), "content").empty())
      return JsonReply({{"success", false}, {"message", "no feedback"}}, 400);
    return JsonReply({{"success", true}, {"id", "feedback-" + std::to_string(++s.feedbackCount)}});
  });
  route("/follow-us", [](State& s, const LoopbackRequest&, const nlohmann::json& body) {
    const std::string id = TextAt(body, "deviceId");
    if (id.empty()) return JsonReply({{"success", false}}, 400);
    // A body without an e-mail stores an empty one and still subscribes the device.
    s.emails[id] = TextAt(body, "email");
    s.subscribed[id] = true;
    return JsonReply({{"success", true}, {"subscribed", true}});
  });
  for (const char* path : {"/subscribe", "/unsubscribe"}) {
    const bool on = std::string(path) == "/subscribe";
    route(path, [on](State& s, const LoopbackRequest&, const nlohmann::json& body) {
      const std::string id = TextAt(body, "deviceId");
      if (id.empty()) return JsonReply({{"success", false}}, 400);
      s.subscribed[id] = on;
      return JsonReply({{"success", true}});
    });
  }
  route("/user-information", [](State& s, const LoopbackRequest& req, const nlohmann::json&) {
    const std::string id = QueryValue(req.target, "deviceId");
    // An unknown device is no error: it gets an empty e-mail and false.
    const auto email = s.emails.find(id);
    const auto sub = s.subscribed.find(id);
    return JsonReply({{"email", email != s.emails.end() ? email->second : ""},
                      {"subscribed", sub != s.subscribed.end() && sub->second}});
  });
}

void SupportRoutes::Refuse(const std::string& path, LoopbackReply reply) {
  std::lock_guard lock(state_->mutex);
  state_->refusals[path] = std::move(reply);
}

void SupportRoutes::Answer(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->refusals.erase(path);
}

void SupportRoutes::SetEmail(const std::string& deviceId, const std::string& email) {
  std::lock_guard lock(state_->mutex);
  state_->emails[deviceId] = email;
}

std::string SupportRoutes::EmailOf(const std::string& deviceId) const {
  std::lock_guard lock(state_->mutex);
  const auto it = state_->emails.find(deviceId);
  return it != state_->emails.end() ? it->second : std::string();
}

bool SupportRoutes::SubscribedOf(const std::string& deviceId) const {
  std::lock_guard lock(state_->mutex);
  const auto it = state_->subscribed.find(deviceId);
  return it != state_->subscribed.end() && it->second;
}

}  // namespace testsupport
