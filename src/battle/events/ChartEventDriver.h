// ChartEventDriver: the battle's link to the chart event stream. Install puts a dispatcher
// (Zorb::EventHandler) in the scene whose music-trigger items go to the game controller's
// HandleEvent, makes the map's stage handler (DataEventHandler, added when the map brings
// none) current, fills it from the map's own chart and events texts when it names them, else
// from the event entries of the song's chart and from its events file ("Events/<song>"), and
// appends the map's response items to the dispatcher. Only the map's items answer: an event
// that no item of the map matches does nothing.
// Each frame after the controller, while the music plays, the stage's events and the scene's
// time triggers are fired up to the music time (TriggerEvent walks a time-sorted cursor, so
// this costs only the events that are due).
//
// A character a "Change Character" event brings on (placed hidden, its art read when it first
// shows) has its sheet fetched on a picture worker kSheetLeadSeconds of music before the
// event, so the frame the event fires in only takes the decoded sheet; so has the sheet of a
// costume a time trigger of the stage changes a singer into (DoTrigger::AddPicturesItShows).
//
// A song without an events file simply has no events; an events file that cannot be read is
// logged once (by the reader) and gives none. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class DataEventHandler;
class GameController;
class MapData;
struct NoteEventData;

/// The name the lyric caption that Install adds under a map takes.
inline constexpr const char* kLyricCaptionObject = "LyricCaption";

class ChartEventDriver : public engine::Component {
 public:
  /// After the controller's per-frame step.
  static constexpr int kUpdateOrder = -70;

  /// Music seconds before a "Change Character" event that the character's sheet is fetched.
  static constexpr float kSheetLeadSeconds = 3;

  engine::Handle<GameController> controller;
  engine::Handle<MapData> map;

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
  /// Fetches the sheets of the characters the "Change Character" events up to `musicTime`
  /// bring on, each event once (the events are read from the current stage at the first call
  /// after Install).
  void FetchArtUpTo(float musicTime);

 private:
  struct Arrival {  // a "Change Character" event: when, and the character's name
    float time = 0;
    std::string name;
  };
  std::vector<Arrival> arrivals_;  // by time
  std::size_t nextArrival_ = 0;
  struct Shown {  // a picture a time trigger puts on show, and when
    float time = 0;
    std::string picture;
  };
  std::vector<Shown> shown_;  // by time
  std::size_t nextShown_ = 0;
  bool arrivalsRead_ = false;
};

}  // namespace game
