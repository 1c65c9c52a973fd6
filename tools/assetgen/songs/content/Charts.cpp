/*
 * Turns an arrangement's melody into a playable chart for one difficulty and writes it in two JSON
 * formats. Notes are first thinned by difficulty, then cut into runs of one singer, given lanes
 * run by run, and finally dropped into one section per bar. Positions are in steps, 16 to a bar
 * and 4 to a beat, and become milliseconds through the tempo map; the track format divides these
 * by 1000 to get seconds. The melody must be in time order, since the gap tests and the lane
 * bookkeeping compare each note with earlier ones.
 */
#include "content/Charts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace songs {

namespace {

using nlohmann::json;

double RoundMs(double ms) { return std::round(ms * 10.0) / 10.0; }

// Whether a difficulty keeps a melody note. Hard keeps all of them; normal the notes on
// the beat and the syncopated eighths (an off-beat that follows a rest or a longer note);
// easy only notes on the beat, at least two beats after the last one it kept.
bool Keeps(Difficulty d, const SungNote& s, double prevMelodyStep, double prevKeptStep) {
  // Place in the bar: step 22 gives 6, an off-beat eighth. Normal keeps it if the melody note
  // before began at step 18 or earlier, and drops it if that was at step 20.
  int pos = static_cast<int>(s.note.step) % 16;
  bool onBeat = pos % 4 == 0;
  switch (d) {
    case Difficulty::Hard: return true;
    case Difficulty::Normal: return onBeat || (pos % 2 == 0 && s.note.step - prevMelodyStep >= 4);
    case Difficulty::Easy: return onBeat && s.note.step - prevKeptStep >= 8;
  }
  return true;
}

struct Candidate {
  const SungNote* sung;
  double timeMs, lengthMs;
};

// Lanes of one run of notes by one singer: the pitch's place within the run's range, then
// nudged so that a rise moves right and a fall moves left, then moved to the nearest lane
// that is free when its own lane is still busy.
void AssignLanes(std::vector<Candidate>& run, std::vector<ChartNote>& out, std::array<double, 4>& busyUntil) {
  int lo = 127, hi = 0;
  for (const auto& c : run) {
    lo = std::min(lo, c.sung->note.pitch);
    hi = std::max(hi, c.sung->note.pitch);
  }
  int prevLane = -1, prevPitch = 0;
  for (const auto& c : run) {
    int p = c.sung->note.pitch;
    // With a run from 60 to 72, pitch 65 gives 3 * 5 / 12 = 1.25 and so lane 1. A run on a single
    // pitch has no range to divide by and uses lane 1.
    int lane = hi > lo ? static_cast<int>(std::lround(3.0 * (p - lo) / (hi - lo))) : 1;
    int dir = 0;
    if (prevLane >= 0) {
      dir = p > prevPitch ? 1 : (p < prevPitch ? -1 : 0);
      if (dir > 0 && lane <= prevLane) lane = std::min(prevLane + 1, 3);
      if (dir < 0 && lane >= prevLane) lane = std::max(prevLane - 1, 0);
      if (dir == 0) lane = prevLane;
    }
    auto free = [&](int l) { return c.timeMs - busyUntil[l] >= kMinLaneGapMs; };
    if (!free(lane)) {
      int best = -1;
      for (int dist = 1; dist < 4 && best < 0; ++dist) {
        int first = lane + (dir < 0 ? -dist : dist), second = lane + (dir < 0 ? dist : -dist);
        for (int l : {first, second})
          if (l >= 0 && l < 4 && free(l)) { best = l; break; }
      }
      // prevLane and prevPitch keep their values, so the next note is compared with the last one
      // that was placed.
      if (best < 0) continue;  // every lane is busy: the note is left out
      lane = best;
    }
    // A tap has length 0, so its lane is open again 100 ms after its start; a long note blocks it
    // until 100 ms after its end.
    busyUntil[lane] = c.timeMs + c.lengthMs;
    out.push_back({c.timeMs, lane, c.lengthMs, p, c.sung->note.step});
    prevLane = lane;
    prevPitch = p;
  }
}

std::vector<ChartNote> PlaceNotes(const Arrangement& arr, const TempoMap& tempo, Difficulty d) {
  std::vector<Candidate> picked;
  double lastEndMs = -1e9, prevMelodyStep = -1e9, prevKeptStep = -1e9;
  for (const SungNote& s : arr.melody) {
    bool keep = Keeps(d, s, prevMelodyStep, prevKeptStep);
    // Updated for dropped notes too: syncopation is judged against the melody as sung, not against
    // what the chart kept.
    prevMelodyStep = s.note.step;
    if (!keep) continue;
    double t = tempo.Seconds(s.note.step) * 1000.0;
    double beatSteps = 4.0;
    // Exactly 4 steps is still a tap; only a longer note gets a length. Subtracting two converted
    // times takes in a tempo change inside the note.
    double len = s.note.len > beatSteps ? (tempo.Seconds(s.note.step + s.note.len) - tempo.Seconds(s.note.step)) * 1000.0 : 0.0;
    if (d == Difficulty::Easy && t - lastEndMs < kEasyMinGapMs) continue;
    picked.push_back({&s, RoundMs(t), RoundMs(len)});
    lastEndMs = t + len;
    prevKeptStep = s.note.step;
  }
  std::vector<ChartNote> out;
  // Shared by all runs, so the lane gap also holds where one singer hands over to the other.
  std::array<double, 4> busy{-1e9, -1e9, -1e9, -1e9};
  size_t i = 0;
  while (i < picked.size()) {  // runs: one singer, no gap longer than a bar
    size_t j = i + 1;
    // The gap is counted from start to start: 16 steps continue the run, while a larger gap begins
    // a new one with its own pitch range.
    while (j < picked.size() && picked[j].sung->singer == picked[i].sung->singer &&
           picked[j].sung->note.step - picked[j - 1].sung->note.step <= 16)
      ++j;
    std::vector<Candidate> run(picked.begin() + i, picked.begin() + j);
    AssignLanes(run, out, busy);
    i = j;
  }
  return out;
}

json SectionJson(const ChartSection& s) {
  json notes = json::array();
  for (const ChartNote& n : s.notes) notes.push_back({n.timeMs, n.lane, n.lengthMs});
  return {{"sectionBeats", 4},       {"lengthInSteps", 16}, {"typeOfSection", 0}, {"mustHitSection", s.mustHit},
          {"changeBPM", s.changeBpm}, {"bpm", static_cast<int>(std::lround(s.bpm))}, {"altAnim", false},
          {"partnerSection", false},  {"sectionNotes", notes}};
}

}  // namespace

