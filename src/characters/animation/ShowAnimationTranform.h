// ShowAnimationTranform: the show tween of a scene object (local coordinates, no delay, no
// fade). At creation it notes the rest (local scale and local x, y) and puts the object in
// its hidden state (ShowHiddenPose: zoomed, or moved off by maxWidth / maxHeight); each time
// the object is enabled it tweens back to rest over `timeAnim` (SHAKE shakes its rotation).
// Disabling it stops its tweens and puts it back in the hidden state, so every show plays.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/views/characters/ShowAnimation.h"

namespace game {

/// ShowAnimType without FADE.
enum class ShowTransformAnimType {
  ZOOM_IN = 0,
  ZOOM_OUT = 1,
  SHAKE = 2,
  MOVE_FROM_BOTTOM = 3,
  MOVE_FROM_TOP = 4,
  MOVE_FROM_LEFT = 5,
  MOVE_FROM_RIGHT = 6,
};

class ShowAnimationTranform : public engine::Component {
 public:
  ShowTransformAnimType showAnimType = ShowTransformAnimType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  engine::Vec3 restScale{1, 1, 1};
  engine::Vec2 restPosition{};

  ShowAnimationTranform() = default;
  explicit ShowAnimationTranform(ShowTransformAnimType type) : showAnimType(type) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyHiddenState();
};

}  // namespace game
