#pragma once
// The singing voice: a glottal source through a bank of vowel formants, with a consonant
// burst on each syllable, glides between legato notes and vibrato on long notes. Each
// singer's range, formant scale, breath and roughness give them their own colour.
#include <cstdint>
#include <vector>

#include "score/Singers.h"
#include "synth/Dsp.h"

namespace songs {

struct VoiceNote {
  double start = 0;  // seconds
  double dur = 0.2;  // seconds
  int pitch = 60;    // MIDI note
  double vel = 0.8;
  int vowel = 0;     // 0 a, 1 e, 2 i, 3 o, 4 u
  bool consonant = true;
};

// Renders the notes (sorted by start, not overlapping) of one singer into `out`. Outside
// the notes and their short release the output is exactly silent.
void RenderVoice(Stereo& out, const std::vector<VoiceNote>& notes, const SingerVoice& singer, uint32_t seed);

}  // namespace songs
