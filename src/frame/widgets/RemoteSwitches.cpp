/*
 * Start, the load event and outside callers all go through Refresh, which reads the value and
 * leaves the decision to the subclass's IsShownFor.
 */
#include "frame/widgets/RemoteSwitches.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/config/RemoteConfig.h"

namespace game {

void RemoteSwitchBase::Start() {
  // Applies the value available now, so the object does not wait for the load event.
  Refresh();
  // The load event outlives every scene, so a switch made before the service still hears it.
  onLoad_ = RemoteConfig::onRemoteConfigLoad.Subscribe([this] { Refresh(); });
}

int RemoteSwitchBase::ReadValue() {
  const std::string_view key = EnumDescription(name);
  if (key.empty()) {
    if (!warned_) engine::Log().warn("Remote switch on '{}': no key for switch {}", gameObject().name(), static_cast<int>(name));
    warned_ = true;
    return DEFAULT;
  }
  return RemoteConfig::GetRemoteInt(key, DEFAULT);
}

void RemoteSwitchBase::Refresh() { gameObject().SetActive(IsShownFor(ReadValue())); }

// The match is exact, and an empty list hides the object for every value.
bool GroupObjectEnableController::IsShownFor(int value) const {
  return std::find(objectEnableConfigValues.begin(), objectEnableConfigValues.end(), value) !=
         objectEnableConfigValues.end();
}

}  // namespace game
