#include "content/Events.h"

#include <cmath>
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

}  // namespace

std::vector<SongEvent> MakeEvents(const Score& score, const Arrangement& arr, const TempoMap& tempo) {
  std::vector<SongEvent> ev;
  int lastChorus = -1;
  for (size_t si = 0; si < score.sections.size(); ++si)
    if (IsChorus(score.sections[si].name)) lastChorus = static_cast<int>(si);
  // Scroll speed: the tempo's rise over the first tempo, a little slower through a bridge.
  double scroll = 1.0;
  for (int bar = 0; bar < tempo.TotalBars(); ++bar) {
    const BarInfo& info = arr.bars[bar];
    const SectionDesc& sec = score.sections[info.section];
    double t = std::round(tempo.BarStart(bar) * 1000.0);
    if (IsChorus(sec.name)) ev.push_back({t, "Add Camera Zoom", info.sectionStart ? "0.04" : "0.015", "0"});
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
