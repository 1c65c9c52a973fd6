// The text of a JSON value read with simdjson On-Demand, the way chart tags and event values
// are kept: a scalar as written (a string keeps its quotes and escapes, a number its digits),
// an array or object without whitespace, null as "". Reads and so checks every token of the
// value (consuming it). Throws
// simdjson::simdjson_error for a value that cannot be read; any thread.
#pragma once

#include <simdjson.h>

#include <string>

namespace game {

//
// `depth` is how deep the value's container sits (the root value's container: 0, so a root
// array is at depth 1); an array or object deeper than kMaxJsonDepth throws
// simdjson::simdjson_error(DEPTH_ERROR), so the readers need no separate pass over the text.
inline constexpr int kMaxJsonDepth = 64;

std::string JsonText(simdjson::ondemand::value& value, int depth = 0);

/// Reads every token of the value (and so consumes it), throwing simdjson::simdjson_error for
/// anything that is not JSON: what a reader skips is checked all the same.
void ValidateJson(simdjson::ondemand::value& value, int depth = 0);

/// The value as text for a reader: a string's characters (unescaped), else JsonText.
std::string PlainText(simdjson::ondemand::value& value, int depth = 0);

}  // namespace game
