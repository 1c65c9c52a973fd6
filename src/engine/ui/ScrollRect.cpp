/*
 * Scrolls by changing the content's anchored position and measures everything in the viewport's
 * space. Drag and wheel events move the content at once, while Step does the work over time:
 * springing back, gliding, sampling the drag's speed and raising onValueChanged. CalculateOffset
 * is the shared edge test, telling how far a planned move must be corrected. Moves made between
 * frames are reported by the next Step, which compares with the position it stored last.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {

float& At(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float At(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }

// Resistance past an edge: the result grows ever more slowly with the pull and stays below
// viewSize, with the sign of `over`. For a pull of 100 in a view of 200, 1 - 1/1.275 is about
// 0.216, giving about 43.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.f : 1.f);
}

}  // namespace

// `velocity` is both input and output, so the caller must keep it between steps for the motion to
// stay smooth. The polynomial in `e` approximates exp(-x), which keeps long frames stable.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0) return current;
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step went past the target. Going from 0 to 10, an `out` of 10.2 is set back to
  // 10 and the speed dropped, so the spring doesn't swing around the edge.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

RectTransform& ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return *v;
  return RectOf(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = view().rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

// The content's rectangle in the viewport's space (the content is the viewport's child),
// grown to the viewport's size about the content's pivot when smaller.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  if (!c) return ViewBounds();
  const RectPlacement p = PlaceRect(view().rect(), c->anchorMin(), c->anchorMax(), c->pivot(), c->anchoredPosition(),
                                    c->sizeDelta());
  // The placed rectangle is relative to the pivot, so adding the pivot's position brings it into
  // the viewport's space.
  Bounds b{{p.pivotPosition.x + p.rect.x, p.pivotPosition.y + p.rect.y},
           {p.pivotPosition.x + p.rect.x + p.rect.width, p.pivotPosition.y + p.rect.y + p.rect.height}};
  const Bounds v = ViewBounds();
  for (int a = 0; a < 2; ++a) {
    // Content of 100 in a view of 300 with pivot 1 has an excess of 200: min drops by 200 and max
    // stays. Short content thus rests against the side its pivot names instead of counting as out
    // of bounds.
    const float excess = At(v.size(), a) - At(b.size(), a);
    if (excess > 0) {
      const float pivot = At(c->pivot(), a);
      At(b.min, a) -= excess * pivot;
      At(b.max, a) += excess * (1 - pivot);
    }
  }
  return b;
}

// The correction to add to a move of `delta` so that the content still covers the viewport. With a
// view of 0..100 and content at -50..150, a delta of 70 gives 20..220, so the offset is -20. An
// axis that is switched off gets 0, and the 0.001 tolerance keeps rounding noise from counting as
// an overshoot.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds v = ViewBounds();
  Bounds c = ContentBounds();
  c.min += delta;
  c.max += delta;
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float minOffset = At(v.min, a) - At(c.min, a);
    const float maxOffset = At(v.max, a) - At(c.max, a);
    if (minOffset < -0.001f) At(offset, a) = minOffset;
    else if (maxOffset > 0.001f) At(offset, a) = maxOffset;
  }
  return offset;
}

float ScrollRect::Normalized(int a) const {
  const Bounds v = ViewBounds(), c = ContentBounds();
  const float hidden = At(c.size(), a) - At(v.size(), a);
  // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
  if (hidden <= 0.001f) return At(v.min, a) > At(c.min, a) ? 1.f : 0.f;
  return (At(v.min, a) - At(c.min, a)) / hidden;
}

// The inverse of Normalized. The needed shift of the lower edge is added to the anchored position,
// since both move by the same amount whatever the anchors are. The value isn't clamped, the axis
// switches aren't consulted, and the speed is cleared on both axes.
void ScrollRect::SetNormalized(int a, float value) {
  RectTransform* c = content.get();
  if (!c) return;
  const Bounds v = ViewBounds(), b = ContentBounds();
  const float hidden = At(b.size(), a) - At(v.size(), a);
  const float wantMin = At(v.min, a) - value * hidden;
  Vec2 pos = c->anchoredPosition();
  At(pos, a) += wantMin - At(b.min, a);
  c->SetAnchoredPosition(pos);
  velocity_ = {};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalized(0, p.x);
  SetNormalized(1, p.y);
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (horizontal) now.x = p.x;
  if (vertical) now.y = p.y;
  c->SetAnchoredPosition(now);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content.get()) return;
  // While this is set, Step neither springs nor glides, so it doesn't pull against the pointer.
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = view().ScreenToLocal(e.pressPosition);  // the content follows the finger from where it went down
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!dragging_ || !c) return;
  const Vec2 local = view().ScreenToLocal(e.position);
  // Computed from the start of the drag rather than added up per event, so the resistance applied
  // below doesn't build up from one event to the next.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  const Vec2 offset = CalculateOffset(pos - c->anchoredPosition());
  // First puts the content at the edge, then Elastic gives back a reduced part of the pull. A pull
  // 20 past the edge in a view of 200 shows as about 10.4.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    const Bounds v = ViewBounds();
    for (int a = 0; a < 2; ++a)
      if (At(offset, a) != 0) At(pos, a) -= RubberDelta(At(offset, a), At(v.size(), a));
  }
  SetContentPosition(pos);
}

// The speed sampled by Step is kept, so with inertia the glide starts from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 delta = e.scrollDelta;
  delta.y = -delta.y;  // the wheel away from the player shows what is above
  if (vertical && !horizontal) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal && !vertical) {
    // delta.y was negated above, so this restores the wheel's own sign: a step of +1 moves the
    // content right and shows what is to its left.
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = -delta.y;
    delta.y = 0;
  }
  Vec2 pos = c->anchoredPosition() + delta * scrollSensitivity;
  // The wheel stops at the edge for Elastic as well; only a drag can stretch past it.
  if (movementType != MovementType::Unrestricted) pos += CalculateOffset(pos - c->anchoredPosition());
  velocity_ = {};
  SetContentPosition(pos);
}

void ScrollRect::Step(float dt) {
  RectTransform* c = content.get();
  if (!c || dt <= 0) return;
  const Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        float speed = At(velocity_, a);
        // The target is the edge itself, the present position plus the correction. Inertia triples
        // the smoothing time, so content that glides past the edge turns back more gently.
        At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), speed, inertia ? elasticity * 3 : elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135 a speed
        // of 1000 becomes 135 after one second, whether in one step or many.
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(pos, a) += At(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
  }
  // Must come before NotifyIfMoved, which overwrites prevPosition_. The blend takes about a sixth
  // of the new speed at 60 frames a second, so one jerky frame counts little and holding still
  // lets the speed fade.
  if (dragging_ && inertia && hasPrev_) {
    const Vec2 v = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Lerp(velocity_, v, std::min(1.0f, dt * 10));
  }
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  const Vec2 now = content.get() ? content->anchoredPosition() : Vec2{};
  // The first call only records the position. `now` was read before the handlers run, so if one of
  // them moves the content, the next Step reports that move too.
  if (hasPrev_ && now != prevPosition_) onValueChanged.Invoke(normalizedPosition());
  prevPosition_ = now;
  hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
  const float dt = Engine::Exists() ? static_cast<float>(Engine::Get().time().unscaledDeltaTime) : 0;
  Step(dt);
}

}  // namespace engine::ui
