// Registers the first screens under their scene names ("Home", "ModeSelect2"), replacing the
// placeholders, and the home scene's hook for the level state. Main thread only.
#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

void RegisterFrameScreens(engine::SceneManager& scenes);

/// Called by the home scene's builder: makes sure the level state exists before the home
/// controller reads it (the song-data layer creates it here with its catalogues). Today: the
/// in-tree level state over the generated catalogue when none is alive.
void PrepareHomeLevelState(engine::Scene& scene);

}  // namespace game
