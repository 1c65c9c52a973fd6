/*
 * Parsing and formatting share no state, and each goes through one path. The parsers call a single
 * template that cleans the text, then accepts it only if std::from_chars consumes every character.
 * Pattern formatting first reduces the pattern to digit counts, then rounds the magnitude to a
 * plain digit string, splits that by the number of decimals, trims or pads the two halves and puts
 * the sign on last.
 */
#include "platform/text/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

/// Trimmed, with one leading '+' dropped when a digit or '.' follows it.
std::string_view Prepare(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading '+', so it comes off here. "+-5" keeps its plus and is
  // therefore refused instead of being read as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Prepare(text);
  if (text.empty()) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number followed by anything else is refused: "7.5" read as an int stops at the '.', so `end`
  // falls short of the text's end. A value out of range arrives as an error in `ec`.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // std::from_chars reads "inf" and "nan" as valid floating-point values, so they have to be
    // refused separately.
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

struct PatternShape {
  int minInt = 1;      // '0' digits before the point
  int minDecimals = 0;  // '0' digits after it
  int maxDecimals = 0;  // '0' and '#' digits after it
  bool grouped = false;
};

PatternShape Shape(std::string_view pattern) {
  // Four characters belong to the wrapper, three in front and one behind: "{0:0.00}" becomes
  // "0.00".
  if (pattern.starts_with("{0:") && pattern.ends_with("}")) pattern = pattern.substr(3, pattern.size() - 4);
  PatternShape shape;
  const std::size_t point = pattern.find('.');
  const std::string_view whole = pattern.substr(0, point);
  // Counting starts from zero, not the field's default, so a pattern without '0' before the point
  // asks for no integer digit. "#,##0" gives minInt 1 and grouped true.
  shape.minInt = 0;
  for (char c : whole) {
    shape.minInt += c == '0' ? 1 : 0;
    shape.grouped |= c == ',';
  }
  if (point != std::string_view::npos) {
    for (char c : pattern.substr(point + 1)) {
      shape.minDecimals += c == '0' ? 1 : 0;
      shape.maxDecimals += (c == '0' || c == '#') ? 1 : 0;
    }
  }
  return shape;
}

/// Digits of |value| rounded half away from zero to `decimals` places, without a point
/// ("12.345", 2 -> "1235" for 12.35).
std::string RoundedDigits(double magnitude, int decimals) {
  // Extra digits of the exact binary value decide ties; a tie only happens for values the
  // binary format holds exactly, and those print exactly.
  std::string s = fmt::format("{:.{}f}", magnitude, decimals + 25);
  // At least 25 decimals are printed, so there is always a point to remove.
  s.erase(s.find('.'), 1);
  // The first `keep` characters are the integer digits and the wanted decimals; the digit right
  // after them decides the rounding. For 0.125 with 2 decimals, "0125..." keeps "012", sees '5'
  // and gives "013".
  const std::size_t keep = s.size() - 25;
  const bool up = s[keep] >= '5';
  s.resize(keep);
  if (up) {
    // The carry runs left over the nines, turning each to '0'. If it passes the front the number
    // grows by a digit: 9.99 with 1 decimal keeps "99", which becomes "00" and then "100", meaning
    // 10.0.
    int i = static_cast<int>(s.size()) - 1;
    for (; i >= 0 && s[static_cast<std::size_t>(i)] == '9'; --i) s[static_cast<std::size_t>(i)] = '0';
    if (i < 0) s.insert(s.begin(), '1');
    else ++s[static_cast<std::size_t>(i)];
  }
  return s;
}

std::string Group(std::string digits) {
  // Working from the right keeps the earlier positions valid after each insert, and i > 0 prevents
  // a leading comma: "123456" gets one at 3 and stops at 0. The index is signed because fewer than
  // three digits make it negative.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), 1, ',');
  return digits;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

std::string FormatInvariant(double value) { return fmt::format("{}", value); }
// A separate overload keeps float precision: widened to double, 0.1f would print as
// 0.10000000149011612.
std::string FormatInvariant(float value) { return fmt::format("{}", value); }

std::string FormatGrouped(int64_t value) {
  // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does not
  // fit the signed type.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return (value < 0 ? "-" : "") + Group(fmt::format("{}", magnitude));
}

std::string FormatPattern(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const PatternShape shape = Shape(pattern);
  std::string digits = RoundedDigits(std::fabs(value), shape.maxDecimals);
  std::string decimals = digits.substr(digits.size() - static_cast<std::size_t>(shape.maxDecimals));
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(shape.maxDecimals));
  // Only the optional '#' places lose their zeros: 7.5 gives "5" with "0.0#" but keeps "50" with
  // "0.00".
  while (static_cast<int>(decimals.size()) > shape.minDecimals && !decimals.empty() && decimals.back() == '0')
    decimals.pop_back();
  // When the integer part is all zeros the search returns npos, and std::min turns that into
  // erasing the whole string. The next line then pads back as many zeros as the pattern demands.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (static_cast<int>(whole.size()) < shape.minInt) whole.insert(0, static_cast<std::size_t>(shape.minInt) - whole.size(), '0');
  // The sign is decided on the rounded digits, not on `value`: -0.004 with "0.00" gives "0.00".
  const bool zero = whole.find_first_not_of('0') == std::string::npos && decimals.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !zero) ? "-" : "";
  out += shape.grouped ? Group(whole) : whole;
  if (!decimals.empty()) out += "." + decimals;
  // Zero with a pattern such as "#" leaves no digits at all, and the text must not be empty.
  return out.empty() || out == "-" ? "0" : out;
}

}  // namespace platform
