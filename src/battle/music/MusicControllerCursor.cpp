// The chart cursor of MusicController and its look-ups by time and side.
#include <cmath>

#include "battle/music/MusicController.h"

namespace game {
namespace {

// Reached by the clock: a start that is not a finite number counts as reached at once.
bool Reached(const BoxBaseData& note, double time) {
  return !std::isfinite(note.start_time) || time >= note.start_time;
}

// Side 0 takes both kinds of note, 1 those without mustHitSection, 2 those with it; another value
// matches nothing, so a look-up with it ends in null.
bool OnSide(const BoxBaseData& note, int side) {
  switch (side) {
    case 0: return true;
    case 1: return !note.mustHitSection;
    case 2: return note.mustHitSection;
    default: return false;
  }
}

}  // namespace

// Hands out at most one note per call, so a caller repeats until null: with starts 4.9, 5.0 and
// 5.2 at time 5.0, two calls return a note and the third returns null.
BoxBaseData* MusicController::GetNextNote(double time) {
  auto* notes = boxes();
  if (!notes || currentNoteIndex < 0 || currentNoteIndex >= static_cast<int>(notes->size())) return nullptr;
  BoxBaseData& note = (*notes)[static_cast<std::size_t>(currentNoteIndex)];
  if (note.isGenerate || !Reached(note, time)) return nullptr;
  note.isGenerate = true;
  ++currentNoteIndex;
  return &note;
}

void MusicController::SkipNoteToTime(double time) {
  auto* notes = boxes();
  if (!notes) return;
  while (currentNoteIndex >= 0 && currentNoteIndex < static_cast<int>(notes->size())) {
    BoxBaseData& note = (*notes)[static_cast<std::size_t>(currentNoteIndex)];
    if (!Reached(note, time)) break;
    note.isGenerate = true;
    ++currentNoteIndex;
  }
}

// Scans from the first note, whatever the cursor says, and takes the first match in chart order.
// The strict comparison leaves out a note that starts exactly at `time`.
const BoxBaseData* MusicController::GetNoteByTime(double time, int side) const {
  const auto* notes = boxes();
  if (!notes) return nullptr;
  for (const auto& note : *notes)
    if (note.start_time > time && OnSide(note, side)) return &note;
  return nullptr;
}

// Finds the next note of `side`, then the first later one of the opposite kind: with
// mustHitSection notes at 1 and 2 and another kind at 3, time 0 and side 0 give the note at 3.
const BoxBaseData* MusicController::GetNextNoteSwap(double time, int side) const {
  const BoxBaseData* next = GetNoteByTime(time, side);
  if (!next) return nullptr;
  return GetNoteByTime(next->start_time, next->mustHitSection ? 1 : 2);
}

}  // namespace game
