// The play steps both character tests share, over a GameController:
//   ForEachUntouchedOverLine  the untouched player notes in play at or past the line with a
//                             margin (IsBoxOverLine): the notes that hold the song, or that the
//                             autoplay presses
//   JudgeAtLine               a player note judged where it stands (no press-line test), and
//                             remembered as the touched note
//   JumpToNoteIfEarly         a press more than `lead` seconds before its note moves the clock
//                             and the note container on, so that the note stands at the line
//   LeaveAfterAd              the mode's way out: one second, then an interstitial, then `scene`
// Main thread only.
#pragma once

#include <string>

#include "battle/controller/GameController.h"
#include "battle/notes/BoxBase.h"
#include "engine/core/Routine.h"

namespace game {

template <typename Fn>
void ForEachUntouchedOverLine(GameController& c, float margin, Fn&& fn) {
  for (int list = 0; list < NotesInPlay::kListsPerSide; ++list)
    for (const NotesInPlay::Entry& e : c.notesInPlay.List(false, list))
      if (BoxBase* note = e.note.get(); note && !note->isTouched && c.IsBoxOverLine(*note, margin)) fn(*note);
}

/// True when some untouched player note is at or past the line with `margin`.
bool AnyUntouchedOverLine(GameController& c, float margin);

void JudgeAtLine(GameController& c, BoxBase& note);

/// Returns whether the clock moved. Nothing before the music has started.
bool JumpToNoteIfEarly(GameController& c, const BoxBase& note, double lead);

engine::Routine LeaveAfterAd(engine::Handle<GameController> controller, std::string scene);

}  // namespace game
