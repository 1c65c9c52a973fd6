/*
 * Holds the preferences in two maps: the current values, which answer the reads, and the changes
 * still to be saved. Setters pass through Put, which updates both maps, and deletions leave a
 * marker among the changes. Save hands the changes to the derived store's Persist and drops them
 * only once that succeeds.
 */
#include "platform/prefs/CachedPreferences.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"

namespace platform {
namespace {

/// insert_or_assign without building a key string when the key is already there.
template <typename Map, typename V>
void Assign(Map& map, std::string_view key, V&& value) {
  const auto it = map.find(key);
  if (it != map.end()) it->second = std::forward<V>(value);
  else map.emplace(std::string(key), std::forward<V>(value));
}

/// The same type and the same value, floats bit for bit (so -0 replaces 0; NaN is never stored).
bool SameValue(const PrefValue& a, const PrefValue& b) {
  // Must come first: std::get<float>(b) below throws when `b` holds another type.
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

template <typename T>
const T* CachedPreferences::Find(std::string_view key) const {
  const auto it = values_.find(key);
  // get_if gives null for another type, so a missing key and a mismatched one both lead the
  // getters to their fallback. The pointer lasts only until the key is changed or removed.
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int CachedPreferences::GetInt(std::string_view key, int fallback) const {
  const int* v = Find<int>(key);
  return v ? *v : fallback;
}

float CachedPreferences::GetFloat(std::string_view key, float fallback) const {
  const float* v = Find<float>(key);
  return v ? *v : fallback;
}

std::string CachedPreferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(fallback);
}

void CachedPreferences::Put(std::string_view key, PrefValue value) {
  // Writing what a key already holds changes nothing: nothing to save (a value still unsaved
  // stays in the changes as it was).
  if (const auto it = values_.find(key); it != values_.end() && SameValue(it->second, value)) return;
  // The changes take a copy first, since the next line moves `value` away.
  Assign(changes_.keys, key, std::optional<PrefValue>(value));
  Assign(values_, key, std::move(value));
}

void CachedPreferences::SetInt(std::string_view key, int value) { Put(key, value); }

bool CachedPreferences::SetInt(std::string_view key, int64_t value) {
  // Compared at 64 bits, before the cast: with a 32-bit int, 2147483647 is stored and 2147483648
  // refused.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    engine::Log().error("preference '{}': {} does not fit an int; not stored", key, value);
    return false;
  }
  Put(key, static_cast<int>(value));
  return true;
}

bool CachedPreferences::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    engine::Log().error("preference '{}': NaN cannot be stored; not stored", key);
    return false;
  }
  Put(key, value);
  return true;
}

void CachedPreferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool CachedPreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefType> CachedPreferences::TypeOf(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  // Relies on PrefValue listing its types in the order of PrefType: index 0 is Int, 1 Float, 2
  // String. Reordering either one alone would give wrong types.
  return static_cast<PrefType>(it->second.index());
}

void CachedPreferences::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Deleting a missing key records nothing, so it does not cause a write at the next Save.
  if (it == values_.end()) return;
  values_.erase(it);
  // An empty optional marks the deletion and replaces an unsaved value for this key, so set 5 and
  // then delete saves only the delete.
  Assign(changes_.keys, key, std::optional<PrefValue>());
}

void CachedPreferences::DeleteAll() {
  values_.clear();
  // Earlier pending changes are pointless once everything is dropped. Keys set after this are
  // recorded anew and apply on top of the wipe.
  changes_.keys.clear();
  changes_.clearedAll = true;
}

Status CachedPreferences::Save() {
  if (changes_.empty()) return {};
  Status s = Persist(changes_);
  if (!s) {
    // Said once per run of failures (a full disk fails every save until there is room).
    if (!failing_)
      engine::Log().error("cannot save preferences to {}: {} (kept in memory; the next save retries)", Describe(), s.error());
    else
      engine::Log().debug("preferences still not saved: {}", s.error());
    failing_ = true;
    // Leaves before the changes are reset, so the next Save sends them again together with newer
    // ones, holding just the latest value per key.
    return s;
  }
  if (failing_) engine::Log().info("preferences saved to {} again", Describe());
  failing_ = false;
  changes_ = {};
  return {};
}

}  // namespace platform
