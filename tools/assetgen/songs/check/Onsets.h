#pragma once
// The listening proxy: aubio's onset detector over a rendered track, and how well a list of
// chart note times agrees with the onsets it finds.
#include <vector>

#include "synth/Dsp.h"

namespace songs {

// Onset times in seconds of the mono sum of `s` (aubio "hfc", 512-sample window,
// 128-sample hop), compensated for the detector's delay.
std::vector<double> DetectOnsets(const Stereo& s, int sampleRate);

// For each time, the signed offset in milliseconds to the nearest onset (onset - time).
// Empty when there are no onsets.
std::vector<double> NearestOffsetsMs(const std::vector<double>& timesSec, const std::vector<double>& onsetsSec);

double MedianAbs(std::vector<double> values);

}  // namespace songs
