// packgen --assets DIR [--stamp FILE]: turns the song packs under DIR/packs/ into asset packs
// the game can open. For every song of DIR/Data/SongData.json delivered in a pack
// (isIncludeInBuild false, its pack named by weekId):
//  - its maps ("<id>", "<id>-easy", "<id>-hard") move from DIR/maps/ into the pack's maps/, so
//    they exist only in the pack; the plain-id map is always there (made from a difficulty
//    map when the song has no plain one), because the game asks for it by the plain id;
//  - each map becomes a template asset of the pack's bundle: templates/<name>.json =
//    {"kind": "map", "file": "maps/<name>.json"}, listed in bundle.json by the map's name.
// The pack's manifest.json (written by the song generator) is rewritten with these files and
// the new total size. A map name found in two packs, a pack song without any map or without
// a weekId, or a pack without its manifest stops the build.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

bool ReadJson(const fs::path& path, Json& out) {
  std::ifstream in(path);
  if (!in) return false;
  out = Json::parse(in, nullptr, false);
  return !out.is_discarded();
}

bool WriteJson(const fs::path& path, const Json& json) {
  std::error_code ec;
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::trunc);
  out << json.dump(2) << "\n";
  return static_cast<bool>(out);
}

bool PlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name != "." && name != "..";
}

/// Moves `from` to `to` (replacing it); false with the reason on failure.
bool Move(const fs::path& from, const fs::path& to, std::string& error) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  fs::rename(from, to, ec);
  if (!ec) return true;
  ec.clear();
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::remove(from, ec);
  if (ec) error = from.string() + " -> " + to.string() + ": " + ec.message();
  return !ec;
}

/// The maps of one pack song, moved into the pack; the names present afterwards.
bool PackSongMaps(const fs::path& assets, const fs::path& pack, const std::string& id, std::vector<std::string>& names,
                  std::string& error) {
  for (const std::string& name : {id, id + "-easy", id + "-hard"}) {
    const fs::path loose = assets / "maps" / (name + ".json");
    const fs::path packed = pack / "maps" / (name + ".json");
    if (fs::exists(loose) && !Move(loose, packed, error)) return false;
    if (fs::exists(packed)) names.push_back(name);
  }
  if (names.empty()) {
    error = "pack song " + id + " has no map";
    return false;
  }
  if (names.front() != id) {  // only difficulty maps: the plain id gets the first of them
    std::error_code ec;
    fs::copy_file(pack / "maps" / (names.front() + ".json"), pack / "maps" / (id + ".json"),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) {
      error = "the plain-id map of " + id + ": " + ec.message();
      return false;
    }
    names.insert(names.begin(), id);
  }
  return true;
}

/// bundle.json, the template descriptions and the manifest of one pack.
bool WritePack(const fs::path& pack, const std::string& name, const std::vector<std::string>& maps, std::string& error) {
  Json manifest;
  if (!ReadJson(pack / "manifest.json", manifest) || !manifest.is_object()) {
    error = (pack / "manifest.json").string() + ": missing or not JSON";
    return false;
  }
  Json assets = Json::array();
  std::vector<std::string> added;
  for (const std::string& map : maps) {
    const std::string description = "templates/" + map + ".json";
    if (!WriteJson(pack / description, Json{{"kind", "map"}, {"file", "maps/" + map + ".json"}})) {
      error = (pack / description).string() + ": cannot be written";
      return false;
    }
    assets.push_back(Json{{"name", map}, {"file", description}, {"type", "template"}});
    added.push_back("maps/" + map + ".json");
    added.push_back(description);
  }
  if (!WriteJson(pack / "bundle.json", Json{{"name", name}, {"assets", assets}})) {
    error = (pack / "bundle.json").string() + ": cannot be written";
    return false;
  }
  added.push_back("bundle.json");
  Json files = Json::array();
  uintmax_t total = 0;
  for (const Json& f : manifest.value("files", Json::array())) {
    const std::string path = f.value("path", "");
    if (path == "bundle.json" || path.starts_with("maps/") || path.starts_with("templates/")) continue;
    files.push_back(f);
    total += f.value("size", uintmax_t{0});
  }
  for (const std::string& path : added) {
    const uintmax_t size = fs::file_size(pack / path);
    files.push_back(Json{{"path", path}, {"size", size}});
    total += size;
  }
  manifest["files"] = files;
  manifest["totalSize"] = total;
  if (!WriteJson(pack / "manifest.json", manifest)) {
    error = (pack / "manifest.json").string() + ": cannot be written";
    return false;
  }
  return true;
}

int Fail(const std::string& why) {
  std::cerr << "packgen: " << why << "\n";
  return 1;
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
    std::cerr << "usage: packgen --assets DIR [--stamp FILE]\n";
    return 2;
  }
  Json catalogue;
  if (!ReadJson(assets / "Data" / "SongData.json", catalogue) || !catalogue.contains("listSong"))
    return Fail("no song catalogue in " + assets.string());
  std::map<std::string, std::vector<std::string>> packs;  // pack name -> its map names
  std::map<std::string, std::string> owner;               // map name -> pack
  std::string error;
  for (const Json& song : catalogue["listSong"]) {
    if (song.value("isIncludeInBuild", true)) continue;
    const std::string id = song.value("id", "");
    const std::string weekId = song.value("weekId", "");
    if (!PlainName(weekId)) return Fail("pack song " + id + " has no usable weekId");
    std::vector<std::string> names;
    if (!PackSongMaps(assets, assets / "packs" / weekId, id, names, error)) return Fail(error);
    for (const std::string& name : names) {
      auto [it, fresh] = owner.emplace(name, weekId);
      if (!fresh && it->second != weekId) return Fail("map " + name + " is in the packs " + it->second + " and " + weekId);
      if (fresh) packs[weekId].push_back(name);
    }
  }
  for (const auto& [name, maps] : packs)
    if (!WritePack(assets / "packs" / name, name, maps, error)) return Fail(error);
  std::cout << "packgen: " << packs.size() << " song packs, " << owner.size() << " maps\n";
  if (!stamp.empty()) std::ofstream(stamp) << owner.size() << "\n";
  return 0;
}
