// FrcUpdt: the forced-update component mode select creates when it starts. It carries the
// game backend's request form and can cover every screen with a blocking notice.
//  - GetRequest posts a JSON text to the backend's callback endpoint through the shared
//    backend path (GSRestAPI::Send: settings, headers, the online switch and the outcomes are
//    described there). Without the settings, or with the online services off, onFail runs at
//    once and nothing is sent.
//  - SetData(banner) turns the object into an overlay over everything (canvas order 100):
//    a black 2000 x 2000 button that opens the banner's link and sends "BannerAds:Click-" +
//    adsId, and the centred text "Please download new version!!!". It never closes.
// Nothing in the game decides to show it: the component stays inert until SetData is called.
// Requests are routines of this component: when it is destroyed no callback runs.
// Main thread only.
#pragma once
#include <functional>
#include <string>
#include <nlohmann/json.hpp>
#include "engine/core/Component.h"
#include "frame/net/GSRestAPI.h"
#include "frame/views/OnlineViews.h"

namespace game {

class FrcUpdt final : public engine::Component {
 public:
  static constexpr const char* kNotice = "Please download new version!!!";

  BackendStage stage = BackendStage::LIVE;
  bool isOverlayShown = false;

  static nlohmann::json GetRequestBaseData() { return nlohmann::json::object(); }
  /// Sends `json`; exactly one of the callbacks follows unless this component goes first.
  /// `backupObject` has no effect: the forced-update check always asks the backend.
  void GetRequest(const std::string& json, std::function<void(const std::string&)> onSuccess,
                  std::function<void()> onFail, const std::string& backupObject = {});
  void SetData(const BannerData& banner);

  /// The backend settings were all found.
  bool configured() const;
};

}  // namespace game
