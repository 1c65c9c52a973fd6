// The scene "ShottingGame": the lane battle's scene (GameScene.h) with the shooting mode's
// controller, its HUD and a gun container at the world's origin (the gun goes there when the
// song is loaded). With the battle's autoplay the lanes' autoplayer is left out and a
// ShootingAutoPlayer drags one finger instead; the battle report is the battle's.
// InstallShootingModes registers it and the mode's song list. Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class SceneManager;
}

namespace game {

class ShottingGameController;

ShottingGameController& BuildShottingGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
/// Registers "ShottingGame" (with the battle's options) and "LevelSelectShottingGame".
void InstallShootingModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
