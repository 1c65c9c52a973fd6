#pragma once
// The master chain: loudness measurement (K-weighted, gated, as broadcast meters do it),
// a look-ahead peak limiter that never lets a sample past its ceiling, and peak reading.
#include "synth/Dsp.h"

namespace songs {

// Integrated loudness in LUFS of a stereo signal; -70 or lower for silence.
double IntegratedLoudness(const Stereo& s);

// Integrated loudness of the sum of two signals of the same length.
double IntegratedLoudnessOfSum(const Stereo& a, const Stereo& b);

// Largest absolute sample value.
double Peak(const Stereo& s);

// Limits `s` in place so that no sample exceeds `ceiling` (linear): the gain falls smoothly
// over `lookahead` seconds before a peak and recovers over `release` seconds after it.
void Limit(Stereo& s, double ceiling, double lookahead = 0.003, double release = 0.12);

void Scale(Stereo& s, double gain);

}  // namespace songs
