// ChartEventDriver: the battle's link to the chart event stream while the character and event
// subsystem is still a stand-in. Install puts a dispatcher (Zorb::EventHandler) in the scene
// whose music-trigger items go to the game controller's HandleEvent, gives the map a stage
// handler (DataEventHandler) filled from the event entries of the song's chart and from its
// events file ("Events/<song>"), and adds one dispatcher item per distinct event of the song.
// Each frame after the controller, while the music plays, the stage's events and the scene's
// time triggers are fired up to the music time (TriggerEvent walks a time-sorted cursor, so
// this costs only the events that are due).
//
// A song without an events file simply has no events; an events file that cannot be read is
// logged once (by the reader) and gives none. Main thread only.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DataEventHandler;
class GameController;
class MapData;
struct NoteEventData;

class ChartEventDriver : public engine::Component {
 public:
  /// After the controller's per-frame step.
  static constexpr int kUpdateOrder = -70;

  engine::Handle<GameController> controller;

  /// Sets the battle up for `map`'s events: the event entries of the song's chart
  /// `chartText` and the events read from `eventsText` (either empty: none of that kind);
  /// `where` names the source in log lines. Returns the driver (one per scene, made on first
  /// use).
  static ChartEventDriver& Install(GameController& controller, MapData& map, std::string_view chartText,
                                   std::string_view eventsText, std::string_view where);
  /// Install with the song's chart text and its events file from the installed assets.
  static ChartEventDriver& InstallForSong(GameController& controller, MapData& map, std::string_view songFile,
                                          std::string_view chartText);

  void Awake() override;
  void Update() override;

  /// Fires the stage's events and the scene's time triggers up to `musicTime`.
  static void FireUpTo(float musicTime);
};

}  // namespace game
