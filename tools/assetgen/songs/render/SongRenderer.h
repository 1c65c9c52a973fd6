#pragma once
// Renders an arranged song to its two tracks: the instrumental (drums, bass, chords, the
// singers' leads, reverb) and the voices (both singers). Stems are balanced by loudness,
// the sum of the two tracks is brought to the target loudness and each track is limited
// below its ceiling. Deterministic; any thread may render its own song.
#include "score/Arrangement.h"
#include "score/Score.h"
#include "score/Singers.h"
#include "score/Style.h"
#include "score/TempoMap.h"
#include "synth/Dsp.h"

namespace songs {

inline constexpr double kTargetLoudness = -14.0;  // LUFS of instrumental + voices
inline constexpr double kCeiling = 0.841;          // -1.5 dBFS: room for the encoder's overshoot
inline constexpr double kTailSeconds = 2.5;        // after the last bar

struct RenderedSong {
  Stereo inst;
  Stereo voices;  // empty when the song has no voice track
  double loudness = 0;        // LUFS of the sum of both tracks
  double instLoudness = 0;
  double voicesLoudness = -70;
  double instPeak = 0;
  double voicesPeak = 0;
};

struct SongCast {
  const SingerVoice& hero;
  const SingerVoice& opponent;
};

RenderedSong RenderSong(const Score& score, const Style& style, SongCast cast, const Arrangement& arr, const TempoMap& tempo);

}  // namespace songs
