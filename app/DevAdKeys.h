// Developer runs (--dev): keys that drive the placeholder ad networks by hand, so every path
// set in <data>/ads.json can be tried before the game's ad manager asks for ads itself.
//   F5 interstitial, F6 rewarded, F7 rewarded interstitial, F8 app open: load, then show
//   F9 banner on / off;  with Shift: the secondary network instead of the primary
#pragma once

#include <SDL.h>

#include "engine/core/Event.h"
#include "platform/ads/AdNetwork.h"

namespace engine { class EventPump; }

namespace app {

class DevAdKeys {
 public:
  DevAdKeys(engine::EventPump& pump, platform::IAdNetwork& primary, platform::IAdNetwork& secondary);

 private:
  void OnKey(const SDL_KeyboardEvent& key);
  static void LoadAndShow(platform::IAdNetwork& net, platform::AdKind kind);
  static void ToggleBanner(platform::IAdNetwork& net);

  platform::IAdNetwork& primary_;
  platform::IAdNetwork& secondary_;
  engine::Connection events_;
};

}  // namespace app
