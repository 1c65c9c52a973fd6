// ShowAnimation: the show and hide tween of an interface panel. At creation it notes the
// panel's rest (local scale and anchored position) and puts it in its hidden state; each time
// the panel is enabled it tweens back to rest after `delayTime`; HideAnimation tweens it to
// the hidden state again. The kind of move is `showAnimType`:
//   ZOOM_IN / ZOOM_OUT   from maxZoom x / minZoom x the rest scale
//   MOVE_FROM_BOTTOM/TOP from rest y -/+ maxHeight;  MOVE_FROM_LEFT/RIGHT from rest x -/+ maxWidth
//   FADE                 the panel's picture from alpha 0 to 1
//   SHAKE                a rotation shake; no hidden state
// Disabling the panel kills its pending show and its tweens and applies the hidden state, so
// a late show never brings a hidden panel back. Without a RectTransform it does nothing.
// DefaultPosition reads (rest x, rest y, 0) and, written, moves the rest (the battle moves
// panels that way). The hidden-state rule is shared with the scene-object variant through
// ShowHiddenPose. Written calls: "HideAnimation". Main thread only.
#pragma once

#include <any>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

enum class ShowAnimType {
  ZOOM_IN = 0,
  ZOOM_OUT = 1,
  SHAKE = 2,
  MOVE_FROM_BOTTOM = 3,
  MOVE_FROM_TOP = 4,
  MOVE_FROM_LEFT = 5,
  MOVE_FROM_RIGHT = 6,
  FADE = 7,
};

/// The sizes a show animation starts from.
struct ShowAnimRange {
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
};

/// Scale and position of the hidden state for `type` (FADE and SHAKE keep the rest). The
/// scale's z stays the rest's.
struct ShowPose {
  engine::Vec3 scale;
  engine::Vec2 position;
};
ShowPose ShowHiddenPose(ShowAnimType type, const ShowAnimRange& range, engine::Vec3 restScale,
                        engine::Vec2 restPosition);

/// Rotation shake of a show: 10 degrees, 10 vibrations, randomness 45, fading out.
constexpr float kShowShakeDegrees = 10;
constexpr int kShowShakeVibrato = 10;
constexpr float kShowShakeRandomness = 45;

class ShowAnimation : public engine::Component {
 public:
  ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
  float timeAnim = 0.5f;
  float delayTime = 0;
  float maxZoom = 5;
  float minZoom = 0;
  float maxWidth = 3000;
  float maxHeight = 3000;
  engine::Vec3 restScale{1, 1, 1};
  engine::Vec2 restPosition{};
  engine::Handle<engine::ui::RectTransform> rectTransform;

  ShowAnimation() = default;
  /// For panels made outside a scene build, where the component wakes as it is added: its
  /// kind and delay are set before it takes its rest.
  explicit ShowAnimation(ShowAnimType type, float delay = 0) : showAnimType(type), delayTime(delay) {}

  engine::Vec3 DefaultPosition() const { return {restPosition.x, restPosition.y, 0}; }
  void DefaultPosition(engine::Vec3 position) { restPosition = {position.x, position.y}; }

  /// Tweens to the hidden state over `timeAnim` (FADE to alpha 0; SHAKE does nothing).
  void HideAnimation();
  /// Puts the panel in its hidden state at once.
  void ApplyHiddenState();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  ShowAnimRange Range() const { return {maxZoom, minZoom, maxWidth, maxHeight}; }
  void Show();
  void KillTweens();
};

}  // namespace game
