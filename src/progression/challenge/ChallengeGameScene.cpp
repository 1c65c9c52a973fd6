#include "progression/challenge/ChallengeGameScene.h"

#include <string>

#include "engine/core/Scene.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "progression/challenge/ChallengeGameController.h"
#include "progression/challenge/ChallengeWatchers.h"
#include "progression/screens/challenge/ChallengeResultScene.h"

namespace game {

ChallengeGameController& BuildChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  ChallengeGameController& controller = BuildGameSceneAs<ChallengeGameController>(scene, options);
  // Under the health bar and its number, clear of the lyrics and the score line at the foot
  // of the lanes.
  AddChallengeWatchers(scene, controller, 250);
  return controller;
}

void RegisterChallengeScenes(engine::SceneManager& scenes, const GameSceneOptions& options) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHALLENGE),
                        [options](engine::Scene& scene) { BuildChallengeGameScene(scene, options); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_CHALLENGE_GAME_RESULT), BuildChallengeResultScene);
}

}  // namespace game
