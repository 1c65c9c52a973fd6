/*
 * Binds the home and mode select builders to their scene names and supplies the level state that
 * the home scene needs.
 */
#include "frame/screens/FrameScreens.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ScenePictures.h"
#include "frame/devtools/DevScenes.h"
#include "frame/scenes/SceneNames.h"
#include "frame/screens/HomeScreen.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/views/LevelController.h"

namespace game {

void RegisterFrameScreens(engine::SceneManager& scenes) {
  scenes.Register(std::string(scenes::SCENE_HOME), BuildHomeScene);
  scenes.Register(std::string(scenes::SCENE_MODE_SELECT), BuildModeSelectScene);
  // Uses the same name as the registration above, so the pictures belong to that scene.
  engine::PrefetchForScene(scenes, std::string(scenes::SCENE_MODE_SELECT), ModeSelectPictures);
  RegisterDevTools(scenes);  // developer runs only
}

void PrepareHomeLevelState(engine::Scene&) {
  // A living level state is kept, so coming back home does not replace it.
  if (LevelController::ins) return;
  auto& holder = engine::CreateObject("LevelController");
  holder.AddComponent<InTreeLevelController>();
  // Keeps the holder alive across scene changes.
  engine::Engine::Get().world().DontDestroyOnLoad(holder);
}

}  // namespace game
