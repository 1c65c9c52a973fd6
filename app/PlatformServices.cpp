/*
 * Builds the platform services of a run from files in the data folder, installs them for the other
 * layers to look up, and attaches them to the engine. PlatformServices owns the services. AdsView
 * draws the placeholder ads and controls the input hold; it borrows both ad networks, so it must
 * not outlive their owner.
 */
#include "PlatformServices.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/EventPump.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace app {
namespace {

// Over the UI and the title card, under the debug overlay.
constexpr int kAdOverlayOrder = engine::RenderSystem::kTitleOrder + 100;

platform::AnalyticsConfig AnalyticsSettings(const platform::BuildSettings& s, const platform::DataFolders& f) {
  platform::AnalyticsConfig c;
  c.file = f.persistent / "analytics" / "events.jsonl";
  c.collectorUrl = s.Get("analytics.collectorUrl");
  c.accessKey = s.Get("analytics.accessKey");
  return c;
}

platform::RemoteConfigOptions RemoteSettings(const platform::BuildSettings& s, const platform::DataFolders& f) {
  platform::RemoteConfigOptions o;
  o.url = s.Get("remoteConfig.url");
  // An empty setting leaves o.file at its default; joining it would give the data folder itself as
  // the path.
  if (const std::string file = s.Get("remoteConfig.file"); !file.empty()) o.file = f.persistent / file;
  // Switches to try the waiting paths by hand: values held back for N seconds, or never ready.
  o.readyAfterSeconds = std::atof(s.Get("remoteConfig.readyAfterSeconds", "0").c_str());
  o.neverReady = s.Get("remoteConfig.neverReady") == "true";
  return o;
}

}  // namespace

// Members are built in declaration order, and the list relies on it: settings_ comes first because
// the analytics and remote options are read from it, http_ precedes the two services that take its
// address, and the ad networks precede adSet_. The installations come last, so they are destroyed
// first, while the services they were given still exist.
PlatformServices::PlatformServices(engine::Engine& eng, const platform::DataFolders& folders,
                                   platform::IPreferences& prefs)
    : settings_(platform::BuildSettings::Load(folders.persistent / "settings.json")),
      analytics_(AnalyticsSettings(settings_, folders), &http_),
      remote_(prefs, &http_, RemoteSettings(settings_, folders)),
      packs_(folders.assets / "packs", folders.persistent / "packs" / "delivered.json",
             platform::PackStoreSettings::Load(folders.persistent / "packs.json")),
      device_(prefs),
      primaryAds_(eng, "primary", platform::PlaceholderAdSettings::Load(folders.persistent / "ads.json", "primary")),
      secondaryAds_(eng, "secondary", platform::PlaceholderAdSettings::Load(folders.persistent / "ads.json", "secondary")),
      adSet_{&primaryAds_, &secondaryAds_},
      settingsInstalled_(settings_),
      analyticsInstalled_(analytics_),
      remoteInstalled_(remote_),
      packsInstalled_(packs_),
      deviceInstalled_(device_),
      adsInstalled_(adSet_) {
  http_.AttachTo(eng);
  analytics_.AttachTo(eng);
  remote_.AttachTo(eng);
  packs_.AttachTo(eng);
  // One configured source, a url or a file, is enough to start a fetch.
  if (settings_.Has("remoteConfig.url") || settings_.Has("remoteConfig.file")) remote_.Fetch(eng.time().realtimeSinceStartup);
  else engine::Log().info("remote config: no source configured; built-in and cached values apply");
  engine::Log().info("platform services ready ({} build)", settings_.environment());
}

PlatformServices::~PlatformServices() = default;

AdsView::AdsView(PlatformServices& services, engine::Engine& eng, engine::Window& window, engine::EventPump& pump,
                 engine::RenderSystem& renderer)
    : overlay_(window.renderer(), pump, services.placeholderAds()),
      draw_(renderer.AddOverlay(kAdOverlayOrder, [this](engine::RenderDevice&) { overlay_.Draw(); })) {
  // Checked after the frame's updates, so a card shown this frame holds the next frame's input.
  hold_ = eng.AddHook(engine::Phase::Render, [networks = services.placeholderAds()] {
    if (!engine::HasInput()) return;
    bool showing = false;
    for (const platform::PlaceholderAdNetwork* n : networks) showing = showing || (n && n->showing());
    // Written on each pass, false included, so the hold ends on the first pass that finds no card.
    // A card on either network is enough to keep it.
    engine::Input().SetInputHold(showing);
  });
  if (engine::HasInput())
    scriptedPresses_ = engine::Input().onNamedPress.Subscribe([this](const std::string& name) { overlay_.PressNamed(name); });
  // The references stay valid although each vector is a temporary: its pointers lead to members of
  // services.
  if (eng.platform().isEditor) devKeys_.emplace(pump, *services.placeholderAds()[0], *services.placeholderAds()[1]);
}

}  // namespace app
