// IPreferences: the game's key-value preferences. A value is an int, a float or a text under a
// text key. Writes take effect in memory at once and reach permanent storage at Save (which
// the game calls at scene changes and at quit, see PrefsAutoSave). Reading a key that holds
// another type gives the default, as if it were missing. Main thread only.
//
// Later code reads and writes through platform::Prefs() (Prefs.h), which returns the store
// installed at start-up (SqlitePreferences) or an in-memory one in tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/Result.h"

namespace platform {

enum class PrefType { Int, Float, String };

class IPreferences {
 public:
  virtual ~IPreferences() = default;

  /// The value under `key`, or `fallback` when the key is missing or holds another type.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

  /// Stores `value` (replacing a value of any type under `key`).
  virtual void SetInt(std::string_view key, int value) = 0;
  /// The checked form for wider values: stores it when it fits an int; else refuses it with
  /// a log line, leaves the key as it was and returns false (a value is never truncated).
  virtual bool SetInt(std::string_view key, int64_t value) = 0;
  /// Refuses NaN (logged, returns false): it cannot be stored and read back.
  virtual bool SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  /// The type of the value under `key`, or nullopt when it is missing.
  virtual std::optional<PrefType> TypeOf(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  /// Writes every change since the last successful Save to permanent storage, all or
  /// nothing. On failure the changes stay pending (the next Save retries them), the store
  /// keeps its old content, and the failure is logged and returned.
  virtual Status Save() = 0;
};

}  // namespace platform
