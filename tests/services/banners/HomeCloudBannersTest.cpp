// The frame's home screen with the promotions added by the extension: still the same screen
// underneath, with the slots hidden until the banners arrive.
#include "services/banners/cloud/CloudBannerSlots.h"

#include <gtest/gtest.h>

#include "frame/config/RemoteConfig.h"
#include "frame/screens/HomeScreen.h"
#include "frame/screens/ScreensFixture.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "services/banners/cloud/CloudAdsBannerController.h"
#include "support/BannerRoutes.h"

namespace {

using nlohmann::json;

// Runs the home scene with the cloud banners installed and checks which slots show once the banner
// list arrives, after the card is closed, when the scene loads again, and with no service address
// configured. The constructor sets the shared switches and registers the scene before installing
// the banners. A test then gives the server its list, calls OpenHome, and reads the slots with
// Shown. The online switch, the full-screen flag and the remote config source are static, so the
// fixture sets them for each test.
class HomeCloudBannersTest : public screenstest::ScreensTest {
 protected:
  // saved_ takes the online switch in the initialiser list, before the body sets it to 1, so the
  // destructor can put back the value it found.
  HomeCloudBannersTest() : routes(server), saved_(game::GameConfig::onlineServicesEnabled) {
    http.AttachTo(eng());
    game::GameConfig::onlineServicesEnabled = 1;
    game::CloudAdsBannerController::fullScreenShown = false;
    game::RemoteConfig::SetSource(&remote_);
    world().persistentScene().Create("RemoteConfig").AddComponent<game::RemoteConfig>();
    eng().scenes().Register("Home", game::BuildHomeScene);
    game::InstallCloudBanners(eng().scenes());
    RegisterPlain("ModeSelect2");
    game::ProgressPrefs::SetGamePlayCount(4);
  }
  ~HomeCloudBannersTest() override {
    // The destructor body runs before the members go, so the static source is detached while
    // remote_ still exists.
    game::RemoteConfig::SetSource(nullptr);
    game::GameConfig::onlineServicesEnabled = saved_;
  }

  void OpenHome() {
    eng().scenes().LoadScene("Home");
    // The added 1 keeps the loop running until the list has been requested: 0 active and 0 listed
    // gives 1, 0 active and 1 listed gives 0 and ends it. The limit of 720 passes ends the wait
    // when no request is ever made.
    for (int i = 0; i < 60 * 12 && http.activeCount() + (routes.listRequests() == 0 ? 1 : 0) > 0; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 60 * 12 && !PreloadDone(); ++i) Step();
    Step(5);
  }
  static bool PreloadDone() {
    // The cast gives null when there is no controller or it belongs to another scene, so the
    // answer is then false.
    auto* home = dynamic_cast<game::HomeController*>(game::SceneController::ins.get());
    return home && home->isPreloadDone;
  }
  // A missing slot or child gives false, the same answer as a hidden one.
  static bool Shown(const char* slot) {
    engine::GameObject* root = engine::Engine::Get().world().Find(slot);
    engine::GameObject* shown = root ? root->Find("Shown") : nullptr;
    if (!shown) shown = root ? root->Find("Slot/Shown") : nullptr;
    return shown && shown->activeInHierarchy();
  }

  testsupport::ServiceServer server;
  testsupport::BannerRoutes routes;
  platform::HttpClient http;
  // Members are built in the order declared, so server and routes must stand above settings, which
  // reads their address and key.
  platform::BuildSettings settings{platform::BuildSettings::Values{{"cloudBanners.baseUrl", routes.baseUrl()},
                                                                  {"cloudBanners.accessKey", server.accessKey()}}};
  platform::BuildSettingsInstallation settingsInstalled{settings};
  platform::DeviceRecorder device;
  platform::DeviceInstallation deviceInstalled{device};
  platform::FixedRemoteConfig remote_;
  int saved_;
};

TEST_F(HomeCloudBannersTest, TheHomeScreenKeepsWorkingUnderItsPromotions) {
  routes.SetList({{"banners",
                   {{{"id", "card"}, {"adsId", "home-fullscreen"}, {"text", "A card"}},
                    {{"id", "strip"}, {"adsId", "home-banner"}, {"text", "A strip"}}}}});
  OpenHome();
  ASSERT_EQ(routes.listRequests(), 1);
  EXPECT_TRUE(Shown("CloudFullscreen"));
  EXPECT_TRUE(Shown("CloudHomeBanner"));
  EXPECT_FALSE(Shown("CloudForceUpdate"));
  engine::GameObject* canvas = world().Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  EXPECT_LT(canvas->Find("CloudFullscreen")->GetSiblingIndex(), canvas->Find("ExitGamePopup")->GetSiblingIndex())
      << "the quit question stays on top";
  EXPECT_NE(world().Find("AboveBanner")->Find("CloudHomeBanner"), nullptr) << "lifted with the version label";

  Press("Close");
  Step(2);
  EXPECT_FALSE(Shown("CloudFullscreen"));
  built_.clear();
  Press("TapToStart");
  Step(3);
  EXPECT_EQ(active(), "ModeSelect2") << "a tap outside the strip still enters";

  eng().scenes().LoadScene("Home");
  Step(5);
  EXPECT_FALSE(Shown("CloudFullscreen")) << "the full-screen card shows once a run";
  EXPECT_TRUE(Shown("CloudHomeBanner"));
}

TEST_F(HomeCloudBannersTest, OfflineTheHomeScreenShowsNoEmptySlot) {
  // Emptied before OpenHome, so the scene loads with neither an address nor a key.
  settings = platform::BuildSettings();  // nothing to reach
  OpenHome();
  // Further steps give a late slot time to appear before its absence is checked.
  Step(30);
  for (const char* slot : {"CloudFullscreen", "CloudHomeBanner", "CloudForceUpdate"}) EXPECT_FALSE(Shown(slot)) << slot;
  Press("TapToStart");
  Step(3);
  EXPECT_EQ(active(), "ModeSelect2");
}

}  // namespace
