// The challenge scenes of the lane battle:
//   "GameChallenge"        the battle under a ChallengeGameController (with the battle's
//                          options, so autoplay and the battle report work), its judge
//                          (ChallengeEventHandler) and the goal's live text, drawn under the
//                          health bar, styled as the HUD's info line
//   "ChallengeGameResult"  the challenge result of every mode's challenge game
//                          (BuildChallengeResultScene: the result and broken panels, the map)
// Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class ChallengeGameController;

/// Builds "GameChallenge" into `scene`; returns its controller.
ChallengeGameController& BuildChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options);
/// Registers both scenes.
void RegisterChallengeScenes(engine::SceneManager& scenes, const GameSceneOptions& options);

}  // namespace game
