/*
 * Answers the support requests from one JSON object, state_, which the constructor loads and
 * shapes and each accepted post changes and saves at once. Serve picks the handler by method and
 * path. Handlers check their fields before touching state_, so a refused post leaves no trace.
 * Configured replies change only what is sent, not what is kept.
 */
#include "services/standin/SupportStandIn.h"

#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "platform/json/JsonFile.h"

namespace game {
namespace {

// The text goes under "message", where the base class's errors use "error".
platform::LocalReply BadRequest(const char* message) {
  return {.status = 400, .body = nlohmann::json{{"success", false}, {"message", message}}.dump()};
}

/// The text at `key` of `object`; empty when missing or not a text.
std::string TextAt(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

SupportStandIn::SupportStandIn(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                               platform::HttpHeaders keyHeaders)
    : StandInService(std::move(section), std::move(config), std::move(stateFolder), std::move(keyHeaders)) {
  // stateFile() reads the base class's folder, as the parameter has already been moved from.
  auto kept = platform::LoadJsonObjectFile("support stand-in state", stateFile(), "starting empty",
                                           platform::FileOwner::Game);
  state_ = kept ? std::move(*kept) : nlohmann::json::object();
  // operator[] adds a missing key as null, which fails the type test and is replaced.
  // UserInformation depends on this: on a const object, operator[] needs the key to exist.
  for (const char* key : {"emails", "subscribed"})
    if (!state_[key].is_object()) state_[key] = nlohmann::json::object();
  if (!state_["feedbackCount"].is_number_integer()) state_["feedbackCount"] = 0;
}

platform::LocalReply SupportStandIn::Serve(const platform::LocalRequest& request) {
  if (request.method == platform::HttpMethod::Get) {
    if (request.path == "/user-information") return UserInformation(request);
    return StandInService::Serve(request);
  }
  if (request.method != platform::HttpMethod::Post) return StandInService::Serve(request);
  const bool known = request.path == "/feedback" || request.path == "/follow-us" || request.path == "/subscribe" ||
                     request.path == "/unsubscribe";
  // Tested before parsing, so an unknown path gets 404 whatever its body holds.
  if (!known) return StandInService::Serve(request);
  const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
  if (!body.is_object()) return BadRequest("the body is not a JSON object");
  if (request.path == "/feedback") return Feedback(body);
  if (request.path == "/follow-us") return FollowUs(body);
  return Subscription(body, request.path == "/subscribe");
}

platform::LocalReply SupportStandIn::Feedback(const nlohmann::json& body) {
  const auto it = body.find("feedback");
  // A missing "feedback" becomes null, which TextAt then reads as having no userId.
  const nlohmann::json feedback = it != body.end() ? *it : nlohmann::json();
  if (TextAt(feedback, "userId").empty()) return BadRequest("no userId");
  if (TextAt(feedback, "content").empty()) return BadRequest("no feedback text");
  // The id is the new total: with 4 counted so far, this post is "feedback-5". It counts even when
  // the configured feedbackReply reports a failure.
  const int count = state_["feedbackCount"].get<int>() + 1;
  state_["feedbackCount"] = count;
  Save();
  return Json(ConfiguredReply("feedbackReply", {{"success", true}, {"id", "feedback-" + std::to_string(count)}}));
}

platform::LocalReply SupportStandIn::FollowUs(const nlohmann::json& body) {
  const std::string id = TextAt(body, "deviceId");
  const std::string email = TextAt(body, "email");
  if (id.empty()) return BadRequest("no deviceId");
  if (email.empty()) return BadRequest("no email");
  // One e-mail per device: a later post replaces it.
  state_["emails"][id] = email;
  state_["subscribed"][id] = true;
  Save();
  return Json(ConfiguredReply("followUsReply", {{"success", true}, {"subscribed", true}}));
}

platform::LocalReply SupportStandIn::Subscription(const nlohmann::json& body, bool subscribed) {
  const std::string id = TextAt(body, "deviceId");
  if (id.empty()) return BadRequest("no deviceId");
  // The e-mail kept for the device is left alone, so user-information still gives it after an
  // unsubscribe.
  state_["subscribed"][id] = subscribed;
  Save();
  return Json({{"success", true}});
}

platform::LocalReply SupportStandIn::UserInformation(const platform::LocalRequest& request) const {
  std::string id;
  // The loop runs to the end, so the last deviceId wins when the query repeats it.
  for (const auto& [key, value] : request.query)
    if (key == "deviceId") id = value;
  if (id.empty()) return BadRequest("no deviceId");
  const nlohmann::json& emails = state_["emails"];
  const nlohmann::json& subscribed = state_["subscribed"];
  std::string email = TextAt(emails, id.c_str());
  if (email.empty()) email = TextAt(config(), "email");
  const auto sub = subscribed.find(id);
  // The constructor checks the containers but not their entries, so the type is tested here;
  // anything but true counts as not subscribed.
  return Json({{"email", email}, {"subscribed", sub != subscribed.end() && sub->is_boolean() && sub->get<bool>()}});
}

nlohmann::json SupportStandIn::ConfiguredReply(const char* key, nlohmann::json fallback) const {
  const auto it = config().find(key);
  // An absent key is the usual case and stays quiet; one of the wrong type is logged each time it
  // is looked up.
  if (it == config().end()) return fallback;
  if (it->is_object()) return *it;
  engine::Log().warn("services.json: \"{}\".\"{}\" is not an object; answering as usual", section(), key);
  return fallback;
}

void SupportStandIn::Save() const {
  // A failed write is logged by Files; the answers go on from memory.
  (void)platform::Files().WriteText(stateFile(), state_.dump(2));
}

}  // namespace game
