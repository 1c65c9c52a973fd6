// AllModLoaderComponent: a song map whose stage changes during play. It keeps a sliding window
// of `mapPoolSize` sub-maps loaded from "maps/<mapId>" (the current one and those after it),
// puts the current sub-map on stage by handing its characters and effects to the battle's map
// data, and switches to the next one when the music clock passes its time, behind a 0.1 s
// fade of the AlphaLoading overlay (game time: a pause holds the fade). Sub-maps built ahead
// wait off stage with their pictures' pixels let go, and fetch them back on the texture
// workers shortly before their switch.
//
// Switches go in list order, one per run, never backwards; the last entry stays until the song
// ends. An entry whose map could not be loaded is never put on stage: the current sub-map stays
// until a later loaded entry replaces it, and the entry is passed over with one warning. A
// switch whose next entry is still being loaded waits for that load. Each entry's pictures
// (those its map source names, MapPreload) decode on the texture workers while its template
// loads, and go up within the frames' upload budget before it is built, so the build finds
// them in rather than decoding every stage layer and sheet at once; the entries load one after
// the other, so at most the stage on show and one waiting stage hold their pixels at a time. When a sub-map lacks a
// player or opponent, the battle gets the song map's own one back (remembered before the
// first sub-map took over), never a character of a destroyed sub-map; the song map's own
// characters are shown only while the battle uses them, so a sub-map's cast never stands
// beside them.
//
// The battle is reached through `host` (set by tests) or else GameStatic's gameController
// (MultiMapHost.h); with neither, nothing is switched. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "songdata/maps/MapData.h"
#include "songdata/maps/MapDataConfig.h"

namespace game {

class MultiMapHost;

class AllModLoaderComponent : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.1f;
  /// A stage waiting for its turn holds no pixels of its own (LetHiddenArtGo); they are fetched
  /// back this long (music seconds) before its switch.
  static constexpr double kFetchAheadSeconds = 3.0;
  static constexpr const char* kProgressFormat = "Loading map {0} - progress {1}";

  std::vector<TimingMap> listMapId;
  int mapPoolSize = 5;
  bool isLoadMapDone = false;
  int currentMapIndex = 0;
  bool isSwitchingMap = false;
  /// Overrides the GameStatic lookup (tests); null: look it up.
  MultiMapHost* host = nullptr;

  /// Takes the list and pool size from a map file's loader; a list whose times fall somewhere
  /// is kept as written, with one warning.
  void Configure(const AllModLoader& def);

  /// The entry in use, or null when the list is empty.
  TimingMap* GetCurrentMap();
  /// The entry after it, or null.
  TimingMap* GetNextMap();
  /// Puts the current entry on stage; nothing without a battle or when the entry has no map.
  void SetCurrentMap();
  /// Loads the missing entries of the window; `showOverlay` shows progress and fades the
  /// overlay out at the end.
  engine::Routine LoadMapPool(bool showOverlay);
  /// Fades in, changes the stage, tops up the pool, fades out.
  engine::Routine SwitchToNextMap();

  /// Loads that are running (a switch waits for them).
  int loadsRunning() const { return loadsRunning_; }

  void Start() override;
  void Update() override;

 private:
  MultiMapHost* Battle() const;
  engine::GameObject* MapOf(int index) const;
  void RememberSongCharacters(const MapData& battleMap);
  /// The song map's own characters stand on stage only while the battle uses them.
  void ShowSongCharactersInUse(const MapData& battleMap) const;
  /// Starts decoding the pictures of map `mapId` on the texture workers; false when there are
  /// none to wait for (no renderer, a map its source does not know, or one without pictures).
  bool FetchPictures(const std::string& mapId);
  /// Takes in what the fetches have decoded; true once none is left on its way.
  bool PicturesIn();

  int loadsRunning_ = 0;
  int fetchedAhead_ = -1;       // the entry whose pixels were fetched ahead
  bool fetchingAhead_ = false;  // adopting them as they arrive
  int onStage_ = -1;           // the entry whose map is on stage, -1 for none
  std::vector<bool> failed_;   // entries whose map could not be loaded
  bool rememberedSongCharacters_ = false;
  MapData::CharacterHandle songMyPlayer_, songOpPlayer_;
};

}  // namespace game
