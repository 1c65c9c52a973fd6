/*
 * Parses a song description from JSON and checks it, giving back a complete score or one error
 * message. The first problem throws a ParseError out of the nested helpers, and ParseScore turns
 * it, or an exception of the JSON library, into text that names the source. The composer relies on
 * the checks: it indexes rhythm rows up to step 15 and divides by the phrase length without
 * testing either.
 */
#include "score/Score.h"

#include <nlohmann/json.hpp>

#include "io/TextFile.h"

namespace songs {

namespace {

using nlohmann::json;

struct ParseError {
  std::string message;
};

// Being noreturn lets callers such as ParseSinger end here without a return value.
[[noreturn]] void Fail(const std::string& message) { throw ParseError{message}; }

// A missing key and an explicit null both take the fallback; a present value of the wrong type is
// an error.
template <typename T>
T Get(const json& j, const char* key, T fallback) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return fallback;
  try {
    return it->get<T>();
  } catch (const json::exception&) {
    Fail(std::string("\"") + key + "\" has the wrong type");
  }
}

// Empty pieces are dropped, so doubled or trailing separators change nothing.
std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

// Spaces separate bars and a hyphen separates the two chords of one bar, so C F-G is two bars, the
// second changing halfway.
std::vector<std::vector<Chord>> ParseChords(const std::string& text) {
  std::vector<std::vector<Chord>> bars;
  for (const auto& bar : Split(text, ' ')) {
    std::vector<Chord> inBar;
    for (const auto& sym : Split(bar, '-')) {
      auto chord = ParseChord(sym);
      if (!chord) Fail("bad chord symbol \"" + sym + "\"");
      inBar.push_back(*chord);
    }
    if (inBar.empty() || inBar.size() > 2) Fail("a bar holds one or two chords: \"" + bar + "\"");
    bars.push_back(std::move(inBar));
  }
  if (bars.empty()) Fail("\"chords\" is empty");
  return bars;
}

Singer ParseSinger(const std::string& s) {
  if (s == "hero") return Singer::Hero;
  if (s == "opponent") return Singer::Opponent;
  Fail("\"first\" must be \"hero\" or \"opponent\", not \"" + s + "\"");
}

SectionDesc ParseSection(const json& j) {
  SectionDesc s;
  s.name = Get<std::string>(j, "name", "");
  if (s.name.empty()) Fail("a section needs a \"name\"");
  s.bars = Get<int>(j, "bars", 0);
  if (s.bars <= 0 || s.bars > 64) Fail("section \"" + s.name + "\": \"bars\" must be 1..64");
  s.chords = ParseChords(Get<std::string>(j, "chords", ""));
  // The section's own name picks its groove by default; the composer falls back to the verse
  // groove if the style lacks it.
  s.drums = Get<std::string>(j, "drums", s.name);
  s.sing = Get<std::string>(j, "sing", "none");
  if (s.sing != "none" && s.sing != "hero" && s.sing != "opponent" && s.sing != "trade")
    Fail("section \"" + s.name + "\": \"sing\" must be none, hero, opponent or trade");
  // A silent section defaults to one phrase as long as itself; a singing one defaults to 4, so 6
  // sung bars need an explicit value.
  s.phrase = Get<int>(j, "phrase", s.sing == "none" ? s.bars : 4);
  if (s.phrase <= 0 || s.bars % s.phrase != 0)
    Fail("section \"" + s.name + "\": \"phrase\" must divide \"bars\"");
  s.first = ParseSinger(Get<std::string>(j, "first", "opponent"));
  s.rhythm = Get<std::vector<std::string>>(j, "rhythm", {});
  for (const auto& r : s.rhythm) {
    if (r.size() != 16 || r.find_first_not_of("x-.") != std::string::npos)
      Fail("section \"" + s.name + "\": rhythm \"" + r + "\" must be 16 of x - .");
    // RhythmOnsets looks for holds after an x within the same bar, so a leading hold would have no
    // note to lengthen.
    if (r[0] == '-') Fail("section \"" + s.name + "\": a rhythm bar cannot start with a hold");
  }
  if (s.sing != "none" && s.rhythm.empty()) Fail("section \"" + s.name + "\" sings but has no \"rhythm\"");
  s.bass = Get<bool>(j, "bass", true);
  s.pad = Get<bool>(j, "pad", true);
  s.lead = Get<bool>(j, "lead", true);
  return s;
}

Score ParseRoot(const json& j) {
  if (!j.is_object()) Fail("the score must be a JSON object");
  Score s;
  s.id = Get<std::string>(j, "id", "");
  if (s.id.empty() || s.id.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") != std::string::npos)
    Fail("\"id\" must be lower-case letters and hyphens");
  s.title = Get<std::string>(j, "title", "");
  if (s.title.empty()) Fail("\"title\" is missing");
  s.style = Get<std::string>(j, "style", "");
  s.heroId = Get<std::string>(j, "hero", "");
  s.opponentId = Get<std::string>(j, "opponent", "");
  if (s.heroId.empty() || s.opponentId.empty()) Fail("\"hero\" and \"opponent\" are needed");
  s.seed = Get<unsigned>(j, "seed", 1);
  s.week = Get<int>(j, "week", 1);
  s.weekId = Get<std::string>(j, "weekId", "");
  s.freePlayOnly = Get<bool>(j, "freePlayOnly", false);
  s.hasVocal = Get<bool>(j, "hasVocal", true);
  s.pack = Get<bool>(j, "pack", false);
  s.trackFormat = Get<bool>(j, "trackFormat", false);
  auto tonic = ParsePitchClass(Get<std::string>(j, "key", "C"));
  if (!tonic) Fail("bad \"key\"");
  s.keyTonic = *tonic;
  s.mode = Get<std::string>(j, "mode", "minor");
  if (!ScaleIntervals(s.mode)) Fail("unknown \"mode\" \"" + s.mode + "\"");
  s.swing = Get<double>(j, "swing", 0.0);
  if (s.swing < 0 || s.swing > 0.3) Fail("\"swing\" must be 0..0.3");
  // The contains test comes first because operator[] on a const object must not be given a missing
  // key.
  if (!j.contains("tempo") || !j["tempo"].is_array() || j["tempo"].empty()) Fail("\"tempo\" must list at least one tempo");
  for (const auto& t : j["tempo"]) {
    // The fallbacks fail the checks below, so leaving out bar or bpm is an error.
    TempoChange c{Get<int>(t, "bar", -1), Get<double>(t, "bpm", 0)};
    if (c.bpm < 40 || c.bpm > 300) Fail("a tempo must be 40..300 bpm");
    // The first change must be at bar 0 so that the song has a tempo from its start; after that
    // bars rise strictly, so 0, 8, 8 is refused.
    if (s.tempo.empty() ? c.bar != 0 : c.bar <= s.tempo.back().bar) Fail("tempo bars must start at 0 and rise");
    s.tempo.push_back(c);
  }
  if (j.contains("lyrics")) {
    if (!j["lyrics"].is_array()) Fail("\"lyrics\" must be a list of lines");
    for (const auto& line : j["lyrics"]) {
      if (!line.is_string() || line.get<std::string>().empty()) Fail("a lyric line must be non-empty text");
      s.lyrics.push_back(line.get<std::string>());
    }
  }
  if (!j.contains("sections") || !j["sections"].is_array() || j["sections"].empty()) Fail("\"sections\" is empty");
  for (const auto& sec : j["sections"]) s.sections.push_back(ParseSection(sec));
  // This waits until the sections are read, since TotalBars sums them. Bars count from 0, so in a
  // 16-bar song a change at bar 16 is refused.
  if (s.tempo.back().bar >= s.TotalBars()) Fail("a tempo change lies past the last bar");
  return s;
}

}  // namespace

int Score::TotalBars() const {
  int n = 0;
  for (const auto& s : sections) n += s.bars;
  return n;
}

std::optional<Score> ParseScore(const std::string& text, const std::string& where, std::string& error) {
  try {
    return ParseRoot(json::parse(text));
  } catch (const json::exception& e) {
    error = where + ": not valid JSON: " + e.what();
  } catch (const ParseError& e) {
    error = where + ": " + e.message;
  }
  return std::nullopt;
}

std::optional<Score> LoadScore(const std::string& path, std::string& error) {
  std::string text;
  if (!ReadText(path, text)) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  // The path serves as the source name in parse errors.
  return ParseScore(text, path, error);
}

}  // namespace songs
