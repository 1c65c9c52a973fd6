// The locks of mode select: a locker on each tile of a mode that opens with story progress
// ("Mode TwoPlayers", "Mode Bounce", "Mode Shooting", "Mode NoteUp", "Mode Challenge",
// "Mode CharacterTest"), with its marker (the tile's badge in its locked look and a padlock in
// the corner, hidden until the locker finds the mode locked) and the screen's warning panel.
// Main thread only.
#pragma once

namespace engine {
class Scene;
}

namespace game {

namespace screens {
class ScreenArt;
}

/// Puts the lockers on a mode-select scene being built; a missing tile is logged and skipped.
/// Uses the scene's warning panel, or adds one.
void AddModeLockers(engine::Scene& scene, const screens::ScreenArt& art);

}  // namespace game
