#pragma once
// Expands a score into an arrangement: the two singers' melodies (call and response phrase
// by phrase, repeated where a section comes back), the bass line on the chord roots, the
// chord part and the drums with fills at phrase ends. Deterministic: the same score, style
// and cast always give the same notes.
#include "score/Arrangement.h"
#include "score/Score.h"
#include "score/Singers.h"
#include "score/Style.h"

namespace songs {

Arrangement Compose(const Score& score, const Style& style, const SingerVoice& hero, const SingerVoice& opponent);

}  // namespace songs
