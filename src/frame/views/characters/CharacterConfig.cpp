/*
 * Turns the character-test JSON into CharacterData records. Load picks the folder, reads the text
 * and hands it to FromJson, which checks the type of a value before reading it, so a wrong type
 * costs a value or an entry instead of an exception. The icon stays null here.
 */
#include "frame/views/characters/CharacterConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"

namespace game {

namespace {

// Drops elements of another type, so [3, "x", 5] read as int gives {3, 5} and later elements move
// up. An absent key or a non-array gives an empty list.
template <typename T>
std::vector<T> ListOf(const nlohmann::json& e, const char* key) {
  std::vector<T> out;
  auto it = e.find(key);
  if (it == e.end() || !it->is_array()) return out;
  for (const auto& v : *it) {
    if constexpr (std::is_same_v<T, int>) {
      if (v.is_number_integer()) out.push_back(v.get<int>());
    } else {
      if (v.is_string()) out.push_back(v.get<std::string>());
    }
  }
  return out;
}

}  // namespace

// An entry with an empty list still wins over the common offsets. The reference points into this
// object.
const std::vector<int>& CharacterData::GetInstOffsets(std::string_view songId) const {
  for (const auto& s : instOffsets)
    if (s.songId == songId) return s.instOffsets;
  return commonInstOffsets;
}

CharacterConfig CharacterConfig::FromJson(std::string_view text, std::string_view where) {
  CharacterConfig out;
  // The false turns parse exceptions off; bad text comes back as a discarded value.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  const auto list = j.is_object() ? j.find("characterData") : j.end();
  if (j.is_discarded() || !j.is_object() || list == j.end() || !list->is_array()) {
    engine::Log().error("{}: not a character config", where);
    return out;
  }
  for (const auto& e : *list) {
    if (!e.is_object() || !e.contains("characterID") || !e["characterID"].is_string()) {
      engine::Log().warn("{}: an entry has no characterID; skipped", where);
      continue;
    }
    CharacterData d;
    d.characterID = e["characterID"].get<std::string>();
    d.voices = ListOf<std::string>(e, "voices");
    d.commonInstOffsets = ListOf<int>(e, "commonInstOffsets");
    d.songIds = ListOf<std::string>(e, "songIds");
    // Song entries without a text songId are dropped without a log line.
    if (auto songs = e.find("instOffsets"); songs != e.end() && songs->is_array())
      for (const auto& s : *songs)
        if (s.is_object() && s.contains("songId") && s["songId"].is_string())
          d.instOffsets.push_back({s["songId"].get<std::string>(), ListOf<int>(s, "instOffsets")});
    out.characterData.push_back(std::move(d));
  }
  return out;
}

CharacterConfig CharacterConfig::Load(const std::filesystem::path& assets) {
  const auto file = (assets.empty() ? platform::InstalledAssetsFolder() : assets) / "Data" / "CharacterConfig.json";
  auto text = platform::Files().ReadText(file);
  if (!text) {
    engine::Log().error("CharacterConfig: cannot read it ({}); no characters", text.error());
    return {};
  }
  return FromJson(text.value(), file.string());
}

}  // namespace game
