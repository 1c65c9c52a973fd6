// InstallVariantModes: puts the lane-battle variants into the running game. So far the
// two-player mode: its battle "GameTwoJamber" (with the battle's options: autoplay, the
// report), its result "TwoJamberGameResult" and its song list "LevelSelectTwoJamber" (the
// battle's stand-in list under the mode's title until the free-play screen takes the mode);
// the food mode: its table "GameFood" (the same options) and its result "GameResultFood".
// Call once at start-up, after RegisterGameScene.
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

struct GameSceneOptions;

void InstallVariantModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
