// The two-character keys a track-format chart may use, and their expansion over the whole
// text. Pure functions, any thread.
#pragma once

#include <simdjson.h>

#include <string>
#include <string_view>

namespace game {

enum class AbbreviationTable {
  Full,        // all fifteen keys
  WithoutQ1,   // the same without "q1" (the bouncing-ball mode's reader)
};

/// Length of the text after expansion.
std::size_t ExpandedLength(std::string_view text, AbbreviationTable table);

/// The text with every abbreviation expanded, in one left-to-right pass. The result equals
/// replacing the fifteen keys one after the other in their fixed order ("a1" first, "q1"
/// last), chains such as "b11" -> "start_timnum_note" included.
std::string ExpandAbbreviations(std::string_view text, AbbreviationTable table);

/// The same, written straight into a buffer with the JSON parser's padding. Throws
/// std::bad_alloc when that buffer cannot be allocated.
simdjson::padded_string ExpandAbbreviationsPadded(std::string_view text, AbbreviationTable table);

/// The same into `out`, followed by `padding` spaces (the JSON parser's padding): `out`'s room
/// is reused. Returns the expanded text's length.
std::size_t ExpandAbbreviationsInto(std::string_view text, AbbreviationTable table, std::string& out,
                                    std::size_t padding);

/// The plain reference: fifteen whole-text replacements in order (slow; tests and benches).
std::string ExpandAbbreviationsByReplacing(std::string_view text, AbbreviationTable table);

}  // namespace game
