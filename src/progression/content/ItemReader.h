// ItemReader: reads the fields of one JSON object of a content file, keeping the JSON path for
// its problems. A missing required field, a value of the wrong JSON type or an unknown enum
// member is an error and marks the item failed (the caller drops it); a key that no read asked
// for is a warning (WarnUnknownKeys). Never throws.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progression/content/ContentProblem.h"

namespace game {

/// An enum's member names with their values; a JSON number is taken when it is one of the
/// values.
template <typename E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

class ItemReader {
 public:
  /// `node` must outlive the reader. A node that is not an object is an error at once.
  ItemReader(const nlohmann::json& node, std::string file, std::string path, ProblemList& problems);

  bool ok() const { return ok_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  /// path + "." + key.
  std::string PathOf(std::string_view key) const;
  ProblemList& problems() { return problems_; }
  const nlohmann::json& node() const { return node_; }

  /// Required reads fail the item when the key is missing; optional ones keep `out`.
  bool Int(std::string_view key, int& out, bool required);
  bool Float(std::string_view key, float& out, bool required);
  bool Bool(std::string_view key, bool& out, bool required);
  bool String(std::string_view key, std::string& out, bool required);
  /// A list of texts.
  bool Strings(std::string_view key, std::vector<std::string>& out, bool required);
  template <typename E>
  bool Enum(std::string_view key, E& out, const EnumNames<E>& names, bool required) {
    const nlohmann::json* v = Find(key, required);
    if (!v) return !required;
    std::optional<E> value = ReadEnum(*v, names);
    if (!value) return Fail(key, "'" + Describe(*v) + "' is not one of " + NameList(names));
    out = *value;
    return true;
  }
  template <typename E>
  static std::optional<E> ReadEnum(const nlohmann::json& v, const EnumNames<E>& names) {
    for (const auto& [name, value] : names) {
      if (v.is_string() && v.get_ref<const std::string&>() == name) return value;
      if (v.is_number_integer() && v.get<long long>() == static_cast<long long>(value)) return value;
    }
    return std::nullopt;
  }
  /// The member `key` when it is an array (null when missing and optional, or wrong: failed).
  const nlohmann::json* Array(std::string_view key, bool required);
  /// The member `key` when it is an object.
  const nlohmann::json* Object(std::string_view key, bool required);
  /// Marks `key` as read without reading it.
  void Known(std::string_view key) { known_.insert(std::string(key)); }

  /// An error at `key` (empty: the item itself) that fails the item; always false.
  bool Fail(std::string_view key, std::string message);
  /// A warning at `key` (empty: the item itself).
  void Warn(std::string_view key, std::string message);
  /// Fails the item without a problem of its own (a part of it already reported one).
  void MarkFailed() { ok_ = false; }
  /// One warning for each key no read asked for.
  void WarnUnknownKeys();

  static std::string Describe(const nlohmann::json& v);

 private:
  const nlohmann::json* Find(std::string_view key, bool required);
  template <typename E>
  static std::string NameList(const EnumNames<E>& names) {
    std::string s;
    for (const auto& [name, value] : names) s += (s.empty() ? "" : ", ") + std::string(name);
    return s;
  }

  const nlohmann::json& node_;
  std::string file_, path_;
  ProblemList& problems_;
  std::set<std::string, std::less<>> known_;
  bool ok_ = true;
};

/// "list[3]".
std::string IndexPath(std::string_view path, std::size_t index);

}  // namespace game
