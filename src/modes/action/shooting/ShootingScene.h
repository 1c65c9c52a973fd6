// The scene "ShottingGame": the lane battle's scene (GameScene.h) with the shooting mode's
// controller, its HUD and a gun container at the world's origin (the gun goes there when the
// song is loaded). With the battle's autoplay the lanes' autoplayer is left out and a
// ShootingAutoPlayer drags one finger instead; the battle report is the battle's.
// InstallShootingModes registers it and the mode's song list. A subclass of the controller
// (the challenge's) gets the same scene through BuildShottingGameSceneAs. Main thread only.
#pragma once

#include <functional>
#include <type_traits>

#include "battle/controller/GameScene.h"
#include "battle/health/HealthBar.h"
#include "modes/action/shooting/ShottingGameController.h"

namespace engine {
class SceneManager;
}

namespace game {

ShottingGameController& BuildShottingGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
/// The same with the scene base `makeBase` builds (its controller a ShottingGameController).
ShottingGameController& BuildShottingGameScene(engine::Scene& scene, const GameSceneOptions& options,
                                               const std::function<scenes::SceneBase(engine::Scene&)>& makeBase);
template <typename Controller>
Controller& BuildShottingGameSceneAs(engine::Scene& scene, const GameSceneOptions& options = {}) {
  static_assert(std::is_base_of_v<ShottingGameController, Controller>);
  return static_cast<Controller&>(BuildShottingGameScene(scene, options, GameScenePartsOf<Controller, HealthBar>().base));
}
/// Registers "ShottingGame" (with the battle's options) and "LevelSelectShottingGame".
void InstallShootingModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
