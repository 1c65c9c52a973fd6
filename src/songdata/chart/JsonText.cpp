/*
 * Turns a simdjson on-demand value into text and checks it on the way. On-demand parsing leaves a
 * value unexamined until it is read, so scalars go through typed getters and bad ones throw
 * simdjson_error. PlainText takes strings itself and passes the rest to JsonText, which has Append
 * recurse through containers, with `depth` bounding the recursion.
 */
#include "songdata/chart/JsonText.h"

#include <string_view>

namespace game {
namespace {

namespace od = simdjson::ondemand;

// simdjson's raw token runs up to the next token, so 12 followed by a space and a comma arrives
// with the space attached.
std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// Uses simdjson's own exception type, so a caller's handler for parse errors covers this case too.
[[noreturn]] void Invalid() { throw simdjson::simdjson_error(simdjson::TAPE_ERROR); }

// Counts containers, not scalars. Callers hold the result by value, so siblings start from the
// same depth.
int Deeper(int depth) {
  if (depth + 1 > kMaxJsonDepth) throw simdjson::simdjson_error(simdjson::DEPTH_ERROR);
  return depth + 1;
}

/// A key as written between its quotes (escapes kept), from simdjson's view of it.
std::string_view EscapedKey(od::raw_json_string key) {
  // raw() points just past the opening quote. The scan steps over a backslash together with the
  // character after it, so in a\"b the inner quote does not end the key.
  const char* begin = key.raw();
  const char* end = begin;
  while (*end != '"') end += (*end == '\\') ? 2 : 1;  // the structural pass found the closing quote
  return {begin, static_cast<std::size_t>(end - begin)};
}

/// Appends the value as written without whitespace, reading every token of it (so text that
/// is not JSON inside it is an error, as it would be anywhere else in the document).
void Append(od::value& value, std::string& out, int depth) {
  switch (value.type()) {
    case od::json_type::array: {
      depth = Deeper(depth);
      out += '[';
      bool first = true;
      for (auto item : value.get_array()) {
        if (!first) out += ',';
        first = false;
        od::value element = item.value();
        Append(element, out, depth);
      }
      out += ']';
      return;
    }
    case od::json_type::object: {
      depth = Deeper(depth);
      out += '{';
      bool first = true;
      for (auto field : value.get_object()) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += EscapedKey(field.key());
        out += "\":";
        (void)std::string_view(field.unescaped_key());  // checks the key's escapes
        od::value element = field.value();
        Append(element, out, depth);
      }
      out += '}';
      return;
    }
    default: {
      // Copies the token instead of printing a parsed value, so 1.50 stays 1.50; the parse that
      // follows is just a check.
      out += TrimRight(value.raw_json_token());
      ValidateJson(value, depth);
      return;
    }
  }
}

}  // namespace

std::string JsonText(od::value& value, int depth) {
  switch (value.type()) {
    // Null is empty text at this level, but inside a container Append writes it out: [1, null]
    // gives [1,null].
    case od::json_type::null:
      ValidateJson(value, depth);
      return {};
    default: {
      std::string out;
      Append(value, out, depth);
      return out;
    }
  }
}

void ValidateJson(od::value& value, int depth) {
  switch (value.type()) {
    case od::json_type::array:
      depth = Deeper(depth);
      for (auto item : value.get_array()) {
        od::value element = item.value();
        ValidateJson(element, depth);
      }
      return;
    case od::json_type::object:
      depth = Deeper(depth);
      for (auto field : value.get_object()) {
        (void)std::string_view(field.unescaped_key());
        od::value element = field.value();
        ValidateJson(element, depth);
      }
      return;
    // The result is dropped; the conversion is there to throw on malformed numbers or ones too
    // large for a double, such as 1e999.
    case od::json_type::number: (void)double(value.get_double()); return;
    case od::json_type::string: (void)std::string_view(value.get_string()); return;
    case od::json_type::boolean: (void)bool(value.get_bool()); return;
    case od::json_type::null:
      // type() judges by the first character, so a token like nope also lands here and has to be
      // told from a real null.
      if (!bool(value.is_null())) Invalid();
      return;
  }
}

std::string PlainText(od::value& value, int depth) {
  if (value.type() == od::json_type::string) return std::string(std::string_view(value.get_string()));
  return JsonText(value, depth);
}

}  // namespace game
