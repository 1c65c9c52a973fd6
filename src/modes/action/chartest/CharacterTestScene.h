// The scenes of the character tests: "GameCharTestSimulator", the lane battle's scene
// (GameScene.h) with the first version's controller, touch handling, silent clock and health
// bar; "GameCharTestSimulatorV2", the same with the second version's controller and window
// clock over a bare stage (CharacterTestStage.h); and the second version's song list
// "LevelSelectCharTestSimulatorV2", and the first version's character menu "CharacterSelect"
// (CharacterSelectScreen.h). With the battle's autoplay the controllers press the notes
// themselves (the notes would hold the song at or before the autoplayer's line).
// InstallCharacterTestModes registers the four.
// Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class SceneManager;
}

namespace game {

class CharacterTestSimulatorGameController;
class CharacterTestSimulatorGameControllerV2;

CharacterTestSimulatorGameController& BuildCharacterTestScene(engine::Scene& scene, const GameSceneOptions& options = {});
CharacterTestSimulatorGameControllerV2& BuildCharacterTestSceneV2(engine::Scene& scene, const GameSceneOptions& options = {});
/// Registers the character test's scenes with the battle's options.
void InstallCharacterTestModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
