/*
 * Starts a free-play game of one map from a test scene. Awake records the live instance, Start
 * picks the map, sets up the level state, takes the map under its own object and loads the battle
 * scene, and HeldMap then lets other code reach that map through the live instance.
 */
#include "songdata/devtools/TestMap.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "frame/views/LevelController.h"
#include "songdata/maps/MapData.h"

namespace game {

void TestMap::Awake() {
  SceneSingleton<TestMap>::Awake();
  live_ = this;
}

void TestMap::OnDestroy() {
  // Cleared only while it still points at this object, so destroying an older instance does not
  // drop a newer one.
  if (live_.get() == this) live_ = nullptr;
}

MapData* TestMap::HeldMap() {
  const TestMap* test = live_.get();
  return test ? test->mapData.get() : nullptr;
}

void TestMap::Start() {
  if (!mapData) {
    for (MapData* map : engine::Engine::Get().world().FindObjectsOfType<MapData>()) {
      // The first map active in the hierarchy wins; inactive ones are passed over.
      if (map->gameObject().activeInHierarchy()) {
        mapData = map;
        break;
      }
    }
  }
  MapData* map = mapData.get();
  if (!map) {
    engine::Log().warn("TestMap: no active map in the scene");
    return;
  }
  LevelController* level = LevelController::ins.get();
  if (!level) {
    engine::Log().warn("TestMap: no level state to start '{}' with", map->gameObject().name());
    return;
  }
  if (map->musicInst.empty() && testMapInst) level->customAudioClip = testMapInst;
  level->StartGame(GameMode::FreePlay, map->gameObject().name(), false);
  if (level->currentSongId == 0) level->currentSongId = 1;
  // Has to come before LoadScene: the map leaves with the old scene unless it already hangs under
  // this surviving object.
  map->gameObject().SetParent(&gameObject(), false);
  const std::string scene = level->GetSceneGameName();
  engine::Log().info("TestMap: playing map '{}' in {}", map->gameObject().name(), scene);
  engine::Engine::Get().scenes().LoadScene(scene);
}

}  // namespace game
