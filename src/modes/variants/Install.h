// InstallVariantModes: puts the lane-battle variants into the running game. So far the
// two-player mode: its battle "GameTwoJamber" (with the battle's options: autoplay, the
// report), its result "TwoJamberGameResult" and its song list "LevelSelectTwoJamber" (the
// free-play screen in the mode, with the song panel); the note-up battle "GameDownToUp" (free
// play's "Up" rows and the note-up story); the food mode: its table "GameFood" (the same
// options) and its result "GameResultFood"; the word-game templates "WordGame/<name>" that
// stages pop up over the battle; and in --dev runs the developer scene "PianoBench" of the
// piano-tone player.
// Call once at start-up, after RegisterGameScene.
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

struct GameSceneOptions;

void InstallVariantModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions);

}  // namespace game
