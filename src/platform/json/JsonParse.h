// Bounded JSON parsing into nlohmann::json. A text is refused before any tree is built when
// it is larger than the byte limit or nested deeper than the depth limit (copying or printing
// a tree nested thousands deep overflows the stack). Parse errors come back as a message,
// never as an exception. Any thread.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

#include "platform/files/Result.h"

namespace platform {

struct JsonLimits {
  std::size_t maxBytes = 16u << 20;  // 16 MiB
  int maxDepth = 128;                // arrays and objects inside each other
};

/// The deepest nesting of arrays and objects in `text` (brackets inside strings are not
/// counted). Works on any bytes, valid JSON or not, in one pass without recursion.
int JsonNestingDepth(std::string_view text);

/// Parses `text`; fails with a message naming what was wrong (size, depth, or the parser's
/// own message with its byte position).
Result<nlohmann::json> ParseJson(std::string_view text, const JsonLimits& limits = {});

/// Compact text of a tree; invalid UTF-8 in its strings is replaced, never thrown about.
std::string DumpJson(const nlohmann::json& tree, int indent = -1);
std::string DumpJson(const nlohmann::ordered_json& tree, int indent = -1);

}  // namespace platform
