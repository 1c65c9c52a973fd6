#pragma once
// The pitched instruments: bass, chord voices and melody leads. Each call renders one note
// into `out` (added to what is there) starting at `start` seconds, held for `dur` seconds,
// followed by its release.
#include <cstdint>

#include "score/Singers.h"
#include "score/Style.h"
#include "synth/Dsp.h"

namespace songs {

struct NoteSpec {
  double start = 0;  // seconds
  double dur = 0.2;  // seconds held
  double pitch = 60; // MIDI note
  double vel = 0.8;  // 0..1
  double pan = 0;    // -1..1
};

void RenderBass(Stereo& out, BassSynth synth, const NoteSpec& n);
// `seed` sets the free-running phases of the detuned voices.
void RenderChordNote(Stereo& out, PadSynth synth, const NoteSpec& n, uint32_t seed);
void RenderLead(Stereo& out, LeadSynth synth, const NoteSpec& n);

}  // namespace songs
