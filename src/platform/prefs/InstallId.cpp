#include "platform/prefs/InstallId.h"

#include "engine/core/Log.h"
#include "platform/text/Uuid.h"

namespace platform {

std::string StoredUuid(IPreferences& prefs, const char* key) {
  std::string id = prefs.GetString(key);
  if (IsUuid(id)) return id;
  // The damaged text is not logged: it may still be (part of) the id.
  if (prefs.HasKey(key)) engine::Log().warn("preference '{}' is not a UUID; making a new one", key);
  id = NewUuid();
  prefs.SetString(key, id);
  (void)prefs.Save();
  return id;
}

}  // namespace platform
