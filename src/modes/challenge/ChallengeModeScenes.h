// The challenge scenes of the note-up, bouncing-ball and shooting modes: each is its mode's
// game scene with the mode's challenge controller in its controller's place, then the goal's
// judge and live text (AddChallengeWatchers):
//   "GameChallengeDownToUp"  the note-up battle under DTUChallengeGameController
//   "GameChallengeGlimber"   the ball's game under GlimberChallengeGameController
//   "GameChallengeShooting"  the shooting battle under ShootingChallengeGameController
// The battle options (autoplay, the report of --exit-after-song) are the modes' own.
// Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

class DTUChallengeGameController;
class GlimberChallengeGameController;
class ShootingChallengeGameController;

DTUChallengeGameController& BuildDTUChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options);
GlimberChallengeGameController& BuildGlimberChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options);
ShootingChallengeGameController& BuildShootingChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options);
/// Registers the three scenes (their placeholders go).
void RegisterChallengeModeScenes(engine::SceneManager& scenes, const GameSceneOptions& options);

}  // namespace game
