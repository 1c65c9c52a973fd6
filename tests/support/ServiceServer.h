// ServiceServer: the game's web services on a loopback server for tests of their clients.
// Every request to a Route must carry header "cloudToken" with the server's key: one without
// it, or with another key, gets 401 and never reaches the route. OpenRoute leaves the check
// to its handler (the game backend checks its own headers, BackendRoutes.h). Routes answer as LoopbackServer
// routes do; every request is recorded (key-checked or not). Each service's tests add the
// routes of its paths; an unknown path gets 404.
#pragma once

#include <string>
#include <vector>

#include "support/LoopbackServer.h"

namespace testsupport {

class ServiceServer {
 public:
  /// `accessKey` is made up for the test; it is no key of any real service.
  explicit ServiceServer(std::string accessKey = "made-up-key-4f1c");

  /// "http://127.0.0.1:<port>": what "<service>.baseUrl" is set to.
  std::string baseUrl() const { return server_.url(""); }
  const std::string& accessKey() const { return accessKey_; }

  void Route(const std::string& path, LoopbackReply reply);
  void Route(const std::string& path, LoopbackServer::Handler handler);
  void OpenRoute(const std::string& path, LoopbackServer::Handler handler) { server_.Route(path, std::move(handler)); }

  /// Every request received, in arrival order.
  std::vector<LoopbackRequest> requests() const { return server_.requests(); }
  /// The requests that had the right key.
  int acceptedCount() const;

  static constexpr const char* kKeyHeader = "cloudToken";

 private:
  std::string accessKey_;
  LoopbackServer server_;
};

}  // namespace testsupport
