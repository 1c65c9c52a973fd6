// The stand-in platform services of a desktop run, built from the build settings
// (<data>/settings.json and TEMPO_CLASH_* variables) and installed for the game layers:
// HttpClient::Get(), InstalledBuildSettings(), Analytics(), RemoteConfigSource(), AdNetworks(),
// Packs(), Device().
// Offline every one of them answers as it would with no network: requests fail fast with a
// log line, ads are placeholders, remote values come from the cache or the defaults.
#pragma once

#include <memory>
#include <optional>

#include "DevAdKeys.h"
#include "platform/ads/AdNetworks.h"
#include "platform/ads/PlaceholderAdNetwork.h"
#include "platform/ads/PlaceholderAdOverlay.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/files/DataFolders.h"
#include "platform/net/BuildSettings.h"
#include "platform/net/HttpClient.h"
#include "platform/packs/LocalPackStore.h"
#include "platform/packs/PackStoreAccess.h"
#include "platform/remoteconfig/RemoteConfigAccess.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace engine { class Engine; class EventPump; class RenderSystem; class Window; }

namespace app {

class PlatformServices {
 public:
  PlatformServices(engine::Engine& eng, const platform::DataFolders& folders, platform::IPreferences& prefs);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  std::vector<platform::PlaceholderAdNetwork*> placeholderAds() { return {&primaryAds_, &secondaryAds_}; }

 private:
  platform::BuildSettings settings_;
  platform::HttpClient http_;
  platform::FileAnalytics analytics_;
  platform::RemoteConfigService remote_;
  platform::LocalPackStore packs_;
  platform::DesktopDevice device_;
  platform::PlaceholderAdNetwork primaryAds_;
  platform::PlaceholderAdNetwork secondaryAds_;
  platform::AdNetworkSet adSet_;
  platform::BuildSettingsInstallation settingsInstalled_;
  platform::AnalyticsInstallation analyticsInstalled_;
  platform::RemoteConfigInstallation remoteInstalled_;
  platform::PackStoreInstallation packsInstalled_;
  platform::DeviceInstallation deviceInstalled_;
  platform::AdNetworksInstallation adsInstalled_;
};

/// The placeholder ads drawn over everything (the UI, the title card) and their buttons;
/// lives while the window does. While a card is up the input system holds input, so a click,
/// lane key or Escape meant for the card never reaches the screen below.
class AdsView {
 public:
  AdsView(PlatformServices& services, engine::Engine& eng, engine::Window& window, engine::EventPump& pump,
          engine::RenderSystem& renderer);

 private:
  platform::PlaceholderAdOverlay overlay_;
  engine::Connection draw_;
  engine::Connection hold_;
  engine::Connection scriptedPresses_;  // an input script's "press ad_close" / "press ad_skip"
  std::optional<DevAdKeys> devKeys_;  // --dev runs
};

}  // namespace app
