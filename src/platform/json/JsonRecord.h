// JsonRecord<T>: maps a plain record (a struct whose in-class initialisers are its defaults)
// to a JSON object and back, field by field:
//
//   struct Profile { std::string name = "Anonymous"; int level = 1; std::vector<std::string> songs; };
//   const auto kProfile = platform::JsonRecord<Profile>()
//       .Field("name", &Profile::name).Field("level", &Profile::level).Field("songs", &Profile::songs);
//   std::string text = kProfile.Write(profile);                 // fields in declared order
//   platform::Result<Profile> back = kProfile.Read(text, "profile.json");
//
// Reading ignores keys it does not know, keeps the default of a field whose key is missing,
// and keeps the default (with one warning line naming `where` and the fields) when a value has
// the wrong kind or is out of range. A text that is not JSON, is too large or too deep, or is
// not an object fails with a message; nothing is thrown past the caller.
//
// Field types: int, int64_t, float, double, bool, std::string, std::vector of those, and
// nested records (Nested) and lists of them (NestedList). A record description is immutable once built; any thread may use it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"
#include "platform/text/Numbers.h"

namespace platform {

namespace json_detail {

template <typename M>
bool ReadValue(const nlohmann::json& v, M& out);

template <typename M>
struct IsVector : std::false_type {};
template <typename E>
struct IsVector<std::vector<E>> : std::true_type {};

template <typename M>
bool ReadScalar(const nlohmann::json& v, M& out) {
  std::optional<M> got;
  if constexpr (std::is_same_v<M, bool>) got = AsBool(v);
  else if constexpr (std::is_same_v<M, int>) got = AsInt(v);
  else if constexpr (std::is_same_v<M, int64_t>) got = AsInt64(v);
  else if constexpr (std::is_same_v<M, float>) got = AsFloat(v);
  else if constexpr (std::is_same_v<M, double>) got = AsDouble(v);
  else if constexpr (std::is_same_v<M, std::string>) got = AsString(v);
  else static_assert(sizeof(M) == 0, "JsonRecord: unsupported field type");
  if (!got) return false;
  out = std::move(*got);
  return true;
}

/// A list reads whole or not at all: one bad element keeps the default list.
template <typename M>
bool ReadValue(const nlohmann::json& v, M& out) {
  if constexpr (IsVector<M>::value) {
    if (!v.is_array()) return false;
    M items;
    items.reserve(v.size());
    for (const auto& e : v) {
      typename M::value_type item{};
      if (!ReadValue(e, item)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  } else {
    return ReadScalar(v, out);
  }
}

/// A float goes out as the shortest decimal that reads back as the same float (0.8f is
/// written "0.8", not "0.800000011920929").
inline double WidenFloat(float f) { return ParseDouble(FormatInvariant(f)).value_or(static_cast<double>(f)); }

template <typename M>
nlohmann::ordered_json ToValue(const M& value) {
  if constexpr (std::is_same_v<M, float>) {
    return WidenFloat(value);
  } else if constexpr (IsVector<M>::value) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : value) list.push_back(ToValue(e));
    return list;
  } else {
    return value;
  }
}

}  // namespace json_detail

template <typename T>
class JsonRecord {
 public:
  template <typename M>
  JsonRecord& Field(std::string name, M T::*member) {
    fields_.push_back({std::move(name),
                       [member](const T& rec, nlohmann::ordered_json& out) { out = json_detail::ToValue(rec.*member); },
                       [member](const nlohmann::json& v, T& rec) { return json_detail::ReadValue(v, rec.*member); }});
    return *this;
  }

  /// A field that is itself a record, described by `shape` (copied).
  template <typename U>
  JsonRecord& Nested(std::string name, U T::*member, JsonRecord<U> shape) {
    fields_.push_back({std::move(name),
                       [member, shape](const T& rec, nlohmann::ordered_json& out) { out = shape.ToJson(rec.*member); },
                       [member, shape](const nlohmann::json& v, T& rec) {
                         if (!v.is_object()) return false;
                         shape.ReadInto(v, rec.*member, nullptr);
                         return true;
                       }});
    return *this;
  }

  /// A field that is a list of records described by `shape` (copied). Elements that are not
  /// objects are skipped; a value that is not a list keeps the default. `given`, when set,
  /// names a flag of the record that reading sets once the list was there.
  template <typename U>
  JsonRecord& NestedList(std::string name, std::vector<U> T::*member, JsonRecord<U> shape, bool T::*given = nullptr) {
    fields_.push_back({std::move(name),
                       [member, shape](const T& rec, nlohmann::ordered_json& out) {
                         out = nlohmann::ordered_json::array();
                         for (const U& item : rec.*member) out.push_back(shape.ToJson(item));
                       },
                       [member, shape, given](const nlohmann::json& v, T& rec) {
                         if (!v.is_array()) return false;
                         std::vector<U> items;
                         items.reserve(v.size());
                         for (const auto& e : v) {
                           if (!e.is_object()) continue;
                           U item{};
                           shape.ReadInto(e, item, nullptr);
                           items.push_back(std::move(item));
                         }
                         rec.*member = std::move(items);
                         if (given) rec.*given = true;
                         return true;
                       }});
    return *this;
  }

  /// The record as an object with its fields in declared order.
  nlohmann::ordered_json ToJson(const T& record) const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& f : fields_) f.write(record, out[f.name]);
    return out;
  }

  std::string Write(const T& record, int indent = -1) const { return DumpJson(ToJson(record), indent); }

  /// Fills the fields found in `node` (an object); names of fields with a value of the wrong
  /// kind are added to `rejected` (when given) and keep what `record` held.
  void ReadInto(const nlohmann::json& node, T& record, std::vector<std::string>* rejected) const {
    for (const auto& f : fields_) {
      const nlohmann::json* v = FindMember(node, f.name);
      if (v && !f.read(*v, record) && rejected) rejected->push_back(f.name);
    }
  }

  /// A record from JSON text; `where` names the source in the log line and the error.
  Result<T> Read(std::string_view text, std::string_view where, const JsonLimits& limits = {}) const {
    auto tree = ParseJson(text, limits);
    if (!tree) return Fail(std::string(where) + ": " + tree.error());
    return FromJson(tree.value(), where);
  }

  Result<T> FromJson(const nlohmann::json& node, std::string_view where) const {
    if (!node.is_object()) return Fail(std::string(where) + ": expected a JSON object");
    T record{};
    std::vector<std::string> rejected;
    ReadInto(node, record, &rejected);
    if (!rejected.empty()) {
      std::string names;
      for (const auto& n : rejected) names += (names.empty() ? "" : ", ") + n;
      engine::Log().warn("{}: wrong kind of value for {}; kept the default", where, names);
    }
    return record;
  }

 private:
  struct FieldDef {
    std::string name;
    std::function<void(const T&, nlohmann::ordered_json&)> write;
    std::function<bool(const nlohmann::json&, T&)> read;
  };
  std::vector<FieldDef> fields_;
};

}  // namespace platform
