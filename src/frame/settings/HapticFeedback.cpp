/*
 * Passes a haptic pulse on only after the static switch and the device pointer have both been
 * checked.
 */
#include "frame/settings/HapticFeedback.h"

#include "platform/device/DeviceAccess.h"

namespace game {

void HapticFeedback::Play(platform::HapticKind kind) {
  if (!enabled_) return;
  if (auto* device = platform::Device()) device->Haptic(kind);
}

}  // namespace game
