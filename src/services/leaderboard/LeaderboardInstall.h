// InstallLeaderboard: puts the leaderboards into the running game: the four boards into the
// registry (story, free play, note-up free play, bounce free play), the leaderboard scene
// in place of its placeholder, and the story-board button on mode select (a scene
// extension, so it joins whichever mode select builder is registered).
#pragma once

namespace engine {
class SceneManager;
}

namespace game {

void InstallLeaderboard(engine::SceneManager& scenes);

}  // namespace game
