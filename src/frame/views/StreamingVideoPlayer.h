// The streaming video player of a map, as the battle's animation sequences use it: preload an
// address, play, pause, its length, and three flags. Over the engine's video playback (a
// local file, or an online address downloaded to the cache first). The battle's music player
// takes it over as a subclass with the lane battle.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/video/VideoPlayerComponent.h"

namespace game {

class YoutubeVideoPlayer : public engine::VideoPlayerComponent {
 public:
  /// Starts preparing `address` (a local path or an http(s) address).
  virtual void Preload(const std::string& address);
  virtual void Play();
  virtual void Pause();
  /// Seconds; 0 until prepared.
  virtual float GetLength() const;

  void Awake() override;

  bool isYoutubeReadyToStart = false;
  bool isVideoPlayerSeekComplete = true;
  bool isYoutubeLoadError = false;

 private:
  engine::Connection prepared_, seekDone_, error_;
};

}  // namespace game
