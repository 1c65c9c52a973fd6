// Reading a bouncing-ball chart text into notes. Pure functions, any thread; nothing throws.
//
// The track format ("track_1" sections of "notes" groups of note objects, compact keys
// already expanded) is read note by note: a text that breaks off or holds bad JSON keeps the
// notes read before the fault and reports it. Unreadable numbers read as their defaults
// with a warning. The section format is read by the lane charts' parser; its notes are
// turned into the same records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modes/action/ball/chart/GlimberNoteData.h"
#include "songdata/chart/BoxBaseData.h"

namespace game {

struct GlimberChart {
  std::vector<GlimberNoteData> notes;  // reading order, before cutting
  int minLength = 0;
  int numNote = 0;
  int bpm = 0;
  float offsetSpeed = 0;
  std::string error;                  // empty when the whole text was read
  std::vector<std::string> warnings;  // values read as defaults, lengths cut
};

/// Reads an expanded track-format text.
GlimberChart ReadGlimberTrack(std::string_view expandedText);

/// The notes of a lane chart (section format) as bouncing-ball notes, in the given order.
std::vector<GlimberNoteData> NotesFromBoxes(const std::vector<BoxBaseData>& boxes);

/// Bounds a hold length: a negative or non-finite one counts as 0, one longer than
/// `maxLength` (when > 0) is cut to it. `cut` tells whether it was changed.
float SaneLength(float length, float maxLength, bool& changed);

/// Cuts every note of length >= 2 x `piece` into floor(length / piece) pieces `piece` apart
/// (the first not a continuation, the last the end), renumbers every index by position and
/// links the neighbours in that order.
std::vector<GlimberNoteData> CutAndLink(const std::vector<GlimberNoteData>& notes, float piece);

/// Ascending time; the links are untouched.
void SortByTime(std::vector<GlimberNoteData>& notes);

}  // namespace game
