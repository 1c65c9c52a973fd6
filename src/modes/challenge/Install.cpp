/*
 * Forwards the scene manager and the battle options to the registration of the challenge scenes.
 */
#include "modes/challenge/Install.h"

#include "modes/challenge/ChallengeModeScenes.h"

namespace game {

void InstallChallengeModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions) {
  RegisterChallengeModeScenes(scenes, battleOptions);
}

}  // namespace game
