/*
 * Registers the installed map files as templates at start-up and gives what was read to two users.
 * The map preload gets a callback that looks a map up by its resource name in one shared, constant
 * table. The preview scene gets a builder that picks a map id, sets up a camera and instantiates
 * that map's template under "StageRoot". Both come after the registration, because the callback
 * holds its result and the preview's fallback id is taken from it.
 */
#include "songdata/maps/MapServices.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "frame/views/LevelController.h"
#include "platform/files/DataFolders.h"
#include "songdata/maps/ArtDrawScale.h"
#include "songdata/level/MapPreload.h"
#include "songdata/maps/MapTemplates.h"

namespace game {
namespace {

// The stages are 19.2 units high: the preview shows all of it.
constexpr float kStageHalfHeight = 9.6f;

/// The current song's map when it has one, else the first map there is.
std::string PreviewMapId(const engine::Templates& templates, const std::string& firstMap) {
  // The level's song wins only if a template exists for it, so a song without its own map falls
  // through to `firstMap`.
  if (const LevelController* level = LevelController::ins.get())
    if (SongPtr song = level->GetCurrentSong(); song && templates.Has("maps/" + song->id)) return song->id;
  return firstMap;
}

}  // namespace

engine::GameObject* BuildMapPreview(engine::Scene& scene, engine::Templates& templates, const std::string& mapId) {
  auto& cameraObject = scene.Create("Main Camera");
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = kStageHalfHeight;
  camera.backgroundColor = engine::Color::black();
  engine::GameObject& root = scene.Create("StageRoot");
  // The camera and the root exist by now, so an unknown id leaves an empty black scene.
  if (mapId.empty() || !templates.Has("maps/" + mapId)) {
    engine::Log().warn("Map preview: no map \"{}\"", mapId);
    return nullptr;
  }
  return templates.Instantiate("maps/" + mapId, &root);
}

int StartMapServices(engine::Engine& engine, MapSharedReads known) {
  if (engine::RenderSystem::Exists())
    ScaleArtToWindow(engine::RenderSystem::Get().textures(), engine::RenderSystem::Get().device().height());
  engine::Templates& templates = engine.templates();
  auto maps = std::make_shared<const std::map<std::string, RegisteredMapPtr>>(
      RegisterMapTemplates(templates, platform::InstalledAssetsFolder(), std::move(known)));
  if (maps->empty()) engine::Log().warn("No song maps among the installed assets");
  MapPreload::Install([maps](const std::string& resource) -> std::optional<PreloadedMap> {
    const std::string prefix = "maps/";
    if (!resource.starts_with(prefix)) return std::nullopt;
    auto it = maps->find(resource.substr(prefix.size()));
    if (it == maps->end()) return std::nullopt;
    // The pictures are worked out at each request, so stage crops follow the battle view of that
    // moment.
    return PreloadedMap{it->second->builder, it->second->def.musicInst, PicturesToLoad(*it->second),
                        it->second->playerBuilder, it->second->playerPictures};
  });
  // The table is sorted by id, so this is the lowest id in byte order, or "" without maps.
  const std::string firstMap = maps->empty() ? std::string() : maps->begin()->first;
  engine.scenes().Register(kMapPreviewScene, [&templates, firstMap](engine::Scene& scene) {
    BuildMapPreview(scene, templates, PreviewMapId(templates, firstMap));
  });
  return static_cast<int>(maps->size());
}

}  // namespace game
