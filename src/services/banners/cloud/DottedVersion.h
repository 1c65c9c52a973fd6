// Version texts as dotted numbers ("3.7.2", "3.7.10", "4"), compared number by number, a
// missing number counting as 0 ("3.7" == "3.7.0"). Anything else ("abc", "3.7-beta", "",
// "3..7") is not a version.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

std::optional<std::vector<unsigned long>> ParseDottedVersion(std::string_view text);

/// True when both texts are versions and `a` is lower than `b`; nullopt when either is not a
/// version.
std::optional<bool> VersionLower(std::string_view a, std::string_view b);

}  // namespace game
