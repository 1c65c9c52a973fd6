// Invariant number text: parsing and formatting that never depend on the process locale
// ("7.5" is seven and a half everywhere; the decimal mark is always '.', the group mark ',').
// All functions are pure and may be called from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole text as a number: surrounding blanks are allowed, a leading '+' too; anything
/// else left over, an empty text or a value out of the type's range gives nullopt.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// Decimal or exponent notation ("7.5", "-1e3"); "inf"/"nan" are refused, and so is a value
/// out of range.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

inline int ParseIntOr(std::string_view text, int fallback) { return ParseInt(text).value_or(fallback); }
inline float ParseFloatOr(std::string_view text, float fallback) { return ParseFloat(text).value_or(fallback); }

/// The shortest text that reads back as the same value ("7.5", "0.1", "1e+20").
std::string FormatInvariant(double value);
std::string FormatInvariant(float value);

/// Thousands grouped with ',': 1234567 -> "1,234,567", -1234 -> "-1,234".
std::string FormatGrouped(int64_t value);

/// A custom number pattern as the game's texts write them: '0' is a digit always shown, '#'
/// a digit shown when needed, '.' the decimal point, and a ',' in the integer part turns on
/// grouping by thousands. "0.#" -> at most one decimal ("7.5", "7"); "0.00" -> exactly two;
/// "#,###0" and "#,##0" -> grouped whole numbers. Halves round away from zero, as the game's
/// texts expect (0.125 with "0.00" -> "0.13"); a result that rounds to zero has no sign.
/// The whole placeholder may be passed too: "{0:#,###0}".
std::string FormatPattern(double value, std::string_view pattern);

}  // namespace platform
