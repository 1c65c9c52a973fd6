// BannerRoutes: the cross-promotion banner service's paths on a ServiceServer, for tests of
// the banner client and slots. The key check is the server's.
//   GET  /adsBanners?gamePackageId=..&os=..  the collection set with SetList (400 without the
//                                            two queries); Refuse() scripts another answer
//   POST /adsBanners/view, /adsBanners/click  {"success": true}; the bodies are kept, parsed
// Pictures (AddPicture) are served without a key over loopback http at PictureUrl(name).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ServiceServer.h"

namespace testsupport {

class BannerRoutes {
 public:
  static constexpr const char* kBase = "/adsBanners";

  explicit BannerRoutes(ServiceServer& server);

  /// What "cloudBanners.baseUrl" is set to.
  std::string baseUrl() const { return server_.baseUrl() + kBase; }

  void SetList(nlohmann::json collection);
  /// The list path answers `reply` from now on (Answer() restores it).
  void Refuse(LoopbackReply reply);
  void Answer();

  /// `png` (the picture's bytes) served at PictureUrl(name).
  void AddPicture(const std::string& name, std::string png);
  std::string PictureUrl(const std::string& name) const { return server_.baseUrl() + "/pictures/" + name; }

  /// The bodies received on "/view" and "/click", in order.
  std::vector<nlohmann::json> Views() const;
  std::vector<nlohmann::json> Clicks() const;
  /// The list requests received (accepted or not).
  int listRequests() const;

 private:
  struct State;
  ServiceServer& server_;
  std::shared_ptr<State> state_;  // shared with the server's handler threads
};

}  // namespace testsupport
