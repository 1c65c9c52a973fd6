// Both chart parsers read the text once with simdjson On-Demand, visiting every field once in
// whatever order it was written. Failures inside are carried by exceptions (simdjson's own
// and ChartFault) and turned into the chart's error at the two entry points.
//
// A chart is read in one pass: the reader itself bounds the nesting depth and notes the
// root's keys, so neither the depth nor the format needs a pass of its own over the text.
// Only when that reading fails, or the root's keys do not make it a chart of the format read,
// are the text's depth and root keys scanned, so the error is the one they have always given.
#include "songdata/chart/ChartParse.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <cstring>

#include "platform/json/JsonParse.h"
#include "songdata/chart/JsonText.h"

namespace game {
namespace {

namespace od = simdjson::ondemand;

struct ChartFault {
  std::string message;
};

[[noreturn]] void Fail(std::string message) { throw ChartFault{std::move(message)}; }

// Where the reader is, for error messages. -1: not inside that level.
struct Where {
  int section = -1, entry = -1;           // section format
  int segment = -1, group = -1, note = -1;  // track format

  std::string Describe() const {
    std::string text;
    auto add = [&](const char* name, int index) {
      if (index < 0) return;
      if (!text.empty()) text += ", ";
      text += name;
      text += ' ';
      text += std::to_string(index);
    };
    add("section", section);
    add("entry", entry);
    add("segment", segment);
    add("group", group);
    add("note", note);
    return text.empty() ? text : text + ": ";
  }
};

bool IsNull(od::value& value) { return value.type() == od::json_type::null; }

/// A number into `number`, or false for null; any other type is a fault. The number is read
/// first: the type is looked at only when it is not one.
bool ReadNumberOrNull(od::value& value, double& number, const char* what) {
  const simdjson::error_code error = value.get_double().get(number);
  if (error == simdjson::SUCCESS) {
    if (!std::isfinite(number)) Fail(std::string(what) + " is not a finite number");
    return true;
  }
  switch (value.type()) {
    case od::json_type::null: return false;
    case od::json_type::number: throw simdjson::simdjson_error(error);
    default: Fail(std::string(what) + " is not a number");
  }
}

/// A number, or `fallback` for null; any other type is a fault.
double ReadNumber(od::value& value, double fallback, const char* what) {
  double number = 0;
  return ReadNumberOrNull(value, number, what) ? number : fallback;
}

int ToInt(double number, const char* what) {
  // Truncation toward zero must land inside int32, or the conversion is undefined.
  if (!(number > -2147483649.0 && number < 2147483648.0)) Fail(std::string(what) + " is out of range");
  return static_cast<int>(number);
}

float ToFloat(double number, const char* what) {
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) Fail(std::string(what) + " is out of range");
  return static_cast<float>(number);
}

int ReadInt(od::value& value, int fallback, const char* what) {
  double number = 0;
  return ReadNumberOrNull(value, number, what) ? ToInt(number, what) : fallback;
}

bool ReadBool(od::value& value, const char* what) {
  bool flag = false;
  const simdjson::error_code error = value.get_bool().get(flag);
  if (error == simdjson::SUCCESS) return flag;
  switch (value.type()) {
    case od::json_type::null: return false;
    case od::json_type::boolean: throw simdjson::simdjson_error(error);
    default: Fail(std::string(what) + " is not true or false");
  }
}

/// The array of `value`, or a fault saying `what` is not one.
od::array ReadArray(od::value& value, const char* what) {
  od::array array;
  const simdjson::error_code error = value.get_array().get(array);
  if (error == simdjson::SUCCESS) return array;
  if (value.type() != od::json_type::array) Fail(what);
  throw simdjson::simdjson_error(error);
}

od::object ReadObject(od::value& value, const char* what) {
  od::object object;
  const simdjson::error_code error = value.get_object().get(object);
  if (error == simdjson::SUCCESS) return object;
  if (value.type() != od::json_type::object) Fail(what);
  throw simdjson::simdjson_error(error);
}

/// A key as written when it holds no escape (the whole text was checked as UTF-8), else
/// unescaped. `escaped` says which.
std::string_view KeyOf(simdjson::simdjson_result<od::field>& field, bool& escaped) {
  const od::raw_json_string raw = field.key();
  const char* begin = raw.raw();
  const char* end = begin;
  escaped = false;
  while (*end != '"') {  // the structural pass found the closing quote
    if (*end == '\\') {
      escaped = true;
      end += 2;
    } else {
      ++end;
    }
  }
  if (escaped) return field.unescaped_key();
  return {begin, static_cast<std::size_t>(end - begin)};
}

std::string_view KeyOf(simdjson::simdjson_result<od::field>& field) {
  bool escaped = false;
  return KeyOf(field, escaped);
}

// How deep the readers' own levels sit (the root object is 1): a section chart's song,
// section and entry, a track chart's segment and note.
constexpr int kRootDepth = 1, kSongDepth = 2, kSectionDepth = 4, kEntryDepth = 6;
constexpr int kSegmentDepth = 3, kTrackNoteDepth = 6;

std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

Chart Failed(std::string message) {
  Chart chart;
  chart.error = std::move(message);
  return chart;
}

// Deeper than any chart needs: the readers stop there, so no value nested without end is
// copied into a tag.
constexpr int kMaxDepth = kMaxJsonDepth;

void CheckAtEnd(od::document& document) {
  // Past the root value the location is out of bounds; a location means more tokens follow.
  if (!document.current_location().error()) Fail("text after the end of the chart");
}

/// The format a text's top-level keys say, and how deep it nests, from one pass over its
/// bytes (no tree is built). A section chart has "song" at the top, a track chart "track_1"
/// (abbreviated "g1"); text that is not an object, or has both or neither, is Unknown.
struct RootShape {
  ChartFormat format = ChartFormat::Unknown;
  int depth = 0;
  bool sawBoth = false;
};

RootShape ScanRoot(std::string_view text) {
  RootShape shape;
  bool song = false, track = false;
  int depth = 0;
  bool rootIsObject = false, seenRoot = false;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    switch (c) {
      case '"': {
        const std::size_t start = i + 1;
        std::size_t j = start;
        while (j < n && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
        if (j >= n) return shape;  // an open string: not JSON, the parser says where
        if (depth == 1 && rootIsObject) {
          std::size_t k = j + 1;
          while (k < n && (text[k] == ' ' || text[k] == '\t' || text[k] == '\n' || text[k] == '\r')) ++k;
          if (k < n && text[k] == ':') {
            const std::string_view key = text.substr(start, j - start);
            if (key == "song") song = true;
            else if (key == "track_1" || key == "g1") track = true;
          }
        }
        i = j;
        break;
      }
      case '{':
      case '[':
        if (!seenRoot) {
          seenRoot = true;
          rootIsObject = c == '{';
        }
        shape.depth = std::max(shape.depth, ++depth);
        break;
      case '}':
      case ']': depth = std::max(0, depth - 1); break;
      default: break;
    }
  }
  shape.sawBoth = song && track;
  if (rootIsObject && song != track) shape.format = song ? ChartFormat::Section : ChartFormat::Track;
  return shape;
}

// The root's keys as written (escapes not resolved), as ScanRoot sees them.
struct RootKeys {
  bool song = false, track = false;

