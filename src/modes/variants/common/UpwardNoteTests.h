// The line and hit tests of notes that travel upwards to a line at the top: the mirror image
// of the battle's tests for falling notes (src/battle/input/NoteTouchSearch.h and
// GameControllerLines.cpp). Used by the two-player mode for its top half and by the note-up
// mode. Heights are world heights; `noteY` is the note's head, its body reaches `sizeY` below.
//
//   half = "DBSIZE" / 2, body = max(half, sizeY - half), m = the lenient margin ("OBOXT" x r)
//   strict      line within [noteY - body, noteY + half]
//   lenient     line within [noteY - m2 - body, noteY + m], m2 = 0 for a long note, else m
//               (the falling note's window [noteY - m, noteY + m2 + body], mirrored)
//   perfect     the line is at or below the head: line <= noteY
//   exit        the exit line is at or below the tail: exitY <= noteY - sizeY
//   passed      the whole lenient window has gone past: line < noteY - body - m
// Plain functions, any thread.
#pragma once

namespace game::upward {

struct NoteSpan {
  float noteY = 0;  // world height of the note
  float sizeY = 0;  // the note's length in world units
};

float Body(float sizeY, float noteSize);
bool UnderTouch(float lineY, NoteSpan note, float noteSize);
bool NearTouch(float lineY, NoteSpan note, bool isLong, float noteSize, float margin);
bool AtPerfectLine(float lineY, NoteSpan note);
bool PastExitLine(float exitY, NoteSpan note);
bool PassedTouchArea(float lineY, NoteSpan note, float noteSize, float margin);

}  // namespace game::upward
