// FrcUpdt: the forced-update component mode select creates when it starts. It carries the
// game backend's request form and can cover every screen with a blocking notice.
//  - GetRequest posts a JSON text to the backend's callback endpoint. The endpoint and the
//    credentials are build settings (settings file or environment: "backend.endpoint",
//    "backend.apiKey", "backend.credential", "backend.credentialSecret"); the credentials
//    travel in request headers, never in the address or a log line. Without them onFail runs
//    at once ("backend not configured") and nothing is sent. Only a 2xx reply reaches
//    onSuccess (with its text); an error status or a connection error calls onFail, the
//    status in the log.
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
#include "engine/core/Routine.h"
#include "frame/views/OnlineViews.h"

namespace game {

enum class BackendStage { LIVE = 0, PREVIEW = 1 };

class FrcUpdt final : public engine::Component {
 public:
  static constexpr const char* kNotice = "Please download new version!!!";

  BackendStage stage = BackendStage::LIVE;
  bool isOverlayShown = false;

  void Awake() override;

  static nlohmann::json GetRequestBaseData() { return nlohmann::json::object(); }
  /// Sends `json`; exactly one of the callbacks follows unless this component goes first.
  /// `backupObject` has no effect.
  void GetRequest(const std::string& json, std::function<void(const std::string&)> onSuccess,
                  std::function<void()> onFail, const std::string& backupObject = {});
  void SetData(const BannerData& banner);

  /// The backend settings were all found.
  bool configured() const;

 private:
  engine::Routine Send(std::string json, std::function<void(const std::string&)> onSuccess,
                       std::function<void()> onFail);
  std::string endpoint_, apiKey_, credential_, secret_;
};

}  // namespace game
