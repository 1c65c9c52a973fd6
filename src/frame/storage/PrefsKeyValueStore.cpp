/*
 * Passes typed values on to the preferences: SetValue arrives in Store, which picks the setter by
 * the type the variant holds, and GetValue arrives in the matching Load method, which hands the
 * fallback to the preferences.
 */
#include "frame/storage/PrefsKeyValueStore.h"

#include "engine/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace game {

platform::IPreferences& PrefsKeyValueStore::Prefs() { return platform::Prefs(); }

void PrefsKeyValueStore::Delete(std::string_view key) { Prefs().DeleteKey(key); }

void PrefsKeyValueStore::Store(std::string_view key, const Value& value) {
  auto& prefs = Prefs();
  if (const auto* i = std::get_if<int32_t>(&value)) {
    engine::Debug().debug("typecode: Int32, {}", *i);
    prefs.SetInt(key, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    engine::Debug().debug("typecode: Single, {}", *f);
    (void)prefs.SetFloat(key, *f);
  } else {
    // Only the text is left here; a fourth type added to Value without its own branch would make
    // std::get throw.
    const auto& text = std::get<std::string>(value);
    engine::Debug().debug("typecode: String, {}", text);
    prefs.SetString(key, text);
  }
}

int32_t PrefsKeyValueStore::LoadInt(std::string_view key, int32_t fallback) const { return Prefs().GetInt(key, fallback); }

float PrefsKeyValueStore::LoadFloat(std::string_view key, float fallback) const { return Prefs().GetFloat(key, fallback); }

std::string PrefsKeyValueStore::LoadText(std::string_view key, std::string_view fallback) const {
  return Prefs().GetString(key, fallback);
}

}  // namespace game
