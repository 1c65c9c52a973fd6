// Who plays what in a two-player song. The screen is split at world y = 0: the bottom half is
// player 1's, the top half (read upside down from the other side) player 2's. The chart's
// player part (notes of `mustHitSection` sections) goes to the bottom when the level state's
// `isSelectPlayer1` is set, else to the top. The match's first counter always keeps the
// player part and is named after the person playing it.
#pragma once

#include <string>

namespace game::twoplayer {

/// A touch on the middle line or above belongs to the top half.
inline bool IsTopHalfPoint(float worldY) { return worldY >= 0; }

/// The half a chart note goes to (true: the top half).
inline bool IsTopHalfNote(bool mustHitSection, bool isSelectPlayer1) { return mustHitSection != isSelectPlayer1; }

/// The note of a half belongs to the first counter (the player part).
inline bool IsFirstCounterNote(bool topHalf, bool isSelectPlayer1) { return topHalf != isSelectPlayer1; }

/// The digit of the first counter's name and tag: "1" when player 1 plays the player part.
inline std::string FirstPlayerDigit(bool isSelectPlayer1) { return isSelectPlayer1 ? "1" : "2"; }
inline std::string SecondPlayerDigit(bool isSelectPlayer1) { return isSelectPlayer1 ? "2" : "1"; }

}  // namespace game::twoplayer
