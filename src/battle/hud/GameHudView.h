// The battle HUD's layout on the game canvas (reference 640 x 1137.78), dressed in the
// generated interface art ("ui/kit", "ui/icons", "ui/ratings"):
//   top        the time bar (slider and time left) above the health bar; the pause button in
//              the top-right corner; the skip-tutorial button in the top-left one, with the
//              frame-rate counter above it (shown by the player's frame-rate option)
//   middle     the countdown ("3", "2", "1", "GO!": listCountDown is {GO!, 1, 2, 3}; the digits
//              are the count-in digits of "ui/ratings")
//   bottom     the information line on a dark plate; the skip button at the lower right
//   panels     pause, plain revive, automatic revive, game over, week clear and the result
//              card, each over a dimmed screen, closed
// Without the art (no renderer, files missing: logged once by the loaders) the same objects
// are built with plain shapes and texts. Buttons whose operation the HUD or the controller
// has are wired here; the revive offers are left to the lose flow (GameUI's btnReplay*).
// Main thread only.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

class GameController;
class GameUI;
class HealthBar;
namespace hud {
class HudArt;
}

/// Builds the HUD as a child "GameUI" of `canvas` (a stretched UI rectangle), every GameUI
/// field set; `healthBar` (optional) joins listStartGame after the time bar and the
/// information line. Returns the component; the caller sets the controller's `gameUI`.
/// `addGameUI` puts a mode's HUD component on the root (a plain GameUI when empty).
using AddGameUI = std::function<GameUI&(engine::GameObject&)>;
GameUI& BuildGameHud(engine::GameObject& canvas, GameController& controller, HealthBar* healthBar,
                     const AddGameUI& addGameUI = {});

/// The six panels of the HUD (GameHudPanels.cpp), built closed under `root`.
void BuildHudPanels(engine::GameObject& root, const hud::HudArt& art, GameUI& hud);

}  // namespace game
