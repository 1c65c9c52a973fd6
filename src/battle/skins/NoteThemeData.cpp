#include "battle/skins/NoteThemeData.h"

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

bool IsPlainName(const std::string& s) {
  return !s.empty() && s.find('/') == std::string::npos && s.find('\\') == std::string::npos && s != "." && s != "..";
}

engine::SpritePtr LoadIcon(engine::TextureCache* textures, const std::string& atlas, const std::string& frame) {
  if (!textures || atlas.size() < 5 || atlas.substr(atlas.size() - 4) != ".xml") return nullptr;
  const std::string base = "notes/" + atlas.substr(0, atlas.size() - 4);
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
  const nlohmann::json json = in ? nlohmann::json::parse(text.str(), nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("skins") || !json["skins"].is_array()) {
    engine::Log().error("Note skin list {} is missing or broken; no skins to pick", file.string());
    return out;
  }
  for (const auto& entry : json["skins"]) {
    const std::string id = entry.is_object() ? entry.value("id", std::string()) : std::string();
    if (!IsPlainName(id)) {
      engine::Log().warn("Note skin list {}: an entry without a usable id is skipped", file.string());
      continue;
    }
    NoteThemeDataResource skin;
    skin.id = id;
    skin.canUnlockByAds = entry.value("canUnlockByAds", true);
    skin.iconSprite = LoadIcon(textures, entry.value("atlas", std::string()), entry.value("icon", std::string("icon")));
    out.listNotesThemeData.push_back(std::move(skin));
  }
  return out;
}

ListNoteResourceCollection ListNoteResourceCollection::LoadInstalled() {
  engine::TextureCache* textures = engine::RenderSystem::Exists() ? &engine::RenderSystem::Get().textures() : nullptr;
  return Load(platform::InstalledAssetsFolder(), textures);
}

std::string NoteThemeData::Problem() const {
  const engine::Templates& templates = engine::Engine::Get().templates();
  for (const std::string* name : {&tapArea, &shortNote, &longNote})
    if (name->empty() || !templates.Has(*name)) return "no template \"" + *name + "\"";
  const engine::GameObject* tap = tapAreaShown.get();
  if (!tap || !tap->GetComponent<TapAreaController>()) return "no tap area";
  for (const auto* part : {&shortNoteShown, &longNoteShown})
    if (!part->get() || !part->get()->GetComponent<BoxBase>()) return "a note without BoxBase";
  return {};
}

}  // namespace game
