// The lose flow's pieces in a game scene: the pre-game-over screen, and the logic of the
// HUD's lose panels (the two revive panels with their countdown, and the game-over panel)
// wired to the panels' buttons. Main thread only.
#pragma once

namespace game {

class GameController;
class GameUI;

/// Adds the pre-game-over screen to the controller's scene and, when the scene has a HUD,
/// gives its panels their flow: ReplayGame on both revive panels (free revive, revive after
/// an ad, give up), a TimeCountDown on the automatic panel's seconds label, and
/// GameOverController on the game-over panel with its Next button and pictures. Panels or
/// buttons the HUD lacks are passed over.
void BuildLoseFlow(GameController& controller, GameUI* hud);

}  // namespace game
