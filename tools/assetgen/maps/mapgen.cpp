// mapgen --assets DIR [--stamp FILE]: writes DIR/maps/<id>.json for every song of
// DIR/Data/SongData.json. A song's map puts its score's hero and opponent, and the partner,
// on the stage of its week, where the stage's layout places each role; sorting orders keep
// the partner behind the opponent and the hero in front, all behind the stage's front layer.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kPartner = "pippa";

std::string StageFor(const std::string& weekId, int index) {
  static const std::map<std::string, std::string> kByWeek{
      {"tutorial", "default-map"}, {"week1", "neon-street"}, {"week2", "pine-camp"}, {"week3", "concert-hall"}};
  if (auto it = kByWeek.find(weekId); it != kByWeek.end()) return it->second;
  static const char* kFreePlay[] = {"neon-street", "pine-camp", "concert-hall"};
  return kFreePlay[index % 3];
}

bool ReadJson(const fs::path& path, Json& out) {
  std::ifstream in(path);
  if (!in) return false;
  out = Json::parse(in, nullptr, false);
  return !out.is_discarded();
}

/// A stage position in pixels (y down from the top) as units from the stage's centre.
Json Units(const Json& stage, const char* role) {
  const double ppu = stage.value("pixelsPerUnit", 100.0);
  const auto& size = stage.at("size");
  const auto& p = stage.at("positions").at(role);
  const double x = (p[0].get<double>() - size[0].get<double>() / 2) / ppu;
  const double y = (size[1].get<double>() / 2 - p[1].get<double>()) / ppu;
  return Json::array({std::round(x * 100) / 100, std::round(y * 100) / 100});
}

Json Character(const std::string& id, const Json& stage, const char* role, double scale, int order) {
  return Json{{"character", id}, {"position", Units(stage, role)}, {"scale", scale}, {"sortingOrder", order},
              {"tag", role}, {"tags", Json::array({role})}, {"active", true}};
}

Json MapOf(const Json& song, const Json& details, const std::string& stageId, const Json& stage) {
  const std::string id = song.at("id");
  Json map{{"stage", stageId},
           {"myPlayer", Character(details.value("heroId", "rico"), stage, "hero", 1.0, 11)},
           {"opPlayer", Character(details.value("opponentId", "vela"), stage, "opponent", 1.0, 10)},
           {"partnerPlayer", Character(kPartner, stage, "partner", stage.value("partnerScale", 1.0), 5)},
           {"musicInst", "MusicData/" + id + "_Inst"},
           {"isAllowChangeCharacter", true},
           {"isAllowSwapPosition", false},
           {"enemyDamage", 0.0},
           {"mapDataConfig", Json::object()}};
  if (song.value("hasVocal", true)) map["musicVoice"] = "MusicData/" + id + "_Voices";
  return map;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path assets, stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--assets") assets = argv[i + 1];
    else if (flag == "--stamp") stamp = argv[i + 1];
  }
  if (assets.empty()) {
    std::cerr << "usage: mapgen --assets DIR [--stamp FILE]\n";
    return 2;
  }
  Json catalogue;
  if (!ReadJson(assets / "Data" / "SongData.json", catalogue) || !catalogue.contains("listSong")) {
    std::cerr << "mapgen: no song catalogue in " << assets << "\n";
    return 1;
  }
  fs::create_directories(assets / "maps");
  int index = 0, written = 0;
  for (const Json& song : catalogue["listSong"]) {
    const std::string id = song.at("id");
    const std::string stageId = StageFor(song.value("weekId", ""), song.value("weekId", "") == "freeplay" ? index++ : 0);
    Json stage;
    if (!ReadJson(assets / "stages" / stageId / "stage.json", stage)) {
      std::cerr << "mapgen: no stage " << stageId << " for " << id << "\n";
      return 1;
    }
    const Json details = catalogue.value("details", Json::object()).value(id, Json::object());
    std::ofstream out(assets / "maps" / (id + ".json"), std::ios::trunc);
    out << MapOf(song, details, stageId, stage).dump(2) << "\n";
    if (!out) {
      std::cerr << "mapgen: cannot write the map of " << id << "\n";
      return 1;
    }
    ++written;
  }
  std::cout << "mapgen: " << written << " maps\n";
  if (!stamp.empty()) std::ofstream(stamp) << written << "\n";
  return 0;
}
