// Readers of a stage's chart events into NoteEventData records, in file order:
//  - the section layout: a section-format chart whose "sectionNotes" entries are events,
//    [time ms, id, value, value, value]; every entry of every section becomes one record with
//    the section's side. Its tag is the first value's JSON text without double quotes, or,
//    with the convert option, name + "-" + value 1 + "-" + value 2;
//  - the events file: {"song": {"events": [[time ms, [[name, value 1, value 2], ...]], ...]}};
//    every event becomes a record with id -1, the player's side and the tag name-value1-value2.
// A value's text is a string's characters (unescaped), a number's digits as written, any
// other value's compact JSON; an absent value (or null) is "".
// All or nothing, like the chart parsers: a text that cannot be read gives no records and the
// error. Pure functions, any thread; nothing throws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/views/characters/ChartEvents.h"

namespace game {

struct EventList {
  std::vector<NoteEventData> events;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

EventList ReadSectionEvents(std::string_view text, bool convertToEventTags);
EventList ReadEventFile(std::string_view text);
/// The events a song's own chart carries: the entries of a section-format chart whose id is
/// negative (the others are its notes), read as ReadSectionEvents reads them. A chart of the
/// track format carries none.
EventList ReadChartEvents(std::string_view chartText, bool convertToEventTags);

/// Fills the stage's handler from the song's chart text (its event entries, ReadChartEvents)
/// and its events text (either may be empty: no records of that kind), with the handler's own
/// convert option. A text that cannot be read is logged once naming `where` and leaves that
/// list empty.
void FillChartEvents(DataEventHandler& handler, std::string_view chartText, std::string_view eventsText,
                     std::string_view where);

}  // namespace game
