// StandInService: an offline stand-in for one of the game's web services, answering the
// game's requests to its origin "https://<section>.standin.invalid" in-process (a local route
// of the HTTP client, see platform/net/LocalRoute.h), so the game reaches its services with
// no network and no server. The installer (services/OnlineServices.h) makes one per section of
// services.json in the data folder.
//
// Every request is logged (method and path only) and then, in this order:
//  - refused with 401 when a key header does not match the per-run key the installer gave
//    the clients (the same check the real service makes), on the paths that need a key (all,
//    unless a service's stand-in says otherwise);
//  - failed as the section's "fail" entry for its path says: "status:<code>" (that status
//    with a JSON error body), "timeout" (no reply: the request times out) or "notJson" (a 200
//    with an HTML page);
//  - answered by Serve(): 404 here; each service's stand-in answers its own paths.
// State a stand-in keeps lives in its folder under <data>/services/<section>/.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/net/LocalRoute.h"

namespace game {

class StandInService {
 public:
  /// A failure tried by hand for one path.
  struct Failure {
    enum class Kind { Status, Timeout, NotJson };
    Kind kind = Kind::Status;
    long status = 500;
  };

  /// `config` is the section's object from services.json; `keyHeaders` the header names and
  /// values each request must carry.
  StandInService(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                 platform::HttpHeaders keyHeaders);
  virtual ~StandInService() = default;
  StandInService(const StandInService&) = delete;
  StandInService& operator=(const StandInService&) = delete;

  platform::LocalReply Answer(const platform::LocalRequest& request);

  const std::string& section() const { return section_; }
  const std::string& origin() const { return origin_; }
  int requestsSeen() const { return requests_; }

  static std::string OriginOf(std::string_view section);
  /// A "fail" entry's text as a failure; nullopt when it is not one.
  static std::optional<Failure> ParseFailure(std::string_view text);

 protected:
  /// Whether requests to `path` must carry the key headers.
  virtual bool NeedsKey(std::string_view /*path*/) const { return true; }
  /// The service's own answer to a request that passed the key check.
  virtual platform::LocalReply Serve(const platform::LocalRequest& request);

  static platform::LocalReply Json(const nlohmann::json& body, long status = 200);
  /// The whole file; none when it cannot be read.
  static std::optional<std::string> ReadAll(const std::filesystem::path& file);
  /// The picture `name` of `folder` (a plain name: no folders, not "." or ".."); 404 otherwise.
  static platform::LocalReply PictureIn(const std::filesystem::path& folder, std::string_view name);

  const nlohmann::json& config() const { return config_; }
  const std::filesystem::path& stateFolder() const { return stateFolder_; }

 private:
  std::string section_;
  std::string origin_;
  nlohmann::json config_;
  std::filesystem::path stateFolder_;
  platform::HttpHeaders keyHeaders_;
  std::map<std::string, Failure, std::less<>> failures_;
  int requests_ = 0;
};

}  // namespace game
