/*
 * Converts JSON values to C++ types without coercion: a wrong type, a fraction where an integer is
 * wanted or a number out of range gives nullopt. The As functions judge a single value, and the
 * Get functions pass one of them to Or, which looks up the member and supplies the fallback. A
 * caller of a Get function therefore cannot tell a missing member from an unusable one.
 */
#include "platform/json/JsonGet.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// A power of two is exact as a double, whereas the largest int64_t, one less, would round up to
// this same value.
constexpr double kTwoTo63 = 9223372036854775808.0;

// `as` and `fallback` must agree on T. A member holding null is found, but the As functions reject
// it, so it yields the fallback too.
template <typename T>
T Or(const nlohmann::json& node, std::string_view key, std::optional<T> (*as)(const nlohmann::json&), T fallback) {
  const nlohmann::json* v = FindMember(node, key);
  return v ? as(*v).value_or(fallback) : fallback;
}

}  // namespace

std::optional<int64_t> AsInt64(const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::number_integer: return v.get<int64_t>();
    case nlohmann::json::value_t::number_unsigned: {
      const uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
      return static_cast<int64_t>(u);
    }
    case nlohmann::json::value_t::number_float: {
      const double d = v.get<double>();
      // Accepts 3.0 as 3 and refuses 3.5. The lower bound is inclusive because -2^63 fits in
      // int64_t; the upper is exclusive because 2^63 does not. Casting an out-of-range double
      // would be undefined behaviour.
      if (!std::isfinite(d) || std::trunc(d) != d || d < -kTwoTo63 || d >= kTwoTo63) return std::nullopt;
      return static_cast<int64_t>(d);
    }
    default: return std::nullopt;
  }
}

std::optional<int> AsInt(const nlohmann::json& v) {
  const auto wide = AsInt64(v);
  // Goes through the 64-bit value so that 3000000000 is refused where int has 32 bits, instead of
  // wrapping to a negative number.
  if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*wide);
}

std::optional<double> AsDouble(const nlohmann::json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<float> AsFloat(const nlohmann::json& v) {
  const auto d = AsDouble(v);
  if (!d) return std::nullopt;
  // Numbers up to half a step past the largest float still round to it: the shortest text
  // of the largest float ("3.4028235e+38") reads back a little above it as a double.
  constexpr double kLargest = static_cast<double>(std::numeric_limits<float>::max());
  // Halfway between the largest float, 0x1.fffffep127, and the next step, 2^128. The tie itself
  // rounds to infinity, hence the >= below.
  constexpr double kRoundsToLargest = 0x1.ffffffp127;
  const double mag = std::fabs(*d);
  if (mag >= kRoundsToLargest) return std::nullopt;
  // Values in this narrow band are clamped explicitly, with the sign kept, before the cast to
  // float.
  if (mag > kLargest) return static_cast<float>(std::copysign(kLargest, *d));
  return static_cast<float>(*d);
}

std::optional<bool> AsBool(const nlohmann::json& v) {
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

std::optional<std::string> AsString(const nlohmann::json& v) {
  if (!v.is_string()) return std::nullopt;
  return v.get_ref<const std::string&>();
}

// The pointer refers into `node`, so it is valid only while `node` lives and is not modified.
const nlohmann::json* FindMember(const nlohmann::json& node, std::string_view key) {
  if (!node.is_object()) return nullptr;
  const auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

int GetInt(const nlohmann::json& node, std::string_view key, int fallback) { return Or(node, key, &AsInt, fallback); }
int64_t GetInt64(const nlohmann::json& node, std::string_view key, int64_t fallback) {
  return Or(node, key, &AsInt64, fallback);
}
float GetFloat(const nlohmann::json& node, std::string_view key, float fallback) {
  return Or(node, key, &AsFloat, fallback);
}
double GetDouble(const nlohmann::json& node, std::string_view key, double fallback) {
  return Or(node, key, &AsDouble, fallback);
}
bool GetBool(const nlohmann::json& node, std::string_view key, bool fallback) { return Or(node, key, &AsBool, fallback); }
std::string GetString(const nlohmann::json& node, std::string_view key, std::string_view fallback) {
  // The view is copied into a string so that T is std::string for both AsString and the fallback.
  return Or(node, key, &AsString, std::string(fallback));
}

}  // namespace platform
