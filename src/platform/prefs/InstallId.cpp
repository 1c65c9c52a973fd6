#include "platform/prefs/InstallId.h"

#include "engine/core/Log.h"
#include "platform/text/Uuid.h"

namespace platform {

std::string InstallId(IPreferences& prefs) {
  std::string id = prefs.GetString(kInstallIdKey);
  if (IsUuid(id)) return id;
  if (prefs.HasKey(kInstallIdKey)) engine::Log().warn("install id '{}' is not a UUID; making a new one", id);
  id = NewUuid();
  prefs.SetString(kInstallIdKey, id);
  (void)prefs.Save();
  return id;
}

}  // namespace platform