  void Note(std::string_view key, bool escaped) {
    if (escaped) return;
    if (key == "song") song = true;
    else if (key == "track_1" || key == "g1") track = true;
  }
};

// ---- section format ----------------------------------------------------------------------

BoxBaseData ReadEntry(od::value& value) {
  od::array entry = ReadArray(value, "entry is not an array");
  BoxBaseData box;
  double timeMs = 0, lengthMs = 0;
  int position = 0;
  for (auto item : entry) {
    od::value element = item.value();
    switch (position) {
      case 0: timeMs = ReadNumber(element, 0, "time"); break;
      case 1: box.note_id = ReadInt(element, 0, "note id"); break;
      case 2:
        // An event entry's position 2 is the event's name (any JSON): no length to read.
        if (box.note_id < 0 && element.type() != od::json_type::number) {
          ValidateJson(element, kEntryDepth);
          break;
        }
        lengthMs = ReadNumber(element, 0, "length");
        break;
      case 3: box.note_tag = JsonText(element, kEntryDepth); break;
      default: ValidateJson(element, kEntryDepth); break;  // event values and anything after: not part of the note
    }
    ++position;
  }
  box.start_time = ToFloat(timeMs / 1000.0, "time");
  box.length = ToFloat(lengthMs / 1000.0, "length");
  box.midi = box.note_id;
  return box;
}

void ReadSection(od::value& value, LevelSong::Note& section, std::vector<BoxBaseData>& notes, Where& where) {
  od::object fields = ReadObject(value, "section is not an object");
  const std::size_t first = notes.size();
  for (auto field : fields) {
    std::string_view key = KeyOf(field);
    od::value item = field.value();
    if (key == "sectionNotes") {
      notes.resize(first);  // a repeated key: the last one wins
      if (IsNull(item)) continue;
      od::array entries = ReadArray(item, "\"sectionNotes\" is not an array");
      where.entry = 0;
      for (auto entry : entries) {
        od::value element = entry.value();
        notes.push_back(ReadEntry(element));
        ++where.entry;
      }
      where.entry = -1;
    } else if (key == "mustHitSection") {
      section.mustHitSection = ReadBool(item, "\"mustHitSection\"");
    } else if (key == "changeBPM") {
      section.changeBPM = ReadBool(item, "\"changeBPM\"");
    } else if (key == "bpm") {
      section.bpm = ReadInt(item, 0, "section \"bpm\"");
    } else if (key == "sectionBeats") {
      section.sectionBeats = ReadInt(item, 0, "\"sectionBeats\"");
    } else if (key == "typeOfSection") {
      section.typeOfSection = ReadInt(item, 0, "\"typeOfSection\"");
    } else if (key == "partnerSection") {
      section.partnerSection = ReadBool(item, "\"partnerSection\"");
    } else if (key == "altAnim") {
      section.altAnim = ReadBool(item, "\"altAnim\"");
    } else {
      ValidateJson(item, kSectionDepth);
    }
  }
  for (std::size_t i = first; i < notes.size(); ++i) notes[i].mustHitSection = section.mustHitSection;
  if (section.changeBPM && first < notes.size()) {
    notes[first].bpm = section.bpm;  // the tempo change rides on the section's first entry
    section.changeBPM = false;
  }
}

std::string* TextField(LevelSong::Level& level, std::string_view key) {
  struct Named {
    std::string_view key;
    std::string LevelSong::Level::*field;
  };
  static constexpr Named kTexts[] = {
      {"player1", &LevelSong::Level::player1},       {"partnerVersion", &LevelSong::Level::partnerVersion},
      {"pt", &LevelSong::Level::pt},                 {"player2", &LevelSong::Level::player2},
      {"player3", &LevelSong::Level::player3},       {"player4", &LevelSong::Level::player4},
      {"splashSkin", &LevelSong::Level::splashSkin}, {"song", &LevelSong::Level::song},
      {"needsVoices", &LevelSong::Level::needsVoices}, {"arrowSkin", &LevelSong::Level::arrowSkin},
      {"stage", &LevelSong::Level::stage},           {"validScore", &LevelSong::Level::validScore},
  };
  for (const Named& named : kTexts) {
    if (named.key == key) return &(level.*named.field);
  }
  return nullptr;
}

enum class SpeedState { Absent, Repaired, Given };

void ReadLevel(od::value& value, LevelSong::Level& level, std::vector<BoxBaseData>& notes, SpeedState& speed,
               Where& where) {
  od::object fields = ReadObject(value, "\"song\" is not an object");
  for (auto field : fields) {
    std::string_view key = KeyOf(field);
    od::value item = field.value();
    if (key == "notes") {
      notes.clear();
      level.notes.clear();
      if (IsNull(item)) continue;
      od::array sections = ReadArray(item, "\"notes\" is not an array");
      where.section = 0;
      for (auto element : sections) {
        od::value section = element.value();
        ReadSection(section, level.notes.emplace_back(), notes, where);
        ++where.section;
      }
      where.section = -1;
    } else if (key == "bpm") {
      level.bpm = ReadNumber(item, 0, "song \"bpm\"");
    } else if (key == "speed") {
      if (item.type() == od::json_type::number) {
        level.speed = item.get_double();  // may be non-finite or <= 0: repaired below
        speed = SpeedState::Given;
      } else if (IsNull(item)) {
        level.speed = 0;
        speed = SpeedState::Repaired;
      } else {
        Fail("song \"speed\" is not a number");
      }
    } else if (std::string* text = TextField(level, key)) {
      *text = PlainText(item, kSongDepth);
    } else {
      ValidateJson(item, kSongDepth);
    }
  }
}

void FinishSection(Chart& chart, const LevelSong& level, SpeedState speedState, const ChartOptions& options) {
  chart.bpm = ToInt(level.song.bpm, "song \"bpm\"");
  double speed = level.song.speed;
  if (speedState == SpeedState::Absent) {
    speed = 1;
  } else if (speedState == SpeedState::Repaired || !std::isfinite(speed) || speed <= 0) {
    chart.warnings.push_back("song \"speed\" is null, not finite or not above 0; 1 is used");
    speed = 1;
  }
  chart.offsetSpeed = ToFloat((speed - 1) * options.dbSpeed, "scroll speed offset");
  chart.minLength = 0;
  chart.numNote = static_cast<int>(std::min<std::size_t>(chart.notes.size(), INT32_MAX));
}

// ---- track format ------------------------------------------------------------------------

BoxBaseData ReadTrackNote(od::value& value) {
  if (value.type() != od::json_type::object) Fail("note is not an object");
  BoxBaseData box;
  for (auto field : value.get_object()) {
    std::string_view key = KeyOf(field);
    od::value item = field.value();
    if (key == "note_id") {
      box.note_id = ReadInt(item, 0, "\"note_id\"");
    } else if (key == "start_time") {
      box.start_time = ToFloat(ReadNumber(item, 0, "\"start_time\""), "\"start_time\"");
    } else if (key == "length") {
      box.length = ToFloat(ReadNumber(item, 0, "\"length\""), "\"length\"");
    } else if (key == "mustHitSection") {
      box.mustHitSection = ReadBool(item, "\"mustHitSection\"");
    } else if (key == "note_tag") {
      box.note_tag = WithoutQuotes(JsonText(item, kTrackNoteDepth));
    } else if (key == "bpm") {
      box.bpm = ReadInt(item, -1, "\"bpm\"");
    } else if (key == "midi") {
      box.midi = ReadInt(item, 0, "\"midi\"");
    } else {
      ValidateJson(item, kTrackNoteDepth);
    }
  }
  return box;
}

void ReadSegment(od::value& value, std::vector<BoxBaseData>& notes, Where& where) {
  if (value.type() != od::json_type::object) Fail("segment is not an object");
  const std::size_t first = notes.size();
  for (auto field : value.get_object()) {
    std::string_view key = KeyOf(field);
    od::value groups = field.value();
    if (key != "notes") {
      ValidateJson(groups, kSegmentDepth);
      continue;
    }
    notes.resize(first);
    if (IsNull(groups)) continue;
    if (groups.type() != od::json_type::array) Fail("\"notes\" is not an array");
    where.group = 0;
    for (auto groupItem : groups.get_array()) {
      od::value group = groupItem.value();
      if (group.type() != od::json_type::array) Fail("group is not an array");
      where.note = 0;
      for (auto noteItem : group.get_array()) {
        od::value note = noteItem.value();
        notes.push_back(ReadTrackNote(note));
        ++where.note;
      }
      where.note = -1;
      ++where.group;
    }
    where.group = -1;
  }
}

struct TrackRoot {
  int minLength = 0;
  int bpm = 0;
  double speedOffset = 0;
  int numNote = -1;  // declared; -1 when absent or null
  bool hasTrack = false;
};

void ReadTrackRoot(od::object root, TrackRoot& track, std::vector<BoxBaseData>& notes, Where& where,
                   RootKeys* keys) {
  for (auto field : root) {
    bool escaped = false;
    std::string_view key = KeyOf(field, escaped);
    if (keys) keys->Note(key, escaped);
    od::value item = field.value();
    if (key == "track_1") {
      track.hasTrack = true;
      notes.clear();
      if (IsNull(item)) continue;
      if (item.type() != od::json_type::array) Fail("\"track_1\" is not an array");
      where.segment = 0;
      for (auto segmentItem : item.get_array()) {
        od::value segment = segmentItem.value();
        ReadSegment(segment, notes, where);
        ++where.segment;
      }
      where.segment = -1;
    } else if (key == "min_length") {
      track.minLength = ReadInt(item, 0, "\"min_length\"");
    } else if (key == "num_note") {
      track.numNote = IsNull(item) ? -1 : ReadInt(item, 0, "\"num_note\"");
    } else if (key == "bpm") {
      track.bpm = ReadInt(item, 0, "\"bpm\"");
    } else if (key == "speed_offset") {
      track.speedOffset = ReadNumber(item, 0, "\"speed_offset\"");
    } else {
      ValidateJson(item, kRootDepth);
    }
  }
}

// Each thread keeps one parser and one padded copy of the text, so reading a chart does not
// allocate and fault in their buffers every time. Buffers grown past a megabyte for a chart
// far larger than the one at hand are given back first, so what a thread keeps follows the
// charts it reads; a text past 64 MB reads with buffers of its own.
constexpr std::size_t kKeptAnyway = 1u << 20;
constexpr std::size_t kMostKept = 64u << 20;

struct ReadBuffers {
  od::parser parser;
  std::string text;  // the chart's text with SIMDJSON_PADDING bytes after it
};

/// The thread's buffers for a text of `bytes`, or `own` (made here) for a very large one.
ReadBuffers& BuffersFor(std::size_t bytes, std::optional<ReadBuffers>& own) {
  if (bytes > kMostKept) return own.emplace();
  thread_local std::optional<ReadBuffers> kept;
  if (kept && kept->text.capacity() > kKeptAnyway && bytes * 8 < kept->text.capacity()) kept.reset();
  if (!kept) kept.emplace();
  return *kept;
}

// The entries a chart's text holds in the usual case, up to a quarter million; the notes grow
// past it if need be. A short section entry and its share of its section take some 20 bytes,
// a track note written with the short keys some 40 or more.
constexpr std::size_t kSectionEntryBytes = 20, kTrackNoteBytes = 40;
std::size_t ExpectedEntries(std::string_view text, std::size_t bytesEach) {
  return std::min<std::size_t>(text.size() / bytesEach, 1u << 18);
}

Chart ReadSectionChart(std::string_view text, const ChartOptions& options, RootKeys* keys) {
  Chart chart;
  LevelSong level;
  SpeedState speed = SpeedState::Absent;
  Where where;
  bool hasSong = false;
  try {
    std::optional<ReadBuffers> own;
    ReadBuffers& buffers = BuffersFor(text.size(), own);
    buffers.text.assign(text);
    buffers.text.resize(text.size() + simdjson::SIMDJSON_PADDING, ' ');
    od::document document =
        buffers.parser.iterate(simdjson::padded_string_view(buffers.text.data(), text.size(), buffers.text.size()));
    od::object root = document.get_object();
    chart.notes.reserve(ExpectedEntries(text, kSectionEntryBytes));
    for (auto field : root) {
      bool escaped = false;
      std::string_view key = KeyOf(field, escaped);
      if (keys) keys->Note(key, escaped);
      od::value song = field.value();
      if (key != "song") {
        ValidateJson(song, kRootDepth);
        continue;
      }
      hasSong = true;
      level = {};
      speed = SpeedState::Absent;
      ReadLevel(song, level.song, chart.notes, speed, where);
    }
    CheckAtEnd(document);
    if (!hasSong) Fail("no \"song\" object at the top");
    FinishSection(chart, level, speed, options);
  } catch (const ChartFault& fault) {
    return Failed("section chart: " + where.Describe() + fault.message);
  } catch (const simdjson::simdjson_error& error) {
    return Failed("section chart: " + where.Describe() + error.what());
  } catch (const std::bad_alloc&) {
    return Failed("section chart: out of memory");
  }
  SortNotes(chart.notes);
  chart.level = std::move(level);
  return chart;
}

Chart SectionChart(std::string_view text, const ChartOptions& options, bool depthChecked) {
  Chart chart = ReadSectionChart(text, options, nullptr);
  // Too deep a text is refused as too deep, whatever else is wrong with it.
  if (!chart.ok() && !depthChecked && platform::JsonNestingDepth(text) > kMaxDepth)
    return Failed("section chart: nested deeper than " + std::to_string(kMaxDepth));
  return chart;
}

/// The text may be a section chart: it holds the key "song" somewhere.
bool MentionsSong(std::string_view text) {
  constexpr std::string_view kKey = "\"song\"";
  return memmem(text.data(), text.size(), kKey.data(), kKey.size()) != nullptr;
}

Chart ReadTrackChart(std::string_view text, const ChartOptions& options, RootKeys* keys) {
  Chart chart;
  TrackRoot track;
  Where where;
  try {
    std::optional<ReadBuffers> own;
    ReadBuffers& buffers = BuffersFor(text.size(), own);
    // The expansion changes letters only: the depth and the root's keys read the same after it.
    const std::size_t length =
        ExpandAbbreviationsInto(text, options.abbreviations, buffers.text, simdjson::SIMDJSON_PADDING);
    od::document document =
        buffers.parser.iterate(simdjson::padded_string_view(buffers.text.data(), length, buffers.text.size()));
    chart.notes.reserve(ExpectedEntries(text, kTrackNoteBytes));
    ReadTrackRoot(document.get_object(), track, chart.notes, where, keys);
    CheckAtEnd(document);
    if (!track.hasTrack) Fail("no \"track_1\" list at the top");
    chart.offsetSpeed = ToFloat(track.speedOffset, "\"speed_offset\"");
  } catch (const ChartFault& fault) {
    return Failed("track chart: " + where.Describe() + fault.message);
  } catch (const simdjson::simdjson_error& error) {
    return Failed("track chart: " + where.Describe() + error.what());
  } catch (const std::bad_alloc&) {
    return Failed("track chart: out of memory");
  }
  chart.bpm = track.bpm;
  chart.minLength = track.minLength;
  const int parsed = static_cast<int>(std::min<std::size_t>(chart.notes.size(), INT32_MAX));
  const int declared = track.numNote;
  if (declared < 0) {
    chart.warnings.push_back("\"num_note\" is absent or negative; the " + std::to_string(parsed) +
                             " notes of the chart are used");
    chart.numNote = parsed;
  } else {
    chart.numNote = declared;
  }
  SortNotes(chart.notes);
  return chart;
}

Chart TrackChart(std::string_view text, const ChartOptions& options, bool depthChecked) {
  Chart chart = ReadTrackChart(text, options, nullptr);
  // Too deep a text is refused as too deep, whatever else is wrong with it.
  if (!chart.ok() && !depthChecked && platform::JsonNestingDepth(text) > kMaxDepth)
    return Failed("track chart: nested deeper than " + std::to_string(kMaxDepth));
  return chart;
}

}  // namespace

