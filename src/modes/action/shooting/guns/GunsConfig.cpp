/*
 * Reads the gun list from JSON text into GunTemplate values and finds guns by id. Load fetches the
 * text through ReadInstalledText and passes it to Parse, which starts each entry from the
 * template's defaults and replaces the fields whose JSON type fits. ReadInstalledText and ReadVec3
 * are shared with the weapon list's reader, so a change to them affects both.
 */
#include "modes/action/shooting/guns/GunsConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"

namespace game {
engine::Vec3 ReadVec3(const nlohmann::json& entry, const char* key, engine::Vec3 fallback) {
  if (!entry.contains(key)) return fallback;
  const nlohmann::json& v = entry[key];
  // All or nothing: [1, 2] or [1, "2", 3] gives the whole fallback, never a mix of the two.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

std::optional<std::string> ReadInstalledText(const char* path, const char* what) {
  std::ifstream in(platform::InstalledAssetsFolder() / path);
  if (!in) {
    engine::Log().error("{}: cannot read {}", what, path);
    return std::nullopt;
  }
  // An empty file yields an empty string, not nullopt; the parser then rejects it.
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace {

float ReadFloat(const nlohmann::json& entry, const char* key, float fallback) {
  return entry.contains(key) && entry[key].is_number() ? entry[key].get<float>() : fallback;
}

std::string ReadText(const nlohmann::json& entry, const char* key, const std::string& fallback) {
  return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>() : fallback;
}

}  // namespace

const GunTemplate* GunsConfig::GetGunByID(std::string_view id) const {
  // The result points into listGuns, so it holds only until that list is changed. With duplicate
  // ids the later ones cannot be reached here.
  for (const GunTemplate& gun : listGuns)
    if (gun.gunID == id) return &gun;
  return nullptr;
}

std::string GunsConfig::KnownIds() const {
  std::string ids;
  for (const GunTemplate& gun : listGuns) ids += (ids.empty() ? "" : ", ") + gun.gunID;
  return ids.empty() ? "(none)" : ids;
}

GunsConfig GunsConfig::Parse(std::string_view json) {
  GunsConfig config;
  // The false turns exceptions off: malformed text becomes a discarded value, which fails the
  // is_object test below.
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object() || !doc.contains("guns") || !doc["guns"].is_array()) {
    engine::Log().error("Guns: the config has no list \"guns\"");
    return config;
  }
  for (const nlohmann::json& entry : doc["guns"]) {
    // The order matters: the type and presence of gunID are tested before its text is read.
    if (!entry.is_object() || !entry.contains("gunID") || !entry["gunID"].is_string() ||
        entry["gunID"].get<std::string>().empty()) {
      engine::Log().error("Guns: an entry without a gunID is skipped");
      continue;
    }
    GunTemplate gun;
    gun.gunID = entry["gunID"].get<std::string>();
    // Name and sprite fall back to the id, so an entry with just a gunID is complete, though
    // silent.
    gun.name = ReadText(entry, "name", gun.gunID);
    gun.sprite = ReadText(entry, "sprite", gun.gunID);
    gun.sound = ReadText(entry, "sound", "");
    // Passing the field's own value as the fallback keeps the default from GunTemplate.
    gun.initialSightX = ReadFloat(entry, "initialSightX", gun.initialSightX);
    gun.gunLocalPosition = ReadVec3(entry, "gunLocalPosition", gun.gunLocalPosition);
    gun.gunBaseRotation = ReadVec3(entry, "gunBaseRotation", gun.gunBaseRotation);
    gun.sightMinX = ReadFloat(entry, "sightMinX", gun.sightMinX);
    gun.sightMaxX = ReadFloat(entry, "sightMaxX", gun.sightMaxX);
    config.listGuns.push_back(std::move(gun));
  }
  return config;
}

GunsConfig GunsConfig::Load() {
  const std::optional<std::string> text = ReadInstalledText(kPath, "Guns");
  return text ? Parse(*text) : GunsConfig{};
}

}  // namespace game
