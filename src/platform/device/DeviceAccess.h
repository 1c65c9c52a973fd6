// Device(): the device service the app installed (DesktopDevice in the game); null when
// none is.
#pragma once

#include "platform/device/Device.h"
#include "platform/net/Installed.h"

namespace platform {

inline IDevice* Device() { return Installed<IDevice>::get(); }
using DeviceInstallation = Installed<IDevice>::Guard;

}  // namespace platform
