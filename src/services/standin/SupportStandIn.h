// SupportStandIn: the support service's stand-in, so the support screens work offline.
//   POST /feedback          {"success": true, "id": "feedback-<n>"}; the section's
//                           "feedbackReply" object replaces that answer when given
//   POST /follow-us         keeps the e-mail for the body's deviceId; {"success": true,
//                           "subscribed": true}, or the section's "followUsReply"
//   POST /subscribe, /unsubscribe   sets the deviceId's subscription; {"success": true}
//   GET  /user-information  {"email", "subscribed"} of the query's deviceId: the kept e-mail,
//                           else the section's "email" ("" when it names none)
// A body that is not JSON, or one without the id (or the feedback text, or the e-mail) the
// path needs, gets 400 with "success": false and a "message". What it keeps (e-mails and
// subscriptions by deviceId, the feedback count; never the feedback texts) is in
// support.json in its state folder. It logs no e-mail and no text.
//
//   services.json: {"support": {"email": "me@example.org",
//                               "feedbackReply": {"success": false, "message": "Slow down"}}}
#pragma once

#include "services/standin/StandInService.h"

namespace game {

class SupportStandIn final : public StandInService {
 public:
  SupportStandIn(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                 platform::HttpHeaders keyHeaders);

  std::filesystem::path stateFile() const { return stateFolder() / "support.json"; }

 protected:
  platform::LocalReply Serve(const platform::LocalRequest& request) override;

 private:
  platform::LocalReply Feedback(const nlohmann::json& body);
  platform::LocalReply FollowUs(const nlohmann::json& body);
  platform::LocalReply Subscription(const nlohmann::json& body, bool subscribed);
  platform::LocalReply UserInformation(const platform::LocalRequest& request) const;
  /// The section's object `key` when it is one, else `fallback`.
  nlohmann::json ConfiguredReply(const char* key, nlohmann::json fallback) const;
  void Save() const;

  nlohmann::json state_;  // {"emails": {id: e-mail}, "subscribed": {id: bool}, "feedbackCount": n}
};

}  // namespace game
