#include "BaselineChartParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace game::baseline {
namespace {

using nlohmann::json;

double NumberOr(const json& value, double fallback) { return value.is_null() ? fallback : value.get<double>(); }

std::string TagText(const json& value) { return value.is_null() ? std::string() : value.dump(); }

void ReadSection(const json& section, std::vector<BoxBaseData>& notes) {
  const bool side = section.value("mustHitSection", false);
  bool changeBpm = section.value("changeBPM", false);
  const int bpm = static_cast<int>(NumberOr(section.value("bpm", json()), 0));
  for (const json& entry : section.value("sectionNotes", json::array())) {
    BoxBaseData box;
    box.note_id = entry.size() > 1 ? static_cast<int>(NumberOr(entry[1], 0)) : 0;
    box.start_time = static_cast<float>((entry.size() > 0 ? NumberOr(entry[0], 0) : 0) / 1000.0);
    const bool hasLength = entry.size() > 2 && (entry[2].is_number() || box.note_id >= 0);
    box.length = static_cast<float>((hasLength ? NumberOr(entry[2], 0) : 0) / 1000.0);
    box.note_tag = entry.size() > 3 ? TagText(entry[3]) : "";
    box.mustHitSection = side;
    box.midi = box.note_id;
    box.bpm = changeBpm ? bpm : -1;
    changeBpm = false;
    notes.push_back(box);
  }
}

Chart Section(const json& root, const ChartOptions& options) {
  Chart chart;
  const json& song = root.at("song");
  chart.bpm = static_cast<int>(song.value("bpm", 0.0));
  double speed = NumberOr(song.value("speed", json(1.0)), 1.0);
  if (!(speed > 0)) speed = 1;
  chart.offsetSpeed = static_cast<float>((speed - 1) * options.dbSpeed);
  for (const json& section : song.value("notes", json::array())) ReadSection(section, chart.notes);
  chart.numNote = static_cast<int>(chart.notes.size());
  chart.level.emplace();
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
  chart.numNote = numNote < 0 ? static_cast<int>(chart.notes.size()) : static_cast<int>(numNote);
  return chart;
}

}  // namespace

Chart ParseChart(std::string_view text, const ChartOptions& options) {
  try {
    const bool section = IsSectionFormat(text);
    const json root = json::parse(section ? std::string(text) : ExpandAbbreviationsByReplacing(text, options.abbreviations));
    Chart chart = section ? Section(root, options) : Track(root);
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
