// BoxBaseData: one note of a chart, as the music controller and the note feed read it.
#pragma once

#include <string>

namespace game {

struct BoxBaseData {
  int note_id = 0;              // lane = note_id % 4 for ids >= 0; negative: an event entry
  bool mustHitSection = false;  // true: the player's side
  std::string note_tag;         // empty for a plain note
  float length = 0;             // hold length in seconds; 0 for a tap
  float start_time = 0;         // seconds from the start of the song
  int bpm = -1;                 // tempo that starts at this note; -1 for none
  int midi = 0;                 // pitch for the piano modes
  bool isGenerate = false;      // handed out by the note feed
  bool isPlayed = false;

  bool IsLongNote() const { return length > 0; }
  void ResetPlayState() {
    isGenerate = false;
    isPlayed = false;
  }
  bool operator==(const BoxBaseData&) const = default;
};

}  // namespace game
