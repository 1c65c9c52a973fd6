#include "content/Events.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

namespace songs {

namespace {

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", v);
  return buf;
}

bool IsChorus(const std::string& name) { return name.find("chorus") != std::string::npos; }
bool IsCalm(const std::string& name) { return name == "bridge" || name == "break"; }
bool IsVerse(const std::string& name) { return name.find("verse") != std::string::npos; }

// Caption lines for a score that brings none of its own, shown one at a time at the start of
// each verse phrase.
constexpr const char* kStockLyrics[] = {
    "Lights up, feet down, here we go",
    "Every beat a little brighter",
    "Hold the line and keep it steady",
    "You and me against the tempo",
    "Turn it up, the night is ours",
    "Call it out and I will answer",
    "One more bar before the drop",
    "Sing it back, sing it louder",
};

// A character change names the stage object, which is named after its template.
const std::string kCharacterObject = "Characters/";

// Who stands in for the opponent through a bridge: the first of these not already singing.
std::string GuestFor(const Score& score) {
  for (const char* id : {"duke", "grit", "kestrel"})
    if (score.heroId != id && score.opponentId != id) return id;
  return "duke";
}

}  // namespace

std::vector<SongEvent> MakeEvents(const Score& score, const Arrangement& arr, const TempoMap& tempo) {
  std::vector<SongEvent> ev;
  int lastChorus = -1;
  for (size_t si = 0; si < score.sections.size(); ++si)
    if (IsChorus(score.sections[si].name)) lastChorus = static_cast<int>(si);
  // Scroll speed: the tempo's rise over the first tempo, a little slower through a bridge.
  double scroll = 1.0;
  std::size_t lyric = 0;
  const std::string guest = GuestFor(score);
  bool guestOn = false;
  auto firstBarOf = [&arr](int section) {
    int first = 0;
    for (int b = 0; b < static_cast<int>(arr.bars.size()); ++b)
      if (arr.bars[b].section == section) { first = b; break; }
    return first;
  };
  for (int bar = 0; bar < tempo.TotalBars(); ++bar) {
    const BarInfo& info = arr.bars[bar];
    const SectionDesc& sec = score.sections[info.section];
    double t = std::round(tempo.BarStart(bar) * 1000.0);
    if (IsChorus(sec.name)) {
      // A pulse: in on the downbeat, back to the resting scale a beat later.
      ev.push_back({t, "Add Camera Zoom", info.sectionStart ? "0.04" : "0.015", "0"});
      ev.push_back({std::round(tempo.Seconds(bar * 16.0 + 4) * 1000.0), "Add Camera Zoom", "0", "0"});
    }
    if (IsVerse(sec.name) && info.singer != Singer::None && (bar - firstBarOf(info.section)) % std::max(1, sec.phrase) == 0)
      ev.push_back({t, "Lyric", "",
                    score.lyrics.empty() ? kStockLyrics[lyric++ % std::size(kStockLyrics)]
                                         : score.lyrics[lyric++ % score.lyrics.size()]});
    if (info.sectionStart && sec.name == "bridge") {
      ev.push_back({t, "Change Character", "op", kCharacterObject + guest});
      guestOn = true;
    } else if (info.sectionStart && guestOn) {
      ev.push_back({t, "Change Character", "op", kCharacterObject + score.opponentId});
      guestOn = false;
    }
    if (info.sectionStart && static_cast<int>(info.section) == lastChorus) ev.push_back({t, "Screen Shake", "0.3,0.01", "0.3,0.005"});
    double wanted = std::max(1.0, tempo.BpmAtBar(bar) / tempo.BpmAtBar(0)) * (IsCalm(sec.name) ? 0.9 : 1.0);
    if (std::fabs(wanted - scroll) > 1e-6) {
      ev.push_back({t, "Change Scroll Speed", Num(wanted), IsCalm(sec.name) ? "1" : "0.5"});
      scroll = wanted;
    }
    bool sectionEnd = bar + 1 == tempo.TotalBars() || arr.bars[bar + 1].sectionStart;
    if (sectionEnd && IsChorus(sec.name) && info.singer != Singer::None)
      ev.push_back({std::round(tempo.Seconds(bar * 16.0 + 12) * 1000.0), "Play Animation", "hey", info.singer == Singer::Hero ? "0" : "1"});
  }
  return ev;
}

std::string EventsJson(const std::vector<SongEvent>& events) {
  using nlohmann::json;
  std::map<double, json> byTime;
  for (const auto& e : events) {
    auto& list = byTime[e.timeMs];
    if (list.is_null()) list = json::array();
    list.push_back({e.name, e.value1, e.value2});
  }
  json groups = json::array();
  for (auto& [t, list] : byTime) groups.push_back({t, list});
  return json{{"song", {{"events", groups}}}}.dump() + "\n";
}

}  // namespace songs
