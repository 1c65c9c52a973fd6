// MusicOwner: what the music controller asks of the battle that owns it (the game
// controller). Main thread only.
#pragma once

#include <string>

#include "battle/music/MusicPlayer.h"

namespace game {

class MapData;

class MusicOwner {
 public:
  virtual ~MusicOwner() = default;
  /// Starts the battle (mode 1: the song audio is ready).
  virtual void startGame(int mode) = 0;
  /// Jumps the battle to a music time (the song's own start time).
  virtual void SkipTime(float musicTime) = 0;
  /// The loaded map, or null.
  virtual const MapData* GetMapData() const = 0;
  /// The song clips the map brings (both null when it brings none).
  virtual MapClips GetMapClips() const = 0;
  /// The song's audio cannot be played (`why` names the file): the battle cannot start.
  virtual void OnSongAudioLoadFailed(const std::string& /*why*/) {}
};

}  // namespace game
