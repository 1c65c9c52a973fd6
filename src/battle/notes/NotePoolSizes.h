// NotePoolSizes: how many note objects and rating texts a chart keeps in play at once, so the
// battle can make them at load and play without growing its pools. A note is in play from its
// feed (`leadSeconds` before its time) until `graceSeconds` after its end; a rating text for
// `textSeconds` from the note's time. Notes with a negative id (event entries) are never fed
// and are not counted. Pure; any thread.
#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "songdata/chart/BoxBaseData.h"

namespace game {

struct NotePoolSizes {
  std::size_t shortNotes = 0;
  std::size_t longNotes = 0;
  std::size_t ratingTexts = 0;
  bool operator==(const NotePoolSizes&) const = default;
};

struct NotePoolTimes {
  double leadSeconds = 1;
  double graceSeconds = 1;
  double textSeconds = 1;
};

/// The most notes in play at once, shorts and longs apart (`isLong` says which a chart note
/// becomes), and the most rating texts showing at once (one per note).
NotePoolSizes PeakNotesInPlay(std::span<const BoxBaseData> notes, const NotePoolTimes& times,
                              const std::function<bool(const BoxBaseData&)>& isLong);

}  // namespace game
