// IKeyValueStore: typed values under text keys, the base of every preference store of the
// game. A value is exactly a 32-bit int, a float or a text: SetValue refuses every other
// type at compile time (a bool, a 64-bit integer or a double does not reach the store, and
// a call that tries does not build). GetValue also reads the 16- and 64-bit integer kinds,
// from the stored int. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace game {

/// The types SetValue accepts: a 32-bit int, a float, or anything that is a text.
template <typename T>
concept StorableValue = std::same_as<std::remove_cvref_t<T>, int32_t> || std::same_as<std::remove_cvref_t<T>, float> ||
                        (std::is_convertible_v<const T&, std::string_view> && !std::is_arithmetic_v<std::remove_cvref_t<T>> &&
                         !std::same_as<std::remove_cvref_t<T>, std::nullptr_t>);

/// The types GetValue reads: the three integer kinds (from the stored int), float and text.
template <typename T>
concept ReadableValue = std::same_as<T, int16_t> || std::same_as<T, int32_t> || std::same_as<T, int64_t> ||
                        std::same_as<T, float> || std::same_as<T, std::string>;

class IKeyValueStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;
  virtual ~IKeyValueStore() = default;

  /// Stores `value` under `key` (replacing a value of any type).
  template <StorableValue T>
  void SetValue(std::string_view key, const T& value) {
    if constexpr (std::same_as<std::remove_cvref_t<T>, int32_t> || std::same_as<std::remove_cvref_t<T>, float>)
      Store(key, Value(value));
    else
      Store(key, Value(std::string(std::string_view(value))));
  }

  /// The value under `key`, or `fallback` when the key is missing, holds another type or (for
  /// the narrow integer kinds) a number that does not fit T. An integer fallback outside the
  /// int range is clamped to it before the read.
  template <ReadableValue T>
  T GetValue(std::string_view key, const T& fallback) const {
    if constexpr (std::same_as<T, float>) {
      return LoadFloat(key, fallback);
    } else if constexpr (std::same_as<T, std::string>) {
      return LoadText(key, fallback);
    } else {
      constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
      const auto wide = static_cast<int64_t>(fallback);
      const int32_t stored = LoadInt(key, static_cast<int32_t>(wide < lo ? lo : wide > hi ? hi : wide));
      if (!std::in_range<T>(stored)) return fallback;
      return static_cast<T>(stored);
    }
  }

  /// Removes `key` (a missing key is fine).
  virtual void Delete(std::string_view key) = 0;

 protected:
  virtual void Store(std::string_view key, const Value& value) = 0;
  virtual int32_t LoadInt(std::string_view key, int32_t fallback) const = 0;
  virtual float LoadFloat(std::string_view key, float fallback) const = 0;
  virtual std::string LoadText(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace game
