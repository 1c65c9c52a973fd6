// The result scene's panels besides the result itself, each a dim over the screen with a kit
// card, built closed: the week-clear panel, the game-over panel (a GameOverController with the
// player's sad portrait, Next, Replay and Home, and its own animator that takes "Confirm"),
// and the three boost offers before the replay of a lost song. Main thread only.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class GameResultSceneController;

namespace hud {
class HudArt;
}

namespace result {

/// The panel's animator: "Confirm" (a trigger) moves it from "Shown" to "Confirmed".
inline constexpr const char* kConfirmedState = "Confirmed";

engine::GameObject& BuildWeekClearPanel(engine::GameObject& canvas, const hud::HudArt& art,
                                        GameResultSceneController& controller);
engine::GameObject& BuildGameOverPanel(engine::GameObject& canvas, const hud::HudArt& art,
                                       GameResultSceneController& controller);
/// Fills the controller's three offer popups.
void BuildBoostOffers(engine::GameObject& canvas, const hud::HudArt& art, GameResultSceneController& controller);

}  // namespace result
}  // namespace game
