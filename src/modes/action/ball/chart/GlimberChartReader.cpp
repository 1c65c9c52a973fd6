/*
 * Turns chart text or lane-chart boxes into ball notes and prepares them for play.
 * ReadGlimberTrack parses the track format through Reader, and NotesFromBoxes converts notes that
 * are already parsed. The remaining functions are steps for the caller to chain: SaneLength bounds
 * each hold, CutAndLink splits holds and links neighbours, SortByTime orders the result. The links
 * follow reading order, so sorting has to come after linking.
 */
#include "modes/action/ball/chart/GlimberChartReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace game {

namespace od = simdjson::ondemand;

namespace {

// Writes straight into the chart it refers to, so notes appended before an exception stay in it.
// The on-demand parser moves forward through the text, so each value is read as it is met and not
// kept for later.
struct Reader {
  GlimberChart& out;

  // A value of another type gives the fallback and a warning. A malformed number makes simdjson
  // throw instead, which ends the whole read.
  double Number(od::value value, double fallback, std::string_view what) {
    if (value.type() == od::json_type::number) {
      const double v = value.get_double();
      if (std::isfinite(v)) return v;
    }
    out.warnings.push_back(fmt::format("{} is not a number; read as {}", what, fallback));
    return fallback;
  }

  int Int(od::value value, std::string_view what) {
    const double v = Number(value, 0, what);
    // Tested before the cast, because converting a double outside int's range is undefined
    // behaviour. Inside the range the fraction is dropped: 3.7 reads as 3.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      out.warnings.push_back(fmt::format("{} is out of range; read as 0", what));
      return 0;
    }
    return static_cast<int>(v);
  }

  bool Bool(od::value value, std::string_view what) {
    if (value.type() == od::json_type::boolean) return value.get_bool();
    out.warnings.push_back(fmt::format("{} is not true or false; read as false", what));
    return false;
  }

  // Keys may come in any order, and missing ones keep their zero defaults. The position is the
  // number of the group, so notes of one group share it until CutAndLink renumbers them.
  void Note(od::value value, int position, std::string_view where) {
    if (value.type() != od::json_type::object) {
      out.warnings.push_back(fmt::format("{}: a note that is not an object is skipped", where));
      return;
    }
    int id = 0;
    float start = 0, length = 0;
    bool mustHit = false;
    std::string tag;
    for (auto field : value.get_object()) {
      const std::string_view key = field.unescaped_key();
      od::value item = field.value();
      if (key == "note_id") id = Int(item, fmt::format("{} \"note_id\"", where));
      else if (key == "start_time") start = static_cast<float>(Number(item, 0, fmt::format("{} \"start_time\"", where)));
      else if (key == "mustHitSection") mustHit = Bool(item, fmt::format("{} \"mustHitSection\"", where));
      else if (key == "length") length = static_cast<float>(Number(item, 0, fmt::format("{} \"length\"", where)));
      else if (key == "note_tag" && item.type() == od::json_type::string) tag = std::string(std::string_view(item.get_string()));
    }
    // Entries with a negative id are dropped without a warning, as NotesFromBoxes does with event
    // entries.
    if (id < 0) return;
    out.notes.emplace_back(position, start, id, 1, mustHit, length, std::move(tag));
  }

  void Section(od::value value, int s) {
    if (value.type() != od::json_type::object) return;
    for (auto field : value.get_object()) {
      if (std::string_view(field.unescaped_key()) != "notes") continue;
      od::value groups = field.value();
      if (groups.type() != od::json_type::array) continue;
      int b = 0;
      for (od::value group : groups.get_array()) {
        const std::string where = fmt::format("section {} group {}", s, b);
        if (group.type() == od::json_type::array) {
          for (od::value note : group.get_array()) Note(note, b, where);
        } else {
          Note(group, b, where);  // a single note written without its group
        }
        // Counts skipped groups too, so the group number in a warning matches the place in the
        // text.
        ++b;
      }
    }
  }

