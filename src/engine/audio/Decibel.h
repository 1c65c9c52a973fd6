// Decibels and linear gains, as mixer parameters use them: 0 dB is a gain of 1, every -20 dB
// divides by ten, and -80 dB (or lower) is silence.
#pragma once

namespace engine {

inline constexpr float kSilentDb = -80.0f;
inline constexpr float kMaxDb = 20.0f;

/// Linear gain of `db`: 0 for -80 dB and below, 10^(db/20) above, capped at +20 dB.
float DbToLinear(float db);
/// Decibels of a linear gain: -80 for 0 (and anything at or below -80 dB), capped at +20 dB.
float LinearToDb(float gain);

}  // namespace engine
