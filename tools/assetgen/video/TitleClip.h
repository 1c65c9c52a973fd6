// The game's title intro, the first clip the home screen plays: 4 seconds of 360x640 at 30
// frames a second, one shot a second:
//   0  the four lane arrows drop onto the stage in turn
//   1  Rico and Pippa step into the spotlight, their names on a plate
//   2  the rivals pop up one after another over "FACE THE RIVALS"
//   3  "TEMPO CLASH" bursts in over a spinning sunburst, "LET'S PLAY!" under it
// Each shot has its own flat backdrop colour (kTitleShots), solid in the top-left corner,
// which no shape crosses. The sound: a soft kick on every beat (two a second) and a rising
// four-note arpeggio each second, ending on a held chord.
#pragma once

#include <vector>

#include "ClipArt.h"

inline constexpr int kTitleFps = 30;
inline constexpr int kTitleSeconds = 4;
inline constexpr const char* kTitleShots[kTitleSeconds] = {"ink", "blue", "green", "violet"};

engine::Image DrawTitleFrame(const clipart::Cast& cast, const art::Font& font, int index);
/// Interleaved stereo at clipart::kRate, kTitleSeconds long.
std::vector<float> MakeTitleSound();