const char* DifficultyName(Difficulty d) {
  switch (d) {
    case Difficulty::Easy: return "easy";
    case Difficulty::Normal: return "normal";
    case Difficulty::Hard: return "hard";
  }
  return "normal";
}

std::string DifficultySuffix(Difficulty d) { return d == Difficulty::Normal ? "" : std::string("-") + DifficultyName(d); }

size_t Chart::NoteCount() const {
  size_t n = 0;
  for (const auto& s : sections) n += s.notes.size();
  return n;
}

Chart MakeChart(const Score& score, const Arrangement& arr, const TempoMap& tempo, Difficulty difficulty) {
  Chart c;
  c.difficulty = difficulty;
  c.bpm = tempo.BpmAtBar(0);
  c.speed = difficulty == Difficulty::Easy ? 1.0 : difficulty == Difficulty::Normal ? 1.1 : 1.2;
  // A bar without a singer inherits the side of the bar before it, and the hero has it until
  // somebody sings.
  Singer side = Singer::Hero;
  for (int bar = 0; bar < tempo.TotalBars(); ++bar) {
    ChartSection s;
    if (arr.bars[bar].singer != Singer::None) side = arr.bars[bar].singer;
    s.mustHit = side == Singer::Hero;
    s.bpm = tempo.BpmAtBar(bar);
    s.changeBpm = bar > 0 && tempo.BpmAtBar(bar - 1) != s.bpm;
    s.part = score.sections[arr.bars[bar].section].name;
    c.sections.push_back(std::move(s));
  }
  for (const ChartNote& n : PlaceNotes(arr, tempo, difficulty)) {
    // A note at or past the end of the last bar is put in that bar, which keeps the index in
    // range.
    int bar = std::min(static_cast<int>(n.step) / 16, tempo.TotalBars() - 1);
    c.sections[bar].notes.push_back(n);
  }
  return c;
}

std::string SectionFormatJson(const Chart& chart, const Score& score) {
  json notes = json::array();
  for (const auto& s : chart.sections) notes.push_back(SectionJson(s));
  json song = {{"song", score.title}, {"bpm", chart.bpm},          {"speed", chart.speed},
               {"player1", score.heroId}, {"player2", score.opponentId}, {"player3", ""},
               {"stage", score.style},   {"notes", notes}};
  return json{{"song", song}}.dump() + "\n";
}

std::string TrackFormatJson(const Chart& chart, const Score& score) {
  // Segments are the parts of the song (intro, verse ...), each holding its bars as groups.
  json segments = json::array();
  json groups = json::array();
  std::string part;
  double segStart = 0, lastEnd = 0;
  double maxLength = 0;
  int count = 0;
  auto close = [&]() {
    if (groups.empty()) return;
    segments.push_back({{"b1", segStart}, {"end_time", lastEnd}, {"offset_time", 0}, {"speed", chart.speed},
                        {"segment_name", part}, {"o1", groups}});
    groups = json::array();
  };
  double prevBpm = chart.bpm;
  for (const auto& s : chart.sections) {
    if (s.part != part) {
      // Must run before part and segStart change, because it writes the segment that is ending
      // with their old values.
      close();
      part = s.part;
      segStart = s.notes.empty() ? lastEnd : s.notes.front().timeMs / 1000.0;
    }
    json group = json::array();
    for (size_t i = 0; i < s.notes.size(); ++i) {
      const ChartNote& n = s.notes[i];
      json note = {{"h1", n.lane}, {"f1", s.mustHit}, {"n1", n.lengthMs / 1000.0}, {"b1", n.timeMs / 1000.0}, {"midi", n.midi}};
      if (i == 0 && s.bpm != prevBpm) note["bpm"] = static_cast<int>(std::lround(s.bpm));
      group.push_back(note);
      lastEnd = (n.timeMs + n.lengthMs) / 1000.0;
      maxLength = std::max(maxLength, n.lengthMs / 1000.0);
      ++count;
    }
    // A bar without notes has nothing to carry its tempo, so prevBpm waits and the change is
    // written on the first note of the next bar that has some.
    if (!s.notes.empty()) prevBpm = s.bpm;
    if (!group.empty()) groups.push_back(group);
  }
  close();
  // speed_offset is 0 at speed 1.0, 0.625 at 1.1 and 1.25 at 1.2.
  json root = {{"a1", score.opponentId}, {"c1", 0}, {"d1", maxLength}, {"e1", count},
               {"bpm", static_cast<int>(std::lround(chart.bpm))}, {"speed_offset", (chart.speed - 1.0) * 6.25},
               {"g1", segments}};
  return root.dump() + "\n";
}

}  // namespace songs
