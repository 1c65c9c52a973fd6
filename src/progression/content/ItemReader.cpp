/*
 * Reads typed fields from one JSON object and turns whatever is wrong into entries of a shared
 * problem list. Each typed read goes through Find, which records the key as known, and then checks
 * the value's type before it writes the output. Errors pass through Fail, which clears the ok flag
 * for good, so a caller can make many reads and test ok() once at the end. WarnUnknownKeys
 * compares the object with the recorded keys and therefore has to come after the last read.
 */
#include "progression/content/ItemReader.h"

#include "platform/json/JsonGet.h"
#include "platform/json/JsonParse.h"

namespace game {

using nlohmann::json;

std::string IndexPath(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

ItemReader::ItemReader(const json& node, std::string file, std::string path, ProblemList& problems)
    : node_(node), file_(std::move(file)), path_(std::move(path)), problems_(problems) {
  // The item has failed from the start in this case, so callers test ok() before they read fields.
  if (!node_.is_object()) Fail("", "is not an object");
}

// An empty key stands for the item itself, and an empty path for the root, which avoids a leading
// dot.
std::string ItemReader::PathOf(std::string_view key) const {
  if (key.empty()) return path_;
  return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string ItemReader::Describe(const json& v) {
  std::string text = v.is_string() ? v.get_ref<const std::string&>() : platform::DumpJson(v);
  // Keeps messages short: a text of 41 becomes its first 37 plus three dots, 40 in all.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

bool ItemReader::Fail(std::string_view key, std::string message) {
  problems_.Error(file_, PathOf(key), std::move(message));
  ok_ = false;
  return false;
}

void ItemReader::Warn(std::string_view key, std::string message) { problems_.Warn(file_, PathOf(key), std::move(message)); }

const json* ItemReader::Find(std::string_view key, bool required) {
  // Recorded before the lookup, so a key counts as known whether or not it is present.
  known_.insert(std::string(key));
  const json* v = platform::FindMember(node_, key);
  // The object test avoids a "missing" error for each field of a node already reported as not an
  // object.
  if (!v && required && node_.is_object()) Fail(key, "missing");
  return v;
}

bool ItemReader::Int(std::string_view key, int& out, bool required) {
  const json* v = Find(key, required);
  // True therefore means "no error", not "value read": an absent optional key gives true and keeps
  // the caller's default. The other typed reads follow the same rule.
  if (!v) return !required;
  auto n = platform::AsInt(*v);
  if (!n) return Fail(key, "'" + Describe(*v) + "' is not a whole number");
  out = *n;
  return true;
}

bool ItemReader::Float(std::string_view key, float& out, bool required) {
  const json* v = Find(key, required);
  if (!v) return !required;
  auto n = platform::AsFloat(*v);
  if (!n) return Fail(key, "'" + Describe(*v) + "' is not a number");
  out = *n;
  return true;
}

bool ItemReader::Bool(std::string_view key, bool& out, bool required) {
  const json* v = Find(key, required);
  if (!v) return !required;
  if (!v->is_boolean()) return Fail(key, "'" + Describe(*v) + "' is not true or false");
  out = v->get<bool>();
  return true;
}

bool ItemReader::String(std::string_view key, std::string& out, bool required) {
  const json* v = Find(key, required);
  if (!v) return !required;
  if (!v->is_string()) return Fail(key, "'" + Describe(*v) + "' is not a text");
  out = v->get<std::string>();
  return true;
}

bool ItemReader::Strings(std::string_view key, std::vector<std::string>& out, bool required) {
  const json* v = Array(key, required);
  // Array returns null both for an absent key and for a value that is not a list; the second
  // lookup tells them apart, so that only the absent optional key counts as success.
  if (!v) return !required && !platform::FindMember(node_, key);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < v->size(); ++i) {
    const json& e = (*v)[i];
    if (!e.is_string()) return Fail(IndexPath(key, i), "'" + Describe(e) + "' is not a text");
    texts.push_back(e.get<std::string>());
  }
  // Assigned after the last element has passed, so a failed read leaves `out` as it was.
  out = std::move(texts);
  return true;
}

const json* ItemReader::Array(std::string_view key, bool required) {
  const json* v = Find(key, required);
  if (!v) return nullptr;
  if (!v->is_array()) {
    Fail(key, "is not a list");
    return nullptr;
  }
  return v;
}

const json* ItemReader::Object(std::string_view key, bool required) {
  const json* v = Find(key, required);
  if (!v) return nullptr;
  if (!v->is_object()) {
    Fail(key, "is not an object");
    return nullptr;
  }
  return v;
}

void ItemReader::WarnUnknownKeys() {
  // Iterating an array with items() would give its indexes as keys and warn about each of them.
  if (!node_.is_object()) return;
  for (const auto& [key, value] : node_.items())
    if (!known_.count(key)) Warn("", "unknown key '" + key + "' ignored");
}

}  // namespace game
