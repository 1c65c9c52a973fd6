// A 2D box on a game object: `offset` and `size` in the object's local units, turned and
// scaled with it. The component's enabled flag (and its object's activity) says whether the
// box takes part in queries, touches and contacts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D : public Component {
 public:
  Vec2 offset{};
  Vec2 size{1, 1};
  /// Triggers report overlaps (OnTriggerEnter2D / Exit2D); other boxes report contacts with
  /// moving bodies (OnCollisionEnter2D / Exit2D).
  bool isTrigger = false;
  /// Draw order for "top-most" queries when no draw-order provider is installed: higher
  /// layer, then higher order, is on top (as sprites are drawn).
  int sortingLayer = 0;
  int sortingOrder = 0;

  /// World axis-aligned bounds (of the turned box).
  Rect bounds() const;
  /// World centre of the box.
  Vec2 worldCenter() const;
  /// True when the world point lies inside the (turned) box, edges included. A box scaled to
  /// nothing contains no point.
  bool OverlapPoint(Vec2 world) const;
};

/// Strict overlap of two rectangles (touching edges do not overlap).
constexpr bool RectsOverlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// True when `p` lies strictly inside `r`.
constexpr bool StrictlyInside(const Rect& r, Vec2 p) {
  return p.x > r.x && p.x < r.x + r.width && p.y > r.y && p.y < r.y + r.height;
}

}  // namespace engine
