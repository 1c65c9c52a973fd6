// MultiMapHost: what the stage-switching loader (MultiMapLoader.h) needs from the battle: the
// song time, the battle's map data and stage parent, and its beat list. The battle's game
// controller implements it; the loader finds it through GameStatic's gameController.
#pragma once

namespace engine {
class GameObject;
}

namespace game {

class MapData;

class MultiMapHost {
 public:
  virtual ~MultiMapHost() = default;
  /// Seconds into the song by the music clock.
  virtual double MultiMapSongTime() const = 0;
  /// The battle's map data (the song map's), or null.
  virtual MapData* MultiMapData() = 0;
  /// The object the stage hangs under, or null.
  virtual engine::GameObject* MultiMapBackground() = 0;
  /// The map's characters and ticks leave / join the beat list.
  virtual void MultiMapRemoveTick(MapData& map) = 0;
  virtual void MultiMapAddTick(MapData& map) = 0;

  /// The global state's game controller as a host; null when there is none or it is not one.
  static MultiMapHost* FromGameStatic();
};

}  // namespace game
