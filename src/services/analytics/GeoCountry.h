// GeoCountry: asks the country lookup service which country the player is in (the support
// screen shows its contact notice in some countries). The service sees the player's address,
// so nothing is sent unless the online services are switched on (GameConfig::
// onlineServicesEnabled, "ISCLLAPI") and the build names the service (build setting
// "geo.url", https; "/json" is added to it). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Routine.h"

namespace game {

class GeoCountry {
 public:
  using Callback = std::function<void(bool ok, const std::string& countryCode)>;

  /// A routine for the caller to run on its host. It calls back exactly once (unless the host
  /// goes first): (true, code) when the service answers "status": "success"; (false, code)
  /// for any other status; (false, "") on a network or HTTP error or a reply that is not a
  /// JSON object. With the online switch off, no service set, or one that is not https, it
  /// sends nothing and calls back (false, "") on the next frame, so no caller waits for ever.
  static engine::Routine GetCurrentGeoCountry(Callback callback);

  static constexpr const char* kSettingsKey = "geo.url";
};

}  // namespace game
