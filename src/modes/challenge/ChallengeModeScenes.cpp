/*
 * Builds the three challenge scenes in the same two steps: the mode's own scene builder is
 * instantiated with the challenge controller's type, then the challenge watchers are attached to
 * the controller it returns. That order is fixed, because the watchers take the finished
 * controller by reference. Registration hands the scene manager lambdas that call these builders
 * with their own copy of the options.
 */
#include "modes/challenge/ChallengeModeScenes.h"

#include <string>

#include "engine/core/Scene.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "modes/action/ball/game/GlimberGameScene.h"
#include "modes/action/shooting/ShootingScene.h"
#include "modes/challenge/DTUChallengeGameController.h"
#include "modes/challenge/GlimberChallengeGameController.h"
#include "modes/challenge/ShootingChallengeGameController.h"
#include "modes/variants/noteup/DTUGameScene.h"
#include "progression/challenge/ChallengeWatchers.h"

namespace game {

namespace {

// Where each mode's live text sits below the top of the screen: clear of its health bar and
// score, and of what the mode draws at the top.
constexpr float kNoteUpTextTop = 250;
// Equal to the note-up value but kept apart, so one mode's text can move without shifting the
// others.
constexpr float kBallTextTop = 250;
constexpr float kShootingTextTop = 250;

}  // namespace

// The template argument is what swaps the controller; the rest of the scene comes from the mode's
// shared builder. The returned reference is for direct callers, as the registered lambda ignores
// it.
DTUChallengeGameController& BuildDTUChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  auto& controller = BuildDTUGameSceneAs<DTUChallengeGameController>(scene, options);
  AddChallengeWatchers(scene, controller, kNoteUpTextTop);
  return controller;
}

GlimberChallengeGameController& BuildGlimberChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  auto& controller = Glimber::BuildGlimberGameSceneAs<GlimberChallengeGameController>(scene, options);
  AddChallengeWatchers(scene, controller, kBallTextTop);
  return controller;
}

ShootingChallengeGameController& BuildShootingChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  auto& controller = BuildShottingGameSceneAs<ShootingChallengeGameController>(scene, options);
  AddChallengeWatchers(scene, controller, kShootingTextTop);
  return controller;
}

// The options are captured by value because a scene can be built after the caller's reference has
// gone. A later change to the caller's options therefore does not reach these scenes.
void RegisterChallengeModeScenes(engine::SceneManager& scenes, const GameSceneOptions& options) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHALLENGE_NOTE_UP),
                        [options](engine::Scene& scene) { BuildDTUChallengeGameScene(scene, options); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHALLENGE_GLIMBER),
                        [options](engine::Scene& scene) { BuildGlimberChallengeGameScene(scene, options); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHALLENGE_SHOOTING_GAME),
                        [options](engine::Scene& scene) { BuildShootingChallengeGameScene(scene, options); });
}

}  // namespace game
