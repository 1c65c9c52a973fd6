/*
 * Turns notes/collection.json into the picker's skin records and checks that one skin's component
 * is complete. Load and IconPictures read the same file with the same id test and the same
 * atlas-to-sheet rule, so the pictures fetched ahead are the ones the icons are cut from; a change
 * to one reader belongs in the other too. LoadInstalled supplies Load with the installed folder
 * and the render system's textures. Problem works apart from the list, on the template registry
 * and the handles of one skin.
 */
#include "battle/skins/NoteThemeData.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "battle/notes/BoxBase.h"
#include "battle/taparea/TapAreaController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "platform/files/DataFolders.h"

namespace game {
namespace {

// The id becomes part of the template name "notes/" + id, so it must be a single path part: "gem"
// passes, while "", "a/b" and ".." are refused.
bool IsPlainName(const std::string& s) {
  return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos && s != "." && s != "..";
}

/// The sheet named by an entry's "atlas" ("gem-note.xml": "notes/gem-note"); empty when it
/// names none.
std::string SheetOf(const std::string& atlas) {
  // At least one character must come before the extension: ".xml" alone has 4 characters and names
  // no sheet. The size test comes first because size() - 4 would wrap around on a shorter text.
  if (atlas.size() < 5 || atlas.substr(atlas.size() - 4) != ".xml") return {};
  return "notes/" + atlas.substr(0, atlas.size() - 4);
}

// A null result is ordinary: without a texture cache, a usable atlas or a loaded sheet the skin is
// still listed, just with no icon.
engine::SpritePtr LoadIcon(engine::TextureCache* textures, const std::string& atlas, const std::string& frame) {
  const std::string base = SheetOf(atlas);
  if (!textures || base.empty()) return nullptr;
  auto sheet = engine::SpriteSheet::Load(*textures, base + ".png", base + ".xml", engine::SheetOptions{{0.5f, 0.5f}, 100});
  return sheet ? sheet->Find(frame) : nullptr;
}

}  // namespace

ListNoteResourceCollection ListNoteResourceCollection::Load(const std::filesystem::path& folder,
                                                            engine::TextureCache* textures) {
  ListNoteResourceCollection out;
  const std::filesystem::path file = folder / "notes" / "collection.json";
  std::ifstream in(file);
  std::stringstream text;
  if (in) text << in.rdbuf();
  // With exceptions off, malformed text parses to a discarded value, which fails the is_object
  // test below just as the null value of an unopened file does.
  const nlohmann::json json = in ? nlohmann::json::parse(text.str(), nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("skins") || !json["skins"].is_array()) {
    engine::Log().error("Note skin list {} is missing or broken; no skins to pick", file.string());
    return out;
  }
  for (const auto& entry : json["skins"]) {
    // value() throws on anything but an object, so the type is tested first; other entries get the
    // empty id and are skipped with the same warning.
    const std::string id = entry.is_object() ? entry.value("id", std::string()) : std::string();
    if (!IsPlainName(id)) {
      engine::Log().warn("Note skin list {}: an entry without a usable id is skipped", file.string());
      continue;
    }
    NoteThemeDataResource skin;
    skin.id = id;
    // An entry holding just an id is enough: it counts as unlockable by ads, and the missing atlas
    // gives it a null icon.
    skin.canUnlockByAds = entry.value("canUnlockByAds", true);
    skin.iconSprite = LoadIcon(textures, entry.value("atlas", std::string()), entry.value("icon", std::string("icon")));
    out.listNotesThemeData.push_back(std::move(skin));
  }
  return out;
}

std::vector<std::string> ListNoteResourceCollection::IconPictures(const std::filesystem::path& folder) {
  std::ifstream in(folder / "notes" / "collection.json");
  std::stringstream text;
  if (in) text << in.rdbuf();
  const nlohmann::json json = in ? nlohmann::json::parse(text.str(), nullptr, false) : nlohmann::json();
  std::vector<std::string> pictures;
  if (!json.is_object() || !json.contains("skins") || !json["skins"].is_array()) return pictures;  // Load says why
  for (const auto& entry : json["skins"]) {
    if (!entry.is_object() || !IsPlainName(entry.value("id", std::string()))) continue;
    const std::string sheet = SheetOf(entry.value("atlas", std::string()));
    // Skins can share a sheet. The search keeps the order of first appearance and lists a shared
    // picture once.
    if (!sheet.empty() && std::find(pictures.begin(), pictures.end(), sheet + ".png") == pictures.end())
      pictures.push_back(sheet + ".png");
  }
  return pictures;
}

ListNoteResourceCollection ListNoteResourceCollection::LoadInstalled() {
  engine::TextureCache* textures = engine::RenderSystem::Exists() ? &engine::RenderSystem::Get().textures() : nullptr;
  return Load(platform::InstalledAssetsFolder(), textures);
}

std::string NoteThemeData::Problem() const {
  const engine::Templates& templates = engine::Engine::Get().templates();
  // The names are checked before the shown objects, and the first failure returns, so the text
  // names one problem even when there are several.
  for (const std::string* name : {&tapArea, &shortNote, &longNote})
    if (name->empty() || !templates.Has(*name)) return "no template \"" + *name + "\"";
  const engine::GameObject* tap = tapAreaShown.get();
  if (!tap || !tap->GetComponent<TapAreaController>()) return "no tap area";
  for (const auto* part : {&shortNoteShown, &longNoteShown})
    if (!part->get() || !part->get()->GetComponent<BoxBase>()) return "a note without BoxBase";
  return {};
}

}  // namespace game
