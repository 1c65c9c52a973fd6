// What progression adds to mode select ("ModeSelect2", an extension of the menus' screen):
// the achievement screen (ModeSelectController::achievement, so opening a sub-screen closes
// it) and the trophy button that opens it, in the header beside Settings; the live event's
// tile (EventTile.h); the mode lockers (ModeSelectLocks.h); the login bonus (LoginBonusView.h:
// its calendar button beside Home, its popup and controller). Other progression parts of mode
// select go here too. Main thread only.
#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace game {

/// Adds the parts to a mode-select scene just built; a scene that is not one is logged and
/// left alone.
void DressProgressionModeSelect(engine::Scene& scene);

/// DressProgressionModeSelect as an extension of "ModeSelect2".
void RegisterProgressionModeSelect(engine::SceneManager& scenes);

}  // namespace game
