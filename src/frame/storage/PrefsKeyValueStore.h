// PrefsKeyValueStore: IKeyValueStore over the installed preferences (platform::Prefs(), read
// at every call, so a store made before the real preferences are installed still writes to
// them). It never saves: writes reach the disk at the next save of the preferences (scene
// changes and quit). Holds no state of its own. Main thread only.
#pragma once

#include "frame/storage/IKeyValueStore.h"
#include "platform/prefs/IPreferences.h"

namespace game {

class PrefsKeyValueStore : public IKeyValueStore {
 public:
  void Delete(std::string_view key) override;

 protected:
  /// The preferences every store of the game reads and writes.
  static platform::IPreferences& Prefs();

  /// Logs "typecode: <type>, <value>" on the debug channel, then stores. A NaN float is
  /// refused by the preferences (logged there) and leaves the key as it was.
  void Store(std::string_view key, const Value& value) override;
  int32_t LoadInt(std::string_view key, int32_t fallback) const override;
  float LoadFloat(std::string_view key, float fallback) const override;
  std::string LoadText(std::string_view key, std::string_view fallback) const override;

  /// Helpers of the stores built on this one: booleans are stored as int 1 or 0.
  void SetFlagValue(std::string_view key, bool on) { SetValue(key, on ? 1 : 0); }
  bool IsOne(std::string_view key) const { return GetValue<int32_t>(key, 0) == 1; }
};

}  // namespace game
