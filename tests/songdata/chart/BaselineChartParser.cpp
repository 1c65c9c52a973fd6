/*
 * Builds a complete nlohmann::json tree from chart text and walks it to fill a Chart, as a
 * reference for the fast parser. ParseChart checks the nesting, picks the format, expands short
 * keys for track charts, and hands the tree to Section or Track before sorting the notes by start
 * time. The helpers below turn single values into fields and report trouble by throwing.
 * ParseChart catches that and returns a fresh Chart holding just the message, so callers must look
 * at the error before the notes.
 */
#include "BaselineChartParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/json/JsonParse.h"

namespace game::baseline {
namespace {

using nlohmann::json;

// The same checks as the fast parser makes, so both do the same work: numbers finite and in
// range for their type, flags true, false or null, the containers of the layout what they
// should be.
double NumberOr(const json& value, double fallback) {
  // Null counts as absent and gives the fallback; text or a flag makes get throw.
  if (value.is_null()) return fallback;
  const double number = value.get<double>();
  if (!std::isfinite(number)) throw std::runtime_error("not a finite number");
  return number;
}

int IntOr(const json& value, int fallback) {
  if (value.is_null()) return fallback;
  const double number = NumberOr(value, 0);
  // The bounds are exclusive because the cast drops the fraction: 2147483647.5 still fits as
  // 2147483647, while 2147483648 would make the cast undefined. Writing the test negated refuses
  // NaN too.
  if (!(number > -2147483649.0 && number < 2147483648.0)) throw std::runtime_error("out of range");
  return static_cast<int>(number);
}

float ToFloat(double number) {
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) throw std::runtime_error("out of range");
  return static_cast<float>(number);
}

bool BoolOr(const json& object, const char* key) {
  const auto it = object.find(key);
  // A missing or null flag is false, but 1 or "yes" throws instead of being converted.
  return it == object.end() || it->is_null() ? false : it->get<bool>();
}

const json& Member(const json& object, const char* key) {
  // Gives missing keys a null that outlives the call, so callers can hold a reference and treat
  // missing and null alike.
  static const json kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

// Keeps the JSON spelling, so a text tag holds its quotes, while null becomes empty and not
// "null".
std::string TagText(const json& value) { return value.is_null() ? std::string() : value.dump(); }

std::string PlainText(const json& value) { return value.is_string() ? value.get<std::string>() : TagText(value); }

void ReadSection(const json& section, LevelSong::Note& record, std::vector<BoxBaseData>& notes) {
  if (!section.is_object()) throw std::runtime_error("section is not an object");
  record.mustHitSection = BoolOr(section, "mustHitSection");
  record.changeBPM = BoolOr(section, "changeBPM");
  record.partnerSection = BoolOr(section, "partnerSection");
  record.altAnim = BoolOr(section, "altAnim");
  record.bpm = IntOr(Member(section, "bpm"), 0);
  record.sectionBeats = IntOr(Member(section, "sectionBeats"), 0);
  record.typeOfSection = IntOr(Member(section, "typeOfSection"), 0);
  // The tempo change belongs to the first entry alone. With bpm 130 and three entries, the notes
  // get 130, -1 and -1.
  bool changeBpm = record.changeBPM;
  const json& entries = Member(section, "sectionNotes");
  if (!entries.is_null() && !entries.is_array()) throw std::runtime_error("\"sectionNotes\" is not an array");
  if (entries.is_null()) return;
  for (const json& entry : entries) {
    if (!entry.is_array()) throw std::runtime_error("entry is not an array");
    BoxBaseData box;
    box.note_id = entry.size() > 1 ? IntOr(entry[1], 0) : 0;
    // Section charts count in milliseconds and notes in seconds, so 250 becomes 0.25. An entry too
    // short to hold a value gets 0.
    box.start_time = ToFloat((entry.size() > 0 ? NumberOr(entry[0], 0) : 0) / 1000.0);
    // Entries with a negative note id may hold something else in the length slot: [500,-1,"Hey"]
    // gets length 0, while the same text after note id 1 throws.
    const bool hasLength = entry.size() > 2 && (entry[2].is_number() || box.note_id >= 0);
    box.length = ToFloat((hasLength ? NumberOr(entry[2], 0) : 0) / 1000.0);
    box.note_tag = entry.size() > 3 ? TagText(entry[3]) : "";
    box.mustHitSection = record.mustHitSection;
    box.midi = box.note_id;
    box.bpm = changeBpm ? record.bpm : -1;
    changeBpm = false;
    notes.push_back(box);
  }
  // A section with no entries keeps its flag, since no note carried the change.
  if (record.changeBPM && !entries.empty()) record.changeBPM = false;  // it rode on the first entry
}

Chart Section(const json& root, const ChartOptions& options) {
  Chart chart;
  LevelSong level;
  const json& song = root.at("song");
  if (!song.is_object()) throw std::runtime_error("\"song\" is not an object");
  struct Named {
    const char* key;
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
  // Keys that are absent leave their fields as they were; values that are not text are stored as
  // their JSON spelling.
  for (const Named& named : kTexts)
    if (const auto it = song.find(named.key); it != song.end()) level.song.*named.field = PlainText(*it);
  level.song.bpm = NumberOr(Member(song, "bpm"), 0);
  // The level keeps 120.5 while the chart takes the whole part, 120, after the int range check.
  chart.bpm = IntOr(json(level.song.bpm), 0);
  const json& speedValue = Member(song, "speed");
  double speed = 1;
  if (!speedValue.is_null()) {
    if (!speedValue.is_number()) throw std::runtime_error("song \"speed\" is not a number");
    level.song.speed = speedValue.get<double>();
    speed = level.song.speed;
  }
  // A speed of zero or below counts as 1 for the offset, giving 0, but the level record keeps the
  // number as written.
  if (!(std::isfinite(speed) && speed > 0)) speed = 1;
  chart.offsetSpeed = ToFloat((speed - 1) * options.dbSpeed);
  const json& sections = Member(song, "notes");
  if (!sections.is_null() && !sections.is_array()) throw std::runtime_error("\"notes\" is not an array");
  if (sections.is_array()) {
    // The record reference is used only during this call, because the next emplace_back may move
    // the earlier records.
    for (const json& section : sections) ReadSection(section, level.song.notes.emplace_back(), chart.notes);
  }
  chart.numNote = static_cast<int>(chart.notes.size());
  chart.level = std::move(level);
  return chart;
}

BoxBaseData TrackNote(const json& note) {
  BoxBaseData box;
  box.note_id = static_cast<int>(NumberOr(note.value("note_id", json()), 0));
  box.mustHitSection = note.value("mustHitSection", false);
  box.length = static_cast<float>(NumberOr(note.value("length", json()), 0));
  box.start_time = static_cast<float>(NumberOr(note.value("start_time", json()), 0));
  box.bpm = static_cast<int>(NumberOr(note.value("bpm", json()), -1));
  box.midi = static_cast<int>(NumberOr(note.value("midi", json()), 0));
  // Track tags lose all their quotes, unlike section tags: "fire" becomes fire, and {"k":["v",1]}
  // becomes {k:[v,1]}.
  std::string tag = TagText(note.value("note_tag", json()));
  tag.erase(std::remove(tag.begin(), tag.end(), '"'), tag.end());
  box.note_tag = tag;
  return box;
}

Chart Track(const json& root) {
  Chart chart;
  chart.minLength = static_cast<int>(NumberOr(root.value("min_length", json()), 0));
  chart.bpm = static_cast<int>(NumberOr(root.value("bpm", json()), 0));
  chart.offsetSpeed = static_cast<float>(NumberOr(root.value("speed_offset", json()), 0));
  for (const json& segment : root.value("track_1", json::array())) {
    for (const json& group : segment.value("notes", json::array())) {
      for (const json& note : group) chart.notes.push_back(TrackNote(note));
    }
  }
  const double numNote = NumberOr(root.value("num_note", json()), -1);
  // A stated count wins even when it differs from the notes found; a missing, null or negative one
  // is replaced by the number read.
  chart.numNote = numNote < 0 ? static_cast<int>(chart.notes.size()) : static_cast<int>(numNote);
  return chart;
}

}  // namespace

Chart ParseChart(std::string_view text, const ChartOptions& options) {
  try {
    // Runs before the tree is built, so text nested 65 deep is refused without being parsed.
    if (platform::JsonNestingDepth(text) > 64) throw std::runtime_error("nested deeper than 64");
    const bool section = IsSectionFormat(text);
    // Replacement works on the whole text, strings included, so section charts must be parsed as
    // they are.
    const json root = json::parse(section ? std::string(text) : ExpandAbbreviationsByReplacing(text, options.abbreviations));
    Chart chart = section ? Section(root, options) : Track(root);
    // Stable, so notes with equal start times keep their order in the text.
    std::stable_sort(chart.notes.begin(), chart.notes.end(),
                     [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; });
    return chart;
  } catch (const std::exception& error) {
    Chart failed;
    failed.error = error.what();
    return failed;
  }
}

}  // namespace game::baseline
