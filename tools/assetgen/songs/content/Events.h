#pragma once
// The in-song events of a song, from its form: a camera zoom pulse on every chorus bar (in on
// the downbeat, back a beat later), a screen shake where the last chorus lands, slower
// scrolling through a bridge or break, faster scrolling after a tempo rise, a "hey" animation
// for the singer who ends a chorus, a caption line at each sung verse phrase (the score's own
// lines in turn), and a guest who stands in for the opponent through a bridge ("Change
// Character", back at the next section).
// Written in the events layout {"song": {"events": [[ms, [[name, v1, v2]]], ...]}}.
#include <string>
#include <vector>

#include "score/Arrangement.h"
#include "score/Score.h"
#include "score/TempoMap.h"

namespace songs {

struct SongEvent {
  double timeMs = 0;
  std::string name;  // "Add Camera Zoom", "Screen Shake", "Change Scroll Speed", "Play Animation",
                     // "Lyric", "Change Character"
  std::string value1, value2;
};

std::vector<SongEvent> MakeEvents(const Score& score, const Arrangement& arr, const TempoMap& tempo);
std::string EventsJson(const std::vector<SongEvent>& events);

}  // namespace songs
