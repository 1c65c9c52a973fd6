// Fixture for tests of the cloud promotions: the web fixture with the banner service's paths
// (BannerRoutes) on its ServiceServer and the client pointed at them, preferences in memory,
// the remote values ready after the first frame, a software renderer for the pictures, and
// the tuning values the promotions read set to their defaults. Banner() writes a raw record.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/DefaultControls.h"
#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "frame/views/GameClock.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/text/Dates.h"
#include "services/banners/cloud/CloudAdsBannerController.h"
#include "services/banners/cloud/CloudBannerSlots.h"
#include "support/BannerRoutes.h"
#include "support/WebClientFixture.h"

namespace testsupport {

class CloudBannerTest : public WebClientTest {
 protected:
  CloudBannerTest() : routes(server), rs_(canvas_.device()) {
    settings = platform::BuildSettings(platform::BuildSettings::Values{
        {"cloudBanners.baseUrl", routes.baseUrl()}, {"cloudBanners.accessKey", server.accessKey()}});
    saved_ = {game::GameConfig::useHouseBanners, game::GameConfig::showPromoBanners,
              game::GameConfig::cloudBannerCacheHours};
    savedVersion_ = game::GameConfig::gameVersion;
    game::GameConfig::useHouseBanners = 0;
    game::GameConfig::showPromoBanners = 1;
    game::GameConfig::cloudBannerCacheHours = 24;
    game::GameConfig::gameVersion = "3.7.2";
    game::CloudAdsBannerController::fullScreenShown = false;
    game::RemoteConfig::SetSource(&remote_);
    world().persistentScene().Create("RemoteConfig").AddComponent<game::RemoteConfig>();
    const auto png = engine::Image(16, 8, engine::Rgba8{200, 80, 40, 255}).EncodePng();
    for (const char* name : {"icon.png", "bg.png"}) routes.AddPicture(name, std::string(png.begin(), png.end()));
  }
  ~CloudBannerTest() override {
    game::RemoteConfig::SetSource(nullptr);
    game::GameConfig::useHouseBanners = saved_[0];
    game::GameConfig::showPromoBanners = saved_[1];
    game::GameConfig::cloudBannerCacheHours = saved_[2];
    game::GameConfig::gameVersion = savedVersion_;
  }

  static nlohmann::json Banner(const std::string& id, const std::string& adsId, nlohmann::json extra = {}) {
    nlohmann::json b = {{"id", id}, {"adsId", adsId}, {"text", "Play " + id}, {"url", "https://games.example.org/" + id}};
    if (extra.is_object()) b.update(extra);
    return b;
  }
  static nlohmann::json List(std::vector<nlohmann::json> banners) {
    return {{"banners", banners}, {"bannerOrders", nlohmann::json::array()}};
  }

  /// A scene "Screen" with a canvas and the home slots; returns its controller.
  game::CloudAdsBannerController& HomeScreen() {
    eng().scenes().Register("Screen", [](engine::Scene&) { engine::ui::CreateCanvas("Canvas"); });
    eng().scenes().LoadScene("Screen");
    game::CloudAdsBannerController* controller = game::BuildHomeCloudBanners(scene());
    EXPECT_NE(controller, nullptr);
    return *controller;
  }

  /// The cache as kept, with its date `age` before now.
  void Cache(std::vector<nlohmann::json> banners, std::chrono::system_clock::duration age) {
    nlohmann::json c = List(std::move(banners));
    c["savedDate"] = platform::ToIsoUtc(game::GameClock::Now() - age);
    prefs.SetString("AdsBannersCacheKey", c.dump());
  }

  /// Steps until every request the slots started has been answered and handled.
  void Settle() {
    Step(2);
    StepUntil([this] { return http.activeCount() == 0; });
    Step(3);
  }

  platform::MemoryPreferences prefs;
  platform::PrefsInstallation prefsInstalled{prefs};
  platform::FixedRemoteConfig remote_;
  BannerRoutes routes;

 private:
  engine::SurfaceCanvas canvas_{180, 320};
  engine::RenderSystem rs_;
  std::array<int, 3> saved_{};
  std::string savedVersion_;
};

}  // namespace testsupport
