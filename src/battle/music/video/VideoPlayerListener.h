// VideoPlayerListener: turns a video player's start and end into the scene's events: each
// start or resume raises OnVideoStart, reaching the end raises OnVideoStop.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/video/VideoPlayerComponent.h"

namespace game {

class VideoPlayerListener : public engine::Component {
 public:
  engine::Handle<engine::VideoPlayerComponent> videoPlayer;
  engine::Event<> OnVideoStart;
  engine::Event<> OnVideoStop;

  void Start() override;

 private:
  engine::Connection started_, ended_;
};

}  // namespace game
