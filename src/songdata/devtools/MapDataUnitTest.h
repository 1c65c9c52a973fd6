// MapDataUnitTest: the developers' check of the maps' audio clips. When it starts it logs
// "TestAllMusicFileInMapData" and, for every map of listMap, reports as an error a map without
// an instrumental clip, and an instrumental or voice clip whose name does not belong to the map
// (the name rule of MapClipNameMatches, on the clip's file name). It only logs. Main thread only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class MapData;

class MapDataUnitTest final : public engine::Component {
 public:
  std::vector<engine::Handle<MapData>> listMap;

  void Start() override;
  /// Runs the check; returns how many problems it logged.
  int TestAllMusicFileInMapData() const;
};

}  // namespace game
