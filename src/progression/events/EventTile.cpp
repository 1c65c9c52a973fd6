/*
 * Adds a tile for the live event to a mode-select scene that is already built, taking the event's
 * id from the level state at that moment. Missing event data means a silent return; a missing grid
 * or an empty id is logged as an error.
 */
#include "progression/events/EventTile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/views/LevelController.h"

namespace game {

void AddEventTile(engine::Scene& scene, ModeSelectController& controller, const screens::ScreenArt& art) {
  const LevelController* level = LevelController::ins.get();
  if (!level || !level->eventSongData || !level->eventSongData->eventData) return;
  const std::string eventId = level->eventSongData->eventData->eventId;
  engine::GameObject* grid = scene.Find("Modes");
  if (!grid || eventId.empty()) {
    engine::Log().error("Event: \"{}\" has no mode grid; no event tile", scene.name());
    return;
  }
  // After the other modes, so they keep their order; the grid makes room for the extra row.
  engine::ui::Button& tile = MakeModeTile(*grid, art, "Event", "Event", "mode_event", "button_sky");
  // The click goes through a handle, so it does nothing once the controller is gone; the id
  // travels as a copy.
  const engine::Handle<ModeSelectController> c(&controller);
  tile.onClick.AddListener([c, eventId] {
    if (ModeSelectController* m = c.get()) m->OnClickEvent(eventId);
  });
}

}  // namespace game
