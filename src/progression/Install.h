// InstallProgression: puts the progression subsystem into the running game - reads the
// progression content once (shared read-only through ProgressionContent::Shared), adds the
// lucky items to the lane battles, an achievement handler and its notification stack to every
// scene, the achievement screen to mode select and a reward system to the menus and result
// screens, the live event's screen and its battle, and keeps the battle options for the battle scenes the
// subsystem registers. Call once at start-up, after
// the level state and the frame's services.
#pragma once

#include "battle/controller/GameScene.h"

namespace engine {
class Engine;
}

namespace game {

void InstallProgression(engine::Engine& engine, const GameSceneOptions& battleOptions);

/// The battle options given to InstallProgression (defaults before).
const GameSceneOptions& ProgressionBattleOptions();

}  // namespace game
