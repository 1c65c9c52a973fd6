// ScrollRect: a scroll view. Its content (a child of the viewport) moves when dragged or
// scrolled with the mouse wheel, horizontally and/or vertically. Movement types: Unrestricted,
// Elastic (pulled past an edge it springs back over about `elasticity` seconds) and Clamped
// (never past an edge). With inertia the content keeps gliding after a drag, slowing by
// decelerationRate each second. Normalised positions run 0..1: horizontal 0 left, vertical
// 0 bottom and 1 top. onValueChanged runs with the normalised position whenever the content
// moved in a frame. Steps run in LateUpdate on unscaled time. Main thread only.
#pragma once

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Unity-style critically damped spring step (the same curve game code expects).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler,
                   public IScrollHandler {
 public:
  Handle<RectTransform> content;
  /// The visible area; the ScrollRect's own rectangle when unset.
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  /// Canvas units moved per wheel step.
  float scrollSensitivity = 60;
  UiEvent<Vec2> onValueChanged;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const { return Normalized(0); }
  float verticalNormalizedPosition() const { return Normalized(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;

  /// One step of `dt` seconds (LateUpdate calls it with the unscaled frame time).
  void Step(float dt);

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform& view() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  float Normalized(int axis) const;
  void SetNormalized(int axis, float v);
  void SetContentPosition(Vec2 p);
  void NotifyIfMoved();

  Vec2 velocity_{};
  Vec2 pointerStart_{}, contentStart_{}, prevPosition_{};
  bool dragging_ = false;
  bool hasPrev_ = false;
};

}  // namespace engine::ui
