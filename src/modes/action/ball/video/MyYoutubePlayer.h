// The bouncing-ball scene's online-video pieces. The scene places no video today; these are
// the two operations a scene's video would use.
//
// Glimber::MyYoutubePlayer: the online video package's player with a load for one address on
// behalf of a controller (LoadYoutubeVideo) and a start from a given second (Play). A load
// that fails raises OnYoutubeLoadedError and nothing plays.
// Glimber::YoutubeController: the music controller a video-backed scene would hold; it adds
// nothing to the base. Main thread only.
#pragma once

#include <string>

#include "battle/music/MusicController.h"
#include "battle/music/video/YoutubePlayer.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace game::Glimber {

class MyYoutubePlayer;

class YoutubeController : public MusicController {
 public:
  engine::Handle<MyYoutubePlayer> player;
  std::string text;
};

class MyYoutubePlayer : public YoutubePlayer {
 public:
  bool autoPlayAfterLoaded = false;
  engine::Handle<YoutubeController> controller;
  engine::Event<> OnYoutubeLoadedError;

  void Awake() override;
  /// Remembers `owner` and starts loading `url`.
  void LoadYoutubeVideo(YoutubeController* owner, const std::string& url);
  /// Seeks to `start` when it is above 0, then plays; nothing after a failed load.
  void Play(float start);

 private:
  engine::Connection error_;
};

}  // namespace game::Glimber
