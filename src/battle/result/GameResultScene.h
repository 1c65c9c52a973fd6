// The "GameResult" scene, dressed in the menus' art kit: its controller, the outcome word on
// a title plate, the opponent's and the player's portraits, the result text on the menu frame,
// one centred row of navigation buttons (the unlock buttons with their ad counters), and the
// week-clear, game-over and boost-offer panels, built closed. Main thread only.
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
