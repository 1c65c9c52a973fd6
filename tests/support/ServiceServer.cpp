/*
 * Puts a key check in front of a route's handler before giving it to the LoopbackServer, and
 * counts accepted requests by repeating that check over the recorded ones.
 */
#include "support/ServiceServer.h"

#include <algorithm>

namespace testsupport {

ServiceServer::ServiceServer(std::string accessKey) : accessKey_(std::move(accessKey)) {}

void ServiceServer::Route(const std::string& path, LoopbackReply reply) {
  Route(path, LoopbackServer::Handler([reply](const LoopbackRequest&) { return reply; }));
}

void ServiceServer::Route(const std::string& path, LoopbackServer::Handler handler) {
  // The handler holds its own copy of the key, so server threads read no member of this object.
  server_.Route(path, LoopbackServer::Handler([key = accessKey_, handler = std::move(handler)](const LoopbackRequest& req) {
    if (req.header(kKeyHeader) != key)
      return LoopbackReply{.status = 401, .body = R"({"success":false,"error":"bad key"})"};
    return handler(req);
  }));
}

int ServiceServer::acceptedCount() const {
  const auto seen = requests();
  return static_cast<int>(std::count_if(seen.begin(), seen.end(),
                                        [&](const LoopbackRequest& r) { return r.header(kKeyHeader) == accessKey_; }));
}

}  // namespace testsupport
