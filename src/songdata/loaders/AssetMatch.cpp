/*
 * Compares lower-cased copies but returns the name in its original case, so the bundle can be
 * asked for it as listed.
 */
#include "songdata/loaders/AssetMatch.h"

#include <cctype>

namespace game {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // std::tolower is undefined for negative values, which a plain char can hold.
  for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<std::string> MatchAsset(const std::vector<std::string>& names, std::string_view wanted) {
  if (wanted.empty()) return std::nullopt;
  const std::string needle = Lower(wanted);
  for (const auto& name : names)
    if (Lower(name).find(needle) != std::string::npos) return name;
  return std::nullopt;
}

}  // namespace game
