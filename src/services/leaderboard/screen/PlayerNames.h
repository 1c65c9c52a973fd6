// The rules of player names on the leaderboard.
//  - FilterPlayerName: what the name field keeps of what is typed: ASCII letters, digits and
//    spaces (every other character, accented letters and punctuation too, is dropped), at
//    most kMaxPlayerNameLetters of them.
//  - SavablePlayerName: the filtered text without its leading and trailing spaces; nullopt
//    when nothing is left (an empty name is never stored).
//  - ShownPlayerName: a row's name as shown: any text a server sent, cut to
//    kMaxShownNameLetters letters (the label shows it as plain text, never as markup).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::size_t kMaxPlayerNameLetters = 20;
/// Room for a name from elsewhere (older or other clients) on a row.
inline constexpr std::size_t kMaxShownNameLetters = 24;

std::string FilterPlayerName(std::string_view text);
std::optional<std::string> SavablePlayerName(std::string_view text);
std::string ShownPlayerName(std::string_view name);

}  // namespace game
