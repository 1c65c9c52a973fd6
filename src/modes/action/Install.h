// InstallActionModes: puts the action modes into the running game. The bouncing-ball mode:
// its game scene "GlimberGame" (with the battle's options: the ball's autoplayer, the
// report) and its song list "LevelSelectGlimber" (the free-play screen in its mode); the
// character tests' games "GameCharTestSimulator" and "GameCharTestSimulatorV2", the second
// one's song list "LevelSelectCharTestSimulatorV2" and the tested characters' templates
// "chars_test_sim/<id>" (modes/action/chartest); the shooting game "ShottingGame" and its song
// list "LevelSelectShottingGame" (modes/action/shooting). Developer runs also
// get the console command "road <songId>", which prints the road a song's chart makes, the
// scene "BallBench", where the ball plays a song's road with a stand-in controller, and the
// scene "GlimberShelf", the mode's song shelf. Call once at start-up, after the level state,
// the frame's services and the free-play screen.
#pragma once

namespace engine {
class Engine;
}

namespace game {

struct GameSceneOptions;

void InstallActionModes(engine::Engine& engine, const GameSceneOptions& battleOptions);

}  // namespace game