  void Root(od::document& doc) {
    od::object root = doc.get_object();
    for (auto field : root) {
      const std::string_view key = field.unescaped_key();
      od::value item = field.value();
      if (key == "min_length") out.minLength = Int(item, "\"min_length\"");
      else if (key == "num_note") out.numNote = Int(item, "\"num_note\"");
      else if (key == "bpm") out.bpm = Int(item, "\"bpm\"");
      else if (key == "speed_offset") out.offsetSpeed = static_cast<float>(Number(item, 0, "\"speed_offset\""));
      else if (key == "track_1") {
        // Unlike a bad number, a wrong type here ends the read with an error; fields read before
        // it are kept.
        if (item.type() != od::json_type::array) throw std::runtime_error("\"track_1\" is not a list");
        int s = 0;
        for (od::value section : item.get_array()) Section(section, s++);
      }
    }
  }
};

}  // namespace

GlimberChart ReadGlimberTrack(std::string_view text) {
  GlimberChart chart;
  try {
    // simdjson reads a little past the end of its input, so the text is copied into a padded
    // buffer. The buffer and the parser must outlive the document.
    simdjson::padded_string padded(text);
    od::parser parser;
    od::document doc = parser.iterate(padded);
    Reader{chart}.Root(doc);
  } catch (const simdjson::simdjson_error& e) {
    chart.error = fmt::format("bad JSON after {} notes: {}", chart.notes.size(), e.what());
  } catch (const std::exception& e) {
    chart.error = fmt::format("after {} notes: {}", chart.notes.size(), e.what());
  }
  return chart;
}

std::vector<GlimberNoteData> NotesFromBoxes(const std::vector<BoxBaseData>& boxes) {
  std::vector<GlimberNoteData> notes;
  notes.reserve(boxes.size());
  for (const BoxBaseData& box : boxes) {
    if (box.note_id < 0) continue;  // event entries
    // The index is the count of notes kept so far, so skipped events leave no gaps.
    notes.emplace_back(static_cast<int>(notes.size()), box.start_time, box.note_id, 1, box.mustHitSection, box.length,
                       box.note_tag);
  }
  return notes;
}

// With a limit of 120, a length of -1 gives 0, 150 gives 120 and 3 stays 3. NaN needs the explicit
// finite test because it would pass both comparisons.
float SaneLength(float length, float maxLength, bool& changed) {
  changed = false;
  if (!std::isfinite(length) || length < 0) {
    changed = true;
    return 0;
  }
  if (maxLength > 0 && length > maxLength) {
    changed = true;
    return maxLength;
  }
  return length;
}

// With a piece of 0.25, a hold of 0.6 at time 10 becomes two pieces, at 10 and 10.25, and the
// remaining 0.1 gets no piece. A hold of 0.4 is below twice the piece and stays one note, with
// neither continuation nor end set.
std::vector<GlimberNoteData> CutAndLink(const std::vector<GlimberNoteData>& notes, float piece) {
  std::vector<GlimberNoteData> cut;
  cut.reserve(notes.size());
  for (const GlimberNoteData& note : notes) {
    if (piece > 0 && note.length >= 2 * piece) {
      // The small addition makes a quotient such as 2.99999, left by float rounding, count as 3
      // pieces.
      const int count = static_cast<int>(std::floor(note.length / piece + 1e-4f));
      for (int i = 0; i < count; ++i) {
        GlimberNoteData p(0, note.time + piece * static_cast<float>(i), note.noteId, note.kind, note.mustHit,
                          note.length, note.tag);
        p.isContinuation = i != 0;
        p.isEnd = i == count - 1;
        cut.push_back(std::move(p));
      }
    } else {
      cut.push_back(note);
    }
  }
  const int n = static_cast<int>(cut.size());
  for (int i = 0; i < n; ++i) {
    cut[i].index = i;
    cut[i].previous = i - 1;
    cut[i].next = i + 1 < n ? i + 1 : -1;
  }
  return cut;
}

// The sort is stable, so notes with equal times keep their reading order.
void SortByTime(std::vector<GlimberNoteData>& notes) {
  std::stable_sort(notes.begin(), notes.end(),
                   [](const GlimberNoteData& a, const GlimberNoteData& b) { return a.time < b.time; });
}

}  // namespace game
