/*
 * Turns chart JSON into event records in one forward pass with simdjson's on-demand parser. Parse
 * copies the text, runs a reader over the root object and turns what is thrown below it into an
 * error string. The two readers built on it supply a lambda that picks one field of "song" and
 * walks its arrays. Helpers report problems through Fail, while a shared `where` string, updated
 * as the walk advances, tells how far it had got. FillChartEvents sits on top and hands both lists
 * to the handler.
 */
#include "songdata/chart/EventLists.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/core/Log.h"
#include "platform/json/JsonParse.h"
#include "songdata/chart/JsonText.h"

namespace game {
namespace {

namespace od = simdjson::ondemand;

// Carries a message from any depth of the walk up to Parse, which catches it and adds the place.
struct EventFault {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw EventFault{std::move(message)}; }

// Deepest nesting Parse accepts: a measured depth of 64 passes, 65 is refused before the parser
// sees the text.
constexpr int kMaxDepth = 64;

// Null counts as 0, so a null time or id does not fail the text; strings and other types do, with
// `what` opening the message.
double ReadNumber(od::value& value, const char* what) {
  if (value.type() == od::json_type::null) {
    value.is_null();
    return 0;
  }
  if (value.type() != od::json_type::number) Fail(std::string(what) + " is not a number");
  const double number = value.get_double();
  if (!std::isfinite(number)) Fail(std::string(what) + " is not a finite number");
  return number;
}

// Fractions are cut toward zero, so both bounds are open and lie one beyond int's range:
// -2147483648.5 still becomes -2147483648, and 2147483647.9 becomes 2147483647. Casting a double
// from outside them would be undefined, hence the check first.
int ReadInt(od::value& value, const char* what) {
  const double number = ReadNumber(value, what);
  if (!(number > -2147483649.0 && number < 2147483648.0)) Fail(std::string(what) + " is out of range");
  return static_cast<int>(number);
}

// 1500 gives 1.5. The limit lies just below float's maximum (about 3.4e38), so the narrowing cast
// stays in range, and the negated comparison also refuses NaN.
float Seconds(double milliseconds) {
  const double seconds = milliseconds / 1000.0;
  if (!(std::fabs(seconds) <= 3.0e38)) Fail("time is out of range");
  return static_cast<float>(seconds);
}

// Removes each double quote, not just the outer pair, and leaves backslashes: the JSON text "a\"b"
// becomes a\b.
std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

// Both dashes are written even when the values are empty: the name Hey alone gives Hey--.
std::string Joined(const NoteEventData& e) { return e.eventName + "-" + e.eventValue1 + "-" + e.eventValue2; }

/// Runs `read` over the text's root object; returns the error text, empty on success.
template <typename Read>
std::string Parse(std::string_view text, const char* kind, std::string& where, Read read) {
  try {
    if (platform::JsonNestingDepth(text) > kMaxDepth) Fail("nested deeper than " + std::to_string(kMaxDepth));
    // simdjson may read past the end of its input, so the text is copied into a buffer with
    // padding. A failed allocation shows as null data and is turned into the exception handled
    // below.
    simdjson::padded_string padded(text);
    if (padded.data() == nullptr) throw std::bad_alloc();
    od::parser parser;
    od::document document = parser.iterate(padded);
    read(document.get_object());
    // At the end of the input current_location() reports an error, so no error means that tokens
    // remain after the root object, as in {} 1.
    if (!document.current_location().error()) Fail("text after the end");
    return {};
  } catch (const EventFault& fault) {
    // `where` is a reference the reader keeps changing, so here it holds the place reached at the
    // throw, for example "events file: group 2: time is out of range" for the third group.
    return std::string(kind) + ": " + where + fault.message;
  } catch (const simdjson::simdjson_error& error) {
    return std::string(kind) + ": " + where + error.what();
  } catch (const std::bad_alloc&) {
    return std::string(kind) + ": out of memory";
  }
}

/// Calls `each` with the value of every "song" key's object field named `key`.
template <typename Each>
void ForSongField(od::object root, std::string_view key, Each each) {
  for (auto field : root) {
    // The walk goes on after a match, so a repeated key calls `each` again; the callers clear
    // their list first, which makes the last one count.
    if (field.unescaped_key().value() != "song") continue;
    od::value song = field.value();
    if (song.type() != od::json_type::object) Fail("\"song\" is not an object");
    for (auto inner : song.get_object()) {
      if (inner.unescaped_key().value() != key) continue;
      od::value item = inner.value();
      each(item);
    }
  }
}

// ---- section layout ----------------------------------------------------------------------

NoteEventData ReadSectionEntry(od::value& value, bool mustHit, bool convert) {
  if (value.type() != od::json_type::array) Fail("entry is not an array");
  NoteEventData e;
  e.mustHitSection = mustHit;
  int position = 0;
  for (auto item : value.get_array()) {
    od::value element = item.value();
    switch (position) {
      case 0: e.time = Seconds(ReadNumber(element, "time")); break;
      case 1: e.noteId = ReadInt(element, "id"); break;
      // The tag comes from the JSON text and the name from the decoded characters, so escapes make
      // them differ. For other types both start from the compact JSON: ["a", 1] gives the name
      // ["a",1] and the tag [a,1].
      case 2:
        if (element.type() == od::json_type::string) {
          e.noteTag = WithoutQuotes(JsonText(element));  // reads the token without moving on
          e.eventName = std::string(std::string_view(element.get_string()));
        } else {
          e.eventName = JsonText(element);
          e.noteTag = WithoutQuotes(e.eventName);
        }
        break;
      case 3: e.eventValue1 = PlainText(element); break;
      case 4: e.eventValue2 = PlainText(element); break;
      // Elements past the fifth are not read; the array iterator steps over them.
      default: break;
    }
    ++position;
  }
  // Has to follow the loop, because the joined tag needs both values and they come after the name.
  // It replaces the tag set at the third element.
  if (convert) e.noteTag = Joined(e);
  return e;
}

void ReadEventSection(od::value& value, std::vector<NoteEventData>& out, bool convert, int& entry) {
  if (value.type() != od::json_type::object) Fail("section is not an object");
  // The side may be written after the entries: keep the raw entries until the end.
  bool mustHit = false;
  // `out` already holds the records of earlier sections; this section owns those from `first` on.
  const std::size_t first = out.size();
  for (auto field : value.get_object()) {
    std::string_view key = field.unescaped_key();
    od::value item = field.value();
    if (key == "mustHitSection") {
      // Null leaves the side as it was: false, unless an earlier duplicate of the key set it.
      if (item.type() == od::json_type::null) continue;
      if (item.type() != od::json_type::boolean) Fail("\"mustHitSection\" is not true or false");
      mustHit = item.get_bool();
    } else if (key == "sectionNotes") {
      // A repeated "sectionNotes" drops what the earlier one added, and a null one leaves the
      // section without records.
      out.resize(first);
      if (item.type() == od::json_type::null) continue;
      if (item.type() != od::json_type::array) Fail("\"sectionNotes\" is not an array");
      entry = 0;
      for (auto element : item.get_array()) {
        od::value entryValue = element.value();
        out.push_back(ReadSectionEntry(entryValue, false, convert));
        ++entry;
      }
      entry = -1;
    }
  }
  for (std::size_t i = first; i < out.size(); ++i) out[i].mustHitSection = mustHit;
}

// ---- events file -------------------------------------------------------------------------

NoteEventData ReadFileEvent(od::value& value, float time) {
  if (value.type() != od::json_type::array) Fail("event is not an array");
  NoteEventData e;
  e.noteId = -1;
  e.time = time;
  e.mustHitSection = true;
  int position = 0;
  for (auto item : value.get_array()) {
    od::value element = item.value();
    if (position == 0) e.eventName = PlainText(element);
    if (position == 1) e.eventValue1 = PlainText(element);
    if (position == 2) e.eventValue2 = PlainText(element);
    ++position;
  }
  e.noteTag = Joined(e);
  return e;
}

// The time has to come first, since each event takes the time known when it is read. [1500,
// [["A","1","2"],["B"]]] gives two records at 1.5 s, tagged A-1-2 and B--; a group holding just a
// time adds none.
void ReadGroup(od::value& value, std::vector<NoteEventData>& out) {
  if (value.type() != od::json_type::array) Fail("group is not an array");
  float time = 0;
  int position = 0;
  for (auto item : value.get_array()) {
    od::value element = item.value();
    if (position == 0) {
      time = Seconds(ReadNumber(element, "group time"));
    } else if (position == 1) {
      if (element.type() != od::json_type::array) Fail("the group's events are not an array");
      for (auto eventItem : element.get_array()) {
        od::value event = eventItem.value();
        out.push_back(ReadFileEvent(event, time));
      }
    }
    ++position;
  }
}

}  // namespace

EventList ReadSectionEvents(std::string_view text, bool convertToEventTags) {
  EventList list;
  int section = -1, entry = -1;
  // Declared outside the lambda because Parse still reads it after the lambda has thrown. It is
  // cleared after the last section, so a later error, such as trailing text, names no section.
  std::string where;
  list.error = Parse(text, "section events", where, [&](od::object root) {
    ForSongField(root, "notes", [&](od::value& notes) {
      list.events.clear();
      if (notes.type() == od::json_type::null) return;
      if (notes.type() != od::json_type::array) Fail("\"notes\" is not an array");
      section = 0;
      for (auto element : notes.get_array()) {
        od::value value = element.value();
        where = "section " + std::to_string(section) + ": ";
        ReadEventSection(value, list.events, convertToEventTags, entry);
        ++section;
      }
      where.clear();
    });
  });
  // Sections read before the fault have already added records, which must not reach the caller.
  if (!list.ok()) list.events.clear();
  return list;
}

EventList ReadEventFile(std::string_view text) {
  EventList list;
  std::string where;
  list.error = Parse(text, "events file", where, [&](od::object root) {
    ForSongField(root, "events", [&](od::value& groups) {
      list.events.clear();
      if (groups.type() == od::json_type::null) return;
      if (groups.type() != od::json_type::array) Fail("\"events\" is not an array");
      int group = 0;
      for (auto element : groups.get_array()) {
        od::value value = element.value();
        where = "group " + std::to_string(group) + ": ";
        ReadGroup(value, list.events);
        ++group;
      }
      where.clear();
    });
  });
  if (!list.ok()) list.events.clear();
  return list;
}

EventList ReadChartEvents(std::string_view chartText, bool convertToEventTags) {
  // A plain text search that spares other charts the parse. Without the word the result is empty
  // and carries no error, even if the text is not JSON.
  if (chartText.find("sectionNotes") == std::string_view::npos) return {};
  EventList list = ReadSectionEvents(chartText, convertToEventTags);
  // Ids were cut to int earlier, so an authored -0.5 is 0 by now and goes out with the notes.
  // After a failed read the list is already empty and the error stays.
  std::erase_if(list.events, [](const NoteEventData& e) { return e.noteId >= 0; });
  return list;
}

void FillChartEvents(DataEventHandler& handler, std::string_view chartText, std::string_view eventsText,
                     std::string_view where) {
  // Empty text is a normal case and logs nothing. A failed list was already emptied by its reader,
  // so its error is logged and an empty vector is returned.
  auto take = [&](std::string_view text, EventList list) {
    if (text.empty()) return std::vector<NoteEventData>{};
    if (!list.ok()) engine::Log().error("Chart events of {}: {}", where, list.error);
    return std::move(list.events);
  };
  handler.SetNoteEvents(take(chartText, chartText.empty() ? EventList{} : ReadChartEvents(chartText, handler.isConvertEventV1ToV2)));
  // Empty text is kept from ReadEventFile, which would report it as an error. The convert option
  // plays no part here, as that reader joins the tag in either case.
  handler.SetNoteEventsV2(take(eventsText, eventsText.empty() ? EventList{} : ReadEventFile(eventsText)));
}

}  // namespace game
