// Packs(): the asset-pack store the app installed (LocalPackStore in the game); null when
// none is.
#pragma once

#include "platform/net/Installed.h"
#include "platform/packs/PackStore.h"

namespace platform {

inline IPackStore* Packs() { return Installed<IPackStore>::get(); }
using PackStoreInstallation = Installed<IPackStore>::Guard;

}  // namespace platform
