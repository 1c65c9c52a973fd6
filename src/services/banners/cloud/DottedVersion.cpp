/*
 * Turns dotted version texts into lists of numbers and compares two such lists, giving no answer
 * when either text fails to parse.
 */
#include "services/banners/cloud/DottedVersion.h"

#include <algorithm>
#include <charconv>

namespace game {

std::optional<std::vector<unsigned long>> ParseDottedVersion(std::string_view text) {
  std::vector<unsigned long> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = std::min(text.find('.', start), text.size());
    const std::string_view part = text.substr(start, dot - start);
    unsigned long value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must use up the whole part: "7-beta" stops at the dash and fails, as does a value
    // too large for unsigned long.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
    parts.push_back(value);
    if (dot == text.size()) return parts;
    start = dot + 1;
  }
}

std::optional<bool> VersionLower(std::string_view a, std::string_view b) {
  auto left = ParseDottedVersion(a);
  auto right = ParseDottedVersion(b);
  if (!left || !right) return std::nullopt;
  const std::size_t n = std::max(left->size(), right->size());
  // Without this padding, {3, 7} would compare as lower than {3, 7, 0}.
  left->resize(n, 0);
  right->resize(n, 0);
  return *left < *right;
}

}  // namespace game
