// HapticFeedback: the game's switch in front of the device's haptics. While it is off, pulses
// are dropped; while on they reach the installed device service (none installed: dropped).
// The settings switch it to match the vibration option (SettingController::ApplySetting).
// Main thread only.
#pragma once

#include "platform/device/Device.h"

namespace game {

class HapticFeedback {
 public:
  static void SetEnabled(bool on) { enabled_ = on; }
  static bool IsEnabled() { return enabled_; }
  /// Sends one pulse of `kind` to the device when enabled and a device is installed.
  static void Play(platform::HapticKind kind);

 private:
  static inline bool enabled_ = true;
};

}  // namespace game
