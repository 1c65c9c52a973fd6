// Judgement of a press and the timing offset shown for it.
//
// A press is rated by the note's distance to the perfect line in world units at the frame that
// handles it, against windows that grow with the note speed: r = min("MAXMTTAREA",
// boxSpeed / baseBoxSpeed); PERFECT within 0.5 r, GOOD within 0.75 r, COOL within 0.9 r (bounds
// included, above and below the line), else BAD. The windows therefore stay the same in time
// (0.08 s, 0.12 s, 0.144 s at the default speed) until the speed doubles.
//
// The offset shown is taken from the music clock instead: music time - (note start + "DTPMUSIC"
// + "DTCDEF" + note delay / 1000). With clock drift the two may disagree; both are kept.
#pragma once

#include <string>

#include "battle/notes/BonusState.h"

namespace game {

inline constexpr float kPerfectRange = 0.5f;
inline constexpr float kGoodRange = 0.75f;
inline constexpr float kCoolRange = 0.9f;

/// min("MAXMTTAREA", boxSpeed / baseBoxSpeed); 1 when the base speed is not above 0.
float TouchSpeedRatio(float boxSpeed, float baseBoxSpeed);

/// The rating of a press `distance` world units from the line (either side) at speed ratio r.
BonusState RateTouchDistance(float distance, float ratio);

/// Seconds the press came after the note's moment (negative: early).
double NoteTimingOffset(double musicTime, double noteStartTime, double noteDelayMs);

/// The offset as shown: seconds x 100000 truncated, divided by 100, in the shortest float
/// form, then "ms" ("12.34ms", "-3ms"). A value within a millionth of a step of the next one
/// counts as that one, so binary error never shows -2.99 for -3.
std::string TimingOffsetText(double offsetSeconds);

}  // namespace game
