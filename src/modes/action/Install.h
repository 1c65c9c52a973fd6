// InstallActionModes: puts the action modes into the running game. So far the bouncing-ball
// road has no scene of its own; developer runs get the console command "road <songId>",
// which prints the road a song's chart makes. Call once at start-up, after the level state
// and the frame's services.
#pragma once

namespace engine {
class Engine;
}

namespace game {

void InstallActionModes(engine::Engine& engine);

}  // namespace game
