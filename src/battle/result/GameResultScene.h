// The "GameResult" scene: its controller, the result panel with the outcome word, the result
// text and the navigation buttons, and the ad counters of the unlock buttons. Main thread only.
#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

/// Builds the screen into `scene`.
void BuildGameResultScene(engine::Scene& scene);
/// Registers the screen as "GameResult" (replacing a placeholder).
void RegisterGameResultScene(engine::SceneManager& scenes);

}  // namespace game
