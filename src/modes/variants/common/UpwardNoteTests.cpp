/*
 * Compares a line's height with the span of a rising note, whose body hangs below its head.
 */
#include "modes/variants/common/UpwardNoteTests.h"

#include <algorithm>

namespace game::upward {

// The floor of half a note keeps short notes touchable: with noteSize 2, a sizeY of 1 gives 1 and
// a sizeY of 6 gives 5.
float Body(float sizeY, float noteSize) { return std::max(noteSize / 2, sizeY - noteSize / 2); }

bool UnderTouch(float lineY, NoteSpan note, float noteSize) {
  return lineY >= note.noteY - Body(note.sizeY, noteSize) && lineY <= note.noteY + noteSize / 2;
}

bool NearTouch(float lineY, NoteSpan note, bool isLong, float noteSize, float margin) {
  const float below = isLong ? 0.0f : margin;
  return lineY <= note.noteY + margin && lineY >= note.noteY - below - Body(note.sizeY, noteSize);
}

bool AtPerfectLine(float lineY, NoteSpan note) { return lineY <= note.noteY; }

bool PastExitLine(float exitY, NoteSpan note) { return exitY <= note.noteY - note.sizeY; }

bool PassedTouchArea(float lineY, NoteSpan note, float noteSize, float margin) {
  // The margin counts for long notes too, so a long note has passed only one margin after
  // NearTouch stops accepting it.
  return lineY < note.noteY - Body(note.sizeY, noteSize) - margin;
}

}  // namespace game::upward
