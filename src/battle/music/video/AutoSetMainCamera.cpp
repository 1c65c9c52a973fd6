/*
 * Switches the video to camera overlay once at start, if both player and main camera exist.
 */
#include "battle/music/video/AutoSetMainCamera.h"

#include "engine/render/Camera.h"

namespace game {

void AutoSetMainCamera::Start() {
  engine::VideoPlayerComponent* v = videoPlayer.get();
  if (v && engine::Camera::main()) v->SetRenderMode(engine::VideoRenderMode::CameraOverlay);
}

}  // namespace game
