// VideoPlayerComponent: a VideoPlayer living on a scene object. It ticks the player each
// Update (real time: game time scale does not slow a video), starts it when the component
// starts and `player.playOnAwake` is set, stops it when disabled, and shows it:
//   SpriteRenderer  on the object's SpriteRenderer (added when missing), the frame as a
//                   sprite of `pixelsPerUnit`, so it moves, scales and sorts like any sprite
//   CameraOverlay   over the whole camera picture (RenderSystem overlay `overlayOrder`,
//                   below the UI by default), fitted inside the output keeping its aspect
//   TextureOnly     nothing drawn; others draw player.texture() (a UI raw image)
//
// Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/RenderSystem.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

enum class VideoRenderMode { TextureOnly, SpriteRenderer, CameraOverlay };

class VideoPlayerComponent : public Component {
 public:
  VideoPlayer player;
  VideoRenderMode renderMode = VideoRenderMode::CameraOverlay;
  int overlayOrder = RenderSystem::kUiOrder - 10;
  /// Overlay opacity, 0..1.
  float overlayAlpha = 1;
  float pixelsPerUnit = 100;

  /// Changes how the video is shown, at once (setting `renderMode` before Start does too;
  /// `overlayOrder` is read when the component is enabled).
  void SetRenderMode(VideoRenderMode mode);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ShowOnSprite();
  void DrawOverlay(RenderDevice& device) const;
  Connection overlay_;
  Connection textureChanged_;
};

}  // namespace engine
