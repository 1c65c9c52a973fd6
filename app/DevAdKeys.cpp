/*
 * Turns F5 to F9 key presses into ad requests on one of two networks. The constructor subscribes
 * to the event pump, OnKey picks the network from Shift and the ad kind from the key, and
 * LoadAndShow or ToggleBanner starts the work. Both initialize the network first when needed, and
 * a loaded full-screen ad is shown from its own load callback.
 */
#include "DevAdKeys.h"

#include "engine/core/EventPump.h"
#include "engine/core/Log.h"

namespace app {

DevAdKeys::DevAdKeys(engine::EventPump& pump, platform::IAdNetwork& primary, platform::IAdNetwork& secondary)
    : primary_(primary), secondary_(secondary) {
  events_ = pump.onEvent.Subscribe([this](const SDL_Event& e) {
    // Auto-repeat is dropped, so holding F5 asks for one ad instead of a stream of them.
    if (e.type == SDL_KEYDOWN && !e.key.repeat) OnKey(e.key);
  });
  engine::Log().info("dev: ad keys F5-F8 show ads, F9 toggles the banner (Shift: secondary network)");
}

void DevAdKeys::OnKey(const SDL_KeyboardEvent& key) {
  platform::IAdNetwork& net = (key.keysym.mod & KMOD_SHIFT) ? secondary_ : primary_;
  switch (key.keysym.sym) {
    case SDLK_F5: return LoadAndShow(net, platform::AdKind::Interstitial);
    case SDLK_F6: return LoadAndShow(net, platform::AdKind::Rewarded);
    case SDLK_F7: return LoadAndShow(net, platform::AdKind::RewardedInterstitial);
    case SDLK_F8: return LoadAndShow(net, platform::AdKind::AppOpen);
    case SDLK_F9: return ToggleBanner(net);
    default: return;
  }
}

void DevAdKeys::LoadAndShow(platform::IAdNetwork& net, platform::AdKind kind) {
  // Copied into the Initialize callback, which may run after this function has returned. net is
  // held by reference, so the network must outlive a pending request.
  auto load = [&net, kind] {
    net.Load(kind, "dev", [&net, kind](const platform::AdLoadResult& r) {
      if (!r.ok) return engine::Log().info("dev: {} did not load: {}", platform::ToString(kind), r.message);
      net.Show(kind, {.onReward = [] { engine::Log().info("dev: reward earned"); },
                      .onEnd = [kind](const platform::AdShowResult& s) {
                        engine::Log().info("dev: {} ended: {}{}", platform::ToString(kind), platform::ToString(s.end),
                                           s.message.empty() ? "" : " (" + s.message + ")");
                      }});
    });
  };
  if (net.initialized()) return load();
  // The load waits for a successful start; when ok is false, the key press ends here.
  net.Initialize([load](bool ok, const std::string&) {
    if (ok) load();
  });
}

void DevAdKeys::ToggleBanner(platform::IAdNetwork& net) {
  if (net.bannerVisible()) return net.SetBannerVisible(false);
  net.SetBannerVisible(true);
  auto load = [&net] {
    net.Load(platform::AdKind::Banner, "dev", [](const platform::AdLoadResult& r) {
      if (!r.ok) engine::Log().info("dev: banner did not load: {}", r.message);
    });
  };
  if (net.initialized()) return load();
  net.Initialize([load](bool ok, const std::string&) {
    if (ok) load();
  });
}

}  // namespace app
