// The challenge scenes of the lane battle:
//   "GameChallenge"        the battle under a ChallengeGameController (with the battle's
//                          options, so autoplay and the battle report work), its judge
//                          (ChallengeEventHandler) and the goal's live text, drawn under the
//                          health bar, styled as the HUD's info line
//   "ChallengeGameResult"  a plain outcome screen until the challenge result panels exist: the
//                          outcome, the goal and its end text (also logged), and "Continue" to
//                          mode select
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
void BuildChallengeGameResult(engine::Scene& scene);
/// Registers both scenes.
void RegisterChallengeScenes(engine::SceneManager& scenes, const GameSceneOptions& options);

}  // namespace game
