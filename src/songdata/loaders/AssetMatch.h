// The asset a bundle loader picks: the first name, in the bundle's order, whose lower-case
// form contains the lower-case wanted name. None for an empty wanted name or no match.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

std::optional<std::string> MatchAsset(const std::vector<std::string>& names, std::string_view wanted);

}  // namespace game
