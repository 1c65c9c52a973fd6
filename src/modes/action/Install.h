// InstallActionModes: puts the action modes into the running game. So far the bouncing-ball
// mode has no scene of its own; developer runs get the console command "road <songId>",
// which prints the road a song's chart makes, and the scene "BallBench", where the ball
// plays a song's road. Call once at start-up, after the level state
// and the frame's services.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void InstallActionModes(engine::Engine& engine);

}  // namespace game
