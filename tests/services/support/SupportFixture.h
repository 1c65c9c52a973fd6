// Fixture for tests of the support client and screens: the web fixture with the support
// service's paths (SupportRoutes) on its ServiceServer and the client pointed at it, a screen
// with a toast holder and the toast and fade-overlay templates, and the toasts shown so far.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "frame/loading/LoadingTemplates.h"
#include "frame/ui/popups/PopupTemplates.h"
#include "frame/ui/popups/Toast.h"
#include "frame/ui/popups/ToastHolder.h"
#include "services/support/SupporterApiClient.h"
#include "support/SupportRoutes.h"
#include "support/WebClientFixture.h"

namespace testsupport {

class SupportTest : public WebClientTest {
 protected:
  SupportTest() : routes(server) {
    settings = platform::BuildSettings(platform::BuildSettings::Values{
        {"support.baseUrl", server.baseUrl()}, {"support.accessKey", server.accessKey()}});
    game::RegisterPopupTemplates(eng().templates());
    game::RegisterLoadingTemplates(eng().templates());
    eng().scenes().Register("Screen", [](engine::Scene&) {
      engine::ui::CreateCanvas("Canvas");
      game::CreateToastHolder();
    });
    eng().scenes().LoadScene("Screen");
    Step(1);
  }

  game::ISupporterApiClient& client() { return *game::SupporterClient(); }

  /// The texts of the toasts up now, oldest first.
  std::vector<std::string> Toasts() {
    std::vector<std::string> shown;
    for (game::Toast* t : world().FindObjectsOfType<game::Toast>())
      if (t->gameObject().activeInHierarchy()) shown.push_back(t->infoText);
    return shown;
  }

  /// The requests the server got for `path`.
  std::vector<LoopbackRequest> RequestsTo(const std::string& path) const {
    std::vector<LoopbackRequest> out;
    for (const LoopbackRequest& r : server.requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  SupportRoutes routes;
};

}  // namespace testsupport
