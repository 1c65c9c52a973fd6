/*
 * Measures a text before parsing it: byte count first, then bracket depth, and only then does
 * nlohmann's parser run and build a tree. Parser exceptions are turned into failed Results here.
 */
#include "platform/json/JsonParse.h"

#include <fmt/format.h>

namespace platform {

int JsonNestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string and a bracket after it stays uncounted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{': deepest = std::max(deepest, ++depth); break;
      case ']':
      // A stray closer stops at 0; otherwise "]][" would reach only -1 and report depth 0 instead
      // of 1.
      case '}': depth = std::max(0, depth - 1); break;
      default: break;
    }
  }
  return deepest;
}

Result<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    return Fail(fmt::format("JSON text of {} bytes is over the limit of {}", text.size(), limits.maxBytes));
  if (const int depth = JsonNestingDepth(text); depth > limits.maxDepth)
    return Fail(fmt::format("JSON nested {} deep is over the limit of {}", depth, limits.maxDepth));
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    return Fail(e.what());
  }
}

std::string DumpJson(const nlohmann::json& tree, int indent) {
  return tree.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpJson(const nlohmann::ordered_json& tree, int indent) {
  return tree.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace platform
