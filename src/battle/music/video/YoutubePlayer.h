// YoutubePlayer: the game's online video package. It plays an address on the engine's video
// player of its object (`videoPlayer`, found there when not set) and turns the player's
// events into two: ready-to-start (the file is open and its first frame decoded) and
// load-error (raised once per preload, with a line in the log naming the address without
// its query).
//
// Addresses: an https (or http) address is downloaded into the video cache first (the
// engine's downloader, with the HTTP client's limits and time-outs); an absolute path is a
// local file; a relative path is a resource under the installed assets ("Video/intro.mp4").
// Anything else (another scheme, an empty address, a path climbing out with "..") is refused
// with the load error.
//
// A new Preload drops the video before it: its late events never reach the listeners.
// Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/video/VideoPlayerComponent.h"

namespace game {

/// The package's event set.
struct YoutubeEvents {
  engine::Event<> onReadyToStart;
  engine::Event<const std::string&> onLoadError;
};

class YoutubePlayer : public engine::Component {
 public:
  std::string youtubeUrl;
  engine::Handle<engine::VideoPlayerComponent> videoPlayer;
  YoutubeEvents events;

  /// The address as it may be logged: no query or fragment.
  static std::string Loggable(const std::string& address);
  /// Where `address` plays from (see the top of this file); empty when it is refused.
  static std::string Resolve(const std::string& address);

  /// Starts loading `youtubeUrl` (paused at its first frame once ready).
  void Preload();
  void Play();
  void Pause();
  /// Seconds into the video, clamped to [0, length] by the engine's player.
  void Seek(double seconds);
  /// Skips to `fraction` (0..1) of the video's length.
  void SkipTo(float fraction);
  /// Seconds; 0 until ready.
  double Length() const;
  bool isLoadError() const { return loadError_; }

  /// The engine player (null when the object has no VideoPlayerComponent).
  engine::VideoPlayer* player() const;

  /// Finds (or adds) the engine player and listens to it; once. Awake does it too.
  void Attach();
  void Awake() override;

 private:
  void RaiseError(const std::string& why);
  engine::Connection prepared_, error_;
  bool loadError_ = false;
  bool attached_ = false;
};

}  // namespace game
