// Deterministic charts of any size in both formats, shared by the parser's tests and bench:
// a note every 125 ms, every 8th a chord with the one before, every 5th a hold, every 7th
// tagged, every 50th an event entry (section format); the track format abbreviated, in
// segments of eight groups of four. And a checksum over everything a parse gives.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "songdata/chart/ChartParse.h"

namespace chartsamples {

inline std::string SectionChart(int notes) {
  std::string text = R"({"song":{"bpm":150,"speed":1.1,"player1":"hero","notes":[)";
  int written = 0;
  for (int section = 0; written < notes; ++section) {
    text += section ? "," : "";
    text += R"({"mustHitSection":)" + std::string(section % 2 ? "true" : "false") + R"(,"changeBPM":)" +
            (section % 16 == 0 ? "true" : "false") + R"(,"bpm":150,"sectionBeats":4,"sectionNotes":[)";
    for (int i = 0; i < 16 && written < notes; ++i, ++written) {
      const int time = written * 125 - (written % 8 == 1 ? 125 : 0);
      text += i ? "," : "";
      if (written % 50 == 49) {
        text += "[" + std::to_string(time) + R"(,-1,"Play Animation","hey","1"])";
      } else {
        text += "[" + std::to_string(time) + "," + std::to_string(written % 4) + "," +
                std::to_string(written % 5 == 0 ? 375 : 0) + (written % 7 == 0 ? R"(,"fire"])" : "]");
      }
    }
    text += "]}";
  }
  return text + "]}}";
}

inline std::string TrackChart(int notes) {
  std::string text = R"({"a1":"hero","bpm":150,"c1":0,"d1":1.5,"e1":)" + std::to_string(notes) +
                     R"(,"speed_offset":0,"g1":[)";
  int written = 0;
  for (int segment = 0; written < notes; ++segment) {
    text += segment ? "," : "";
    text += R"({"b1":)" + std::to_string(written * 0.125) + R"(,"o1":[)";
    for (int group = 0; group < 8 && written < notes; ++group) {
      text += group ? ",[" : "[";
      for (int i = 0; i < 4 && written < notes; ++i, ++written) {
        const double time = written * 0.125 - (written % 8 == 1 ? 0.125 : 0);
        text += i ? "," : "";
        text += R"({"b1":)" + std::to_string(time) + R"(,"f1":)" + (group % 2 ? "true" : "false") + R"(,"h1":)" +
                std::to_string(written % 4) + R"(,"n1":)" + (written % 5 == 0 ? "0.375" : "0") + R"(,"midi":)" +
                std::to_string(60 + written % 12) + (written % 7 == 0 ? R"(,"q1":"fire"})" : "}");
      }
      text += "]";
    }
    text += "]}";
  }
  return text + "]}";
}

/// FNV-1a over every note field, the chart's numbers, the level record (sections and text
/// fields) and the error, in order.
class Checksum {
 public:
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= p[i];
      hash_ *= 1099511628211ull;
    }
  }
  void Text(std::string_view text) {
    Int(static_cast<long long>(text.size()));
    Bytes(text.data(), text.size());
  }
  void Int(long long v) { Bytes(&v, sizeof v); }
  void Real(double v) { Bytes(&v, sizeof v); }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ull;
};

inline std::uint64_t ChartChecksum(const game::Chart& chart) {
  Checksum h;
  h.Text(chart.error);
  h.Int(chart.bpm);
  h.Int(chart.numNote);
  h.Int(chart.minLength);
  h.Real(chart.offsetSpeed);
  h.Int(static_cast<long long>(chart.notes.size()));
  for (const game::BoxBaseData& n : chart.notes) {
    h.Int(n.note_id);
    h.Int(n.mustHitSection);
    h.Text(n.note_tag);
    h.Real(n.length);
    h.Real(n.start_time);
    h.Int(n.bpm);
    h.Int(n.midi);
  }
  h.Int(chart.level.has_value());
  if (chart.level) {
    const auto& song = chart.level->song;
    for (const std::string* text : {&song.player1, &song.partnerVersion, &song.pt, &song.player2, &song.player3,
                                    &song.player4, &song.splashSkin, &song.song, &song.needsVoices, &song.arrowSkin,
                                    &song.stage, &song.validScore})
      h.Text(*text);
    h.Real(song.bpm);
    h.Real(song.speed);
    h.Int(static_cast<long long>(song.notes.size()));
    for (const auto& s : song.notes) {
      h.Int(s.sectionBeats);
      h.Int(s.typeOfSection);
      h.Int(s.partnerSection);
      h.Int(s.altAnim);
      h.Int(s.mustHitSection);
      h.Int(s.changeBPM);
      h.Int(s.bpm);
    }
  }
  return h.value();
}

}  // namespace chartsamples
