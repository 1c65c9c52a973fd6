// InstallChallengeModes: puts the challenge variants of the note-up, bouncing-ball and
// shooting modes into the running game - their three challenge scenes, with the battle
// options the other game scenes get. Call once at start-up, after the modes' and the
// progression's installers.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class SceneManager;
}

namespace game {

void InstallChallengeModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
