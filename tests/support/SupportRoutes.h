// SupportRoutes: the support service's paths on a ServiceServer, for tests of the support
// client and screens. "/feedback", "/follow-us", "/subscribe", "/unsubscribe" (POST) and
// "/user-information" (GET) answer as the service does; the key check is the server's.
// E-mails left with "/follow-us" are kept by the body's "deviceId" and answered by
// "/user-information" for the query's "deviceId". Refuse(path, reply) scripts another answer
// for a path (a refusal, an error status, a page that is not JSON, a slow reply).
#pragma once

#include <memory>
#include <string>

#include "support/ServiceServer.h"

namespace testsupport {

class SupportRoutes {
 public:
  explicit SupportRoutes(ServiceServer& server);

  /// `path` answers `reply` from now on (until Answer(path) restores it).
  void Refuse(const std::string& path, LoopbackReply reply);
  void Answer(const std::string& path);

  void SetEmail(const std::string& deviceId, const std::string& email);
  std::string EmailOf(const std::string& deviceId) const;
  bool SubscribedOf(const std::string& deviceId) const;

 private:
  struct State;
  std::shared_ptr<State> state_;  // shared with the server's handler threads
};

}  // namespace testsupport
