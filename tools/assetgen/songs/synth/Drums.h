#pragma once
// Synthesised drum sounds of the four kits. RenderDrum adds one hit to `out` at `start`
// seconds; the attack of every hit lands on that frame.
#include <cstdint>

#include "score/Arrangement.h"
#include "score/Style.h"
#include "synth/Dsp.h"

namespace songs {

void RenderDrum(Stereo& out, DrumKit kit, Drum drum, double start, double vel, uint32_t seed);

}  // namespace songs
