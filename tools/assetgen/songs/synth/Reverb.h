#pragma once
// A small stereo room: eight damped comb filters and four all-pass filters per channel
// (the left and right sets have slightly different lengths, which gives the width).
#include <vector>

#include "synth/Dsp.h"

namespace songs {

struct ReverbSettings {
  double room = 0.82;  // comb feedback 0..0.98: longer tail when higher
  double damp = 0.3;   // high-frequency damping 0..1
  double preDelay = 0.012;  // seconds
};

// Returns the wet signal of `in` (same length); the dry signal is not included.
Stereo Reverberate(const Stereo& in, const ReverbSettings& settings);

}  // namespace songs
