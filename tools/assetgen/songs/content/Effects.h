#pragma once
// The game's sound effects (clips under "Audio/": menu confirm and clicks, button sounds,
// the count-in, miss and game-over sounds, the crowd cheer, dialogue blips) and the
// piano-like key samples of the piano-tone player. All mono, short, peak-normalised.
#include <string>
#include <vector>

#include "synth/Dsp.h"

namespace songs {

// Names of every effect, as the game asks for them ("confirmMenu", "intro1" ...).
const std::vector<std::string>& EffectNames();

// Renders the named effect (mono: both channels equal). An unknown name gives an empty clip.
Stereo RenderEffect(const std::string& name);

inline constexpr int kFirstPianoKey = 21;   // A0
inline constexpr int kLastPianoKey = 108;   // C8
inline constexpr int kDefaultInstrumentKey = 60;  // the pitch of "Instrument1"

// A piano-like tone of MIDI key `key`: inharmonic partials with their own decays, two
// slightly detuned strings and a hammer knock; about 2.5 s long.
Stereo RenderPianoKey(int key);

}  // namespace songs
