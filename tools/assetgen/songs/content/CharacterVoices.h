#pragma once
// One sung sample per lane for every singer of the cast, for the piano-tone player of the
// character-test mode: lane k sings a held vowel at the note `LaneNote(singer, k)`; the four
// notes are the character's instrument offsets.
#include <array>
#include <string>

#include "score/Singers.h"
#include "synth/Dsp.h"

namespace songs {

// The MIDI notes the four lane samples of a singer sound at (a whole tone apart from just
// below the middle of the singer's range).
std::array<int, 4> LaneNotes(const SingerVoice& singer);

// The held vowel of lane `lane` (0..3), about 1.2 s long, peak-normalised, mono.
Stereo RenderLaneVoice(const SingerVoice& singer, int lane);

// {"<singer id>": {"clips": ["CharacterVoices/<id>/lane0.wav", ...], "instOffsets": [..]}}
std::string CharacterVoicesJson(const Cast& cast);

}  // namespace songs
