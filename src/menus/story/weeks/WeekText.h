// Week titles are shown in capitals (ASCII letters; other bytes pass through unchanged).
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace game {

inline std::string UpperText(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

}  // namespace game