void SortNotes(std::vector<BoxBaseData>& notes) {
  const auto earlier = [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; };
  if (std::is_sorted(notes.begin(), notes.end(), earlier)) return;  // as charts are written, nearly always
  std::stable_sort(notes.begin(), notes.end(), earlier);
}

ChartFormat DetectChartFormat(std::string_view text) { return ScanRoot(text).format; }

bool IsSectionFormat(std::string_view text) { return DetectChartFormat(text) == ChartFormat::Section; }

Chart ParseChart(std::string_view text, const ChartOptions& options) {
  // The chart is read at once in the format the text can be; the root's keys the reader met
  // say whether it was one. Anything else, or a failure, takes the scan of the root below,
  // which gives the answer as it always has (a failure is read twice: it is rare).
  if (MentionsSong(text)) {
    RootKeys keys;
    Chart chart = ReadSectionChart(text, options, &keys);
    if (chart.ok() && keys.song && !keys.track) return chart;
  } else {
    // Without the word "song" the text can be a track chart only.
    RootKeys keys;
    Chart chart = ReadTrackChart(text, options, &keys);
    if (chart.ok() && keys.track) return chart;
  }
  const RootShape shape = ScanRoot(text);
  if (shape.depth > kMaxDepth) return Failed("chart: nested deeper than " + std::to_string(kMaxDepth));
  switch (shape.format) {
    case ChartFormat::Section: return SectionChart(text, options, true);
    case ChartFormat::Track: return TrackChart(text, options, true);
    case ChartFormat::Unknown: break;
  }
  return Failed(shape.sawBoth ? "chart: both a \"song\" object and a \"track_1\" list at the top"
                              : "chart: neither a \"song\" object nor a \"track_1\" list at the top");
}

Chart ParseSectionChart(std::string_view text, const ChartOptions& options) { return SectionChart(text, options, false); }

Chart ParseTrackChart(std::string_view text, const ChartOptions& options) { return TrackChart(text, options, false); }

}  // namespace game
