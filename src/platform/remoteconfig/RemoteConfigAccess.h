// RemoteConfigSource(): the remote configuration the app installed (RemoteConfigService in
// the game), or, when none is, one that is never ready and answers every key with the
// caller's default.
#pragma once

#include "platform/net/Installed.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace platform {

IRemoteConfig& RemoteConfigSource();
using RemoteConfigInstallation = Installed<IRemoteConfig>::Guard;

}  // namespace platform
