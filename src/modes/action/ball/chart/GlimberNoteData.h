// GlimberNoteData: one note of a bouncing-ball chart, after long notes are cut into pieces.
// The neighbour links name the notes before and after it in reading order by their `index`
// (positions before the time sort), so they survive sorting and copying.
#pragma once

#include <string>

namespace game {

struct GlimberNoteData {
  int index = 0;        // position in the cut list (while reading: position in its group)
  float time = 0;       // music time, seconds
  bool taken = false;   // handed out by a cursor, or skipped
  int noteId = 0;       // arrow 0..3
  int kind = 1;
  bool mustHit = false;  // the player's note
  float length = 0;      // hold length of the chart note (kept on every piece)
  bool isContinuation = false;
  bool isEnd = false;
  std::string tag;
  int previous = -1;  // index of the note before it in reading order; -1 for none
  int next = -1;      // index of the note after it; -1 for none
  bool processed = false;

  GlimberNoteData() = default;
  GlimberNoteData(int index_, float time_) : index(index_), time(time_) {}
  GlimberNoteData(int index_, float time_, int noteId_, int kind_, bool mustHit_, float length_, std::string tag_)
      : index(index_), time(time_), noteId(noteId_), kind(kind_), mustHit(mustHit_), length(length_),
        tag(std::move(tag_)) {}
};

}  // namespace game
