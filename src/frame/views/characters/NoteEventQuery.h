// NoteEventQuery: what the chart-event dispatcher (Zorb::EventHandler in ChartEvents.h) matches
// an event against. Notes keep one each and refill it before sending, so sending allocates
// nothing once a note's tag has fitted.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

/// What the dispatcher matches an event against: the note id (-1 for an events-list entry),
/// its tag and the section's must-hit flag.
struct NoteEventQuery {
  int noteId = 0;
  std::string noteTag;
  bool mustHitSection = false;
  bool operator==(const NoteEventQuery&) const = default;

  /// Reads {"note_id", "note_tag", "mustHitSection"}: keys that are absent or of another
  /// type read as 0, "" and false.
  static NoteEventQuery FromJson(const nlohmann::json& record);
  nlohmann::json ToJson() const;
};

}  // namespace game
