// AutoSetMainCamera: when it starts, shows its video player over the main camera's picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/video/VideoPlayerComponent.h"

namespace game {

class AutoSetMainCamera : public engine::Component {
 public:
  engine::Handle<engine::VideoPlayerComponent> videoPlayer;

  void Start() override;
};

}  // namespace game
