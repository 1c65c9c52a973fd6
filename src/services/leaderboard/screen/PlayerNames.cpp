/*
 * Filters, trims and cuts player names, working on bytes when filtering and on letters when
 * cutting.
 */
#include "services/leaderboard/screen/PlayerNames.h"

#include "engine/ui/TextLayout.h"

namespace game {
namespace {

bool Kept(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
}

}  // namespace

std::string FilterPlayerName(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!Kept(c)) continue;
    if (out.size() == kMaxPlayerNameLetters) break;  // all kept letters are one byte
    out.push_back(c);
  }
  return out;
}

std::optional<std::string> SavablePlayerName(std::string_view text) {
  const std::string name = FilterPlayerName(text);
  const auto first = name.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  // Spaces inside the name stay. With two spaces before "Ann Lee" and one after, first is 2 and
  // the last letter is at 8, so 8 - 2 + 1 = 7 characters remain.
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string ShownPlayerName(std::string_view name) {
  return std::string(name.substr(0, engine::ui::Utf8Offset(name, kMaxShownNameLetters)));
}

}  // namespace game
