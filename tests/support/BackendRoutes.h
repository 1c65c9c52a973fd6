// The game backend's routes on a ServiceServer, and the build settings that point the game
// at them (endpoint, backup store, date service and click counter all at the server):
//   /callback         POST; 401 unless the four credential headers carry the made-up values
//                     below; {"get_banner_ads": true, ...} gets `bannerReply`, anything else
//                     "No have function"
//   /ads_master.json  `backupReply` (the backup store)
//   /api/Time/current/zone  `timeReply`
// Replies are read when a request arrives, so a test may change them at any time (under the
// lock: handlers run on the server's threads). Counter hits are left to the test's routes.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "platform/net/BuildSettings.h"
#include "support/ServiceServer.h"

namespace testsupport {

class BackendRoutes {
 public:
  // Made up for the tests; no credentials of any real service.
  static constexpr const char* kApiKey = "Ab12Cd34Ef56";
  static constexpr const char* kCredential = "qz";
  static constexpr const char* kSecret = "made0up0secret0for0tests00000042";

  explicit BackendRoutes(ServiceServer& server);

  /// Points `settings` at the server (backend, backup, time and counter).
  void Configure(platform::BuildSettings& settings) const;

  void SetBannerReply(std::string body);
  void SetBackupReply(std::string body);
  void SetTimeReply(int status, std::string body);

 private:
  struct Replies {
    std::mutex mutex;
    std::string banner = "{}", backup = "{}", time = R"({"year":2026,"month":5,"day":1})";
    int timeStatus = 200;
  };
  ServiceServer& server_;
  std::shared_ptr<Replies> replies_ = std::make_shared<Replies>();
};

}  // namespace testsupport
