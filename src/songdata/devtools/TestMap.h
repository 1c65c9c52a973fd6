// TestMap: the developers' scene starter for one map. Placed in a test scene next to a map
// object, it starts a free-play game of that map when it starts: the map (`mapData`, else the
// first active map of the scene) is moved under the test map's object, which survives the
// scene change, and the battle's song loading takes it from there instead of loading the
// song's own map. A map without an instrumental plays `testMapInst` when one is set.
// Main thread only.
#pragma once

#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "frame/core/SceneSingleton.h"

namespace game {

class MapData;

class TestMap final : public SceneSingleton<TestMap> {
 public:
  static constexpr std::string_view kTypeName = "TestMap";

  engine::Handle<MapData> mapData{};
  engine::AudioClipPtr testMapInst;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// The map a live test map holds, or null (none is created by asking).
  static MapData* HeldMap();

 private:
  static inline engine::Handle<TestMap> live_{};
};

}  // namespace game
