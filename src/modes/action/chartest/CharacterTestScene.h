// The scene "GameCharTestSimulator": the lane battle's scene (GameScene.h) with the character
// test's controller, touch handling, silent clock and health bar. With the battle's autoplay
// the controller presses the notes itself (they would hold the song before the autoplayer's
// line). InstallCharacterTestModes registers it.
// Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class SceneManager;
}

namespace game {

class CharacterTestSimulatorGameController;

CharacterTestSimulatorGameController& BuildCharacterTestScene(engine::Scene& scene, const GameSceneOptions& options = {});
/// Registers the character test's scenes with the battle's options.
void InstallCharacterTestModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
