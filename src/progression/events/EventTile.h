// The "Event" tile of mode select: a tile at the end of the mode grid that opens the live
// event's scene (ModeSelectController::OnClickEvent with the event id). Only while the level
// state holds a live event; without one there is no tile. Main thread only.
#pragma once

namespace engine {
class Scene;
}

namespace game {

class ModeSelectController;
namespace screens {
class ScreenArt;
}

/// Adds the tile to the mode grid ("Modes") of a mode-select scene just built.
void AddEventTile(engine::Scene& scene, ModeSelectController& controller, const screens::ScreenArt& art);

}  // namespace game
