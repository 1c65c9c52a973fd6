// Both chart parsers read the text once with simdjson On-Demand, visiting every field once in
// whatever order it was written. Failures inside are carried by exceptions (simdjson's own
// and ChartFault) and turned into the chart's error at the two entry points.
#include "songdata/chart/ChartParse.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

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

/// A number, or `fallback` for null; any other type is a fault.
double ReadNumber(od::value& value, double fallback, const char* what) {
  switch (value.type()) {
    case od::json_type::null:
      return fallback;
    case od::json_type::number: {
      double number = value.get_double();
      if (!std::isfinite(number)) Fail(std::string(what) + " is not a finite number");
      return number;
    }
    default:
      Fail(std::string(what) + " is not a number");
  }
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
  if (IsNull(value)) return fallback;
  return ToInt(ReadNumber(value, 0, what), what);
}

bool ReadBool(od::value& value, const char* what) {
  switch (value.type()) {
    case od::json_type::null:
      return false;
    case od::json_type::boolean:
      return value.get_bool();
    default:
      Fail(std::string(what) + " is not true or false");
  }
}

std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

Chart Failed(std::string message) {
  Chart chart;
  chart.error = std::move(message);
  return chart;
}

// Deeper than any chart needs; refused before parsing, so no value nested without end is
// copied into a tag.
constexpr int kMaxDepth = 64;

void CheckDepth(std::string_view text) {
  if (platform::JsonNestingDepth(text) > kMaxDepth) Fail("nested deeper than " + std::to_string(kMaxDepth));
}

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

// ---- section format ----------------------------------------------------------------------

BoxBaseData ReadEntry(od::value& value) {
  if (value.type() != od::json_type::array) Fail("entry is not an array");
  BoxBaseData box;
  double timeMs = 0, lengthMs = 0;
  int position = 0;
  for (auto item : value.get_array()) {
    od::value element = item.value();
    switch (position) {
      case 0: timeMs = ReadNumber(element, 0, "time"); break;
      case 1: box.note_id = ReadInt(element, 0, "note id"); break;
      case 2:
        // An event entry's position 2 is the event's name (any JSON): no length to read.
        if (box.note_id < 0 && element.type() != od::json_type::number) {
          ValidateJson(element);
          break;
        }
        lengthMs = ReadNumber(element, 0, "length");
        break;
      case 3: box.note_tag = JsonText(element); break;
      default: ValidateJson(element); break;  // event values and anything after: not part of the note
    }
    ++position;
  }
  box.start_time = ToFloat(timeMs / 1000.0, "time");
  box.length = ToFloat(lengthMs / 1000.0, "length");
  box.midi = box.note_id;
  return box;
}

void ReadSection(od::value& value, LevelSong::Note& section, std::vector<BoxBaseData>& notes, Where& where) {
  if (value.type() != od::json_type::object) Fail("section is not an object");
  const std::size_t first = notes.size();
  for (auto field : value.get_object()) {
    std::string_view key = field.unescaped_key();
    od::value item = field.value();
    if (key == "sectionNotes") {
      notes.resize(first);  // a repeated key: the last one wins
      if (IsNull(item)) continue;
      if (item.type() != od::json_type::array) Fail("\"sectionNotes\" is not an array");
      where.entry = 0;
      for (auto entry : item.get_array()) {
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
      ValidateJson(item);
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
  if (value.type() != od::json_type::object) Fail("\"song\" is not an object");
  for (auto field : value.get_object()) {
    std::string_view key = field.unescaped_key();
    od::value item = field.value();
    if (key == "notes") {
      notes.clear();
      level.notes.clear();
      if (IsNull(item)) continue;
      if (item.type() != od::json_type::array) Fail("\"notes\" is not an array");
      where.section = 0;
      for (auto element : item.get_array()) {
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
      *text = PlainText(item);
    } else {
      ValidateJson(item);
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
    std::string_view key = field.unescaped_key();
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
      box.note_tag = WithoutQuotes(JsonText(item));
    } else if (key == "bpm") {
      box.bpm = ReadInt(item, -1, "\"bpm\"");
    } else if (key == "midi") {
      box.midi = ReadInt(item, 0, "\"midi\"");
    } else {
      ValidateJson(item);
    }
  }
  return box;
}

void ReadSegment(od::value& value, std::vector<BoxBaseData>& notes, Where& where) {
  if (value.type() != od::json_type::object) Fail("segment is not an object");
  const std::size_t first = notes.size();
  for (auto field : value.get_object()) {
    std::string_view key = field.unescaped_key();
    od::value groups = field.value();
    if (key != "notes") {
      ValidateJson(groups);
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
  std::optional<int> numNote;
  bool hasTrack = false;
};

void ReadTrackRoot(od::object root, TrackRoot& track, std::vector<BoxBaseData>& notes, Where& where) {
  for (auto field : root) {
    std::string_view key = field.unescaped_key();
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
      if (IsNull(item)) {
        track.numNote.reset();
      } else {
        track.numNote = ReadInt(item, 0, "\"num_note\"");
      }
    } else if (key == "bpm") {
      track.bpm = ReadInt(item, 0, "\"bpm\"");
    } else if (key == "speed_offset") {
      track.speedOffset = ReadNumber(item, 0, "\"speed_offset\"");
    } else {
      ValidateJson(item);
    }
  }
}

Chart SectionChart(std::string_view text, const ChartOptions& options, bool depthChecked) {
  Chart chart;
  LevelSong level;
  SpeedState speed = SpeedState::Absent;
  Where where;
  bool hasSong = false;
  try {
    if (!depthChecked) CheckDepth(text);
    simdjson::padded_string padded(text);
    if (padded.data() == nullptr) throw std::bad_alloc();  // the copy is allocated without throwing
    od::parser parser;
    od::document document = parser.iterate(padded);
    od::object root = document.get_object();
    for (auto field : root) {
      std::string_view key = field.unescaped_key();
      od::value song = field.value();
      if (key != "song") {
        ValidateJson(song);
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

Chart TrackChart(std::string_view text, const ChartOptions& options, bool depthChecked) {
  Chart chart;
  TrackRoot track;
  Where where;
  try {
    if (!depthChecked) CheckDepth(text);  // the expansion changes letters only
    simdjson::padded_string padded = ExpandAbbreviationsPadded(text, options.abbreviations);
    od::parser parser;
    od::document document = parser.iterate(padded);
    ReadTrackRoot(document.get_object(), track, chart.notes, where);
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
  const int declared = track.numNote.value_or(-1);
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

}  // namespace

void SortNotes(std::vector<BoxBaseData>& notes) {
  std::stable_sort(notes.begin(), notes.end(),
                   [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; });
}

ChartFormat DetectChartFormat(std::string_view text) { return ScanRoot(text).format; }

bool IsSectionFormat(std::string_view text) { return DetectChartFormat(text) == ChartFormat::Section; }

Chart ParseChart(std::string_view text, const ChartOptions& options) {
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
