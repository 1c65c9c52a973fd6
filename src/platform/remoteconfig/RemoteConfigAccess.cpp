/*
 * Looks up the installed source at each call, falling back to one shared empty table.
 */
#include "platform/remoteconfig/RemoteConfigAccess.h"

namespace platform {

IRemoteConfig& RemoteConfigSource() {
  static FixedRemoteConfig none({}, false);
  IRemoteConfig* installed = Installed<IRemoteConfig>::get();
  return installed ? *installed : none;
}

}  // namespace platform
