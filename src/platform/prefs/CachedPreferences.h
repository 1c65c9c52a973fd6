// CachedPreferences: the in-memory half shared by every store: the values, the checks on
// what may be stored, and the list of changes not yet saved. A store derives from it and
// implements Persist to write those changes; MemoryPreferences keeps them nowhere. Writing the
// value a key already holds (same type, same value) is no change, so a Save after it writes
// nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/prefs/IPreferences.h"

namespace platform {

using PrefValue = std::variant<int, float, std::string>;

/// Changes since the last save, in key order: a value to store, or nullopt to delete.
struct PrefChanges {
  bool clearedAll = false;  // DeleteAll ran: drop everything stored before these keys
  std::map<std::string, std::optional<PrefValue>, std::less<>> keys;
  bool empty() const { return !clearedAll && keys.empty(); }
};

class CachedPreferences : public IPreferences {
 public:
  int GetInt(std::string_view key, int fallback = 0) const override;
  float GetFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  bool SetInt(std::string_view key, int64_t value) override;
  bool SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  std::optional<PrefType> TypeOf(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  Status Save() override;

  std::size_t size() const { return values_.size(); }
  bool hasUnsavedChanges() const { return !changes_.empty(); }
  /// The last save failed; it was logged once, later failures are not.
  bool saveFailing() const { return failing_; }

 protected:
  /// Writes `changes` to permanent storage, all or nothing.
  virtual Status Persist(const PrefChanges& changes) = 0;
  /// Where the values live, for log lines.
  virtual std::string Describe() const = 0;
  /// Fills the cache at start-up without marking anything as changed.
  void LoadValue(std::string key, PrefValue value) { values_.insert_or_assign(std::move(key), std::move(value)); }
  /// The store has already said that its saves fail (at open): later failures stay quiet.
  void SaveFailureSaid() { failing_ = true; }
  /// Forgets every value and change (a store starting afresh).
  void ResetCache() {
    values_.clear();
    changes_ = {};
  }

 private:
  void Put(std::string_view key, PrefValue value);
  template <typename T>
  const T* Find(std::string_view key) const;

  /// Hashes keys given as string_view without making a string (lookups by any text).
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>> values_;
  PrefChanges changes_;
  bool failing_ = false;  // the last save failed (and said so)
};

/// A store that keeps its values in memory only (tests, and the default before start-up
/// installs the real one). Save always succeeds and counts the saves.
class MemoryPreferences final : public CachedPreferences {
 public:
  int saves() const { return saves_; }

 protected:
  Status Persist(const PrefChanges&) override {
    ++saves_;
    return {};
  }
  std::string Describe() const override { return "memory"; }

 private:
  int saves_ = 0;
};

}  // namespace platform
