// RectTransform: the rectangle of a UI element, placed inside its parent's rectangle.
//
// Units are canvas units (the canvas scaler turns them into pixels); y grows UPWARDS inside a
// canvas, as screen layouts are written (a toast at anchored y -400 sits below the centre).
// The anchors are fractions of the parent rectangle (min and max corners); the pivot is a
// fraction of this rectangle. `anchoredPosition` is where the pivot sits relative to the
// anchor reference point (the anchors' box interpolated at the pivot); `sizeDelta` is how
// much larger than the anchors' box the rectangle is. `offsetMin` / `offsetMax` are the
// distances of the lower-left / upper-right corners from the anchor corners.
//
// The object's Transform localScale scales the element (and its children) about the pivot,
// and its z euler angle turns it (and its children) about the pivot, counter-clockwise on
// screen for positive degrees. Layout is done upright: screenRect() is the upright rectangle
// and screenTurn() the turn to apply to it when drawing and hit-testing. Masks clip to the
// upright rectangle. The Transform's position is not used by UI elements.
//
// rect() is computed on demand from the parents' rectangles; screenRect() and the screen
// mappings are the values of the UI system's last layout pass (run before input is routed
// and before drawing). Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

/// Where a rectangle lands inside `parent` (a rectangle relative to the parent's pivot).
struct RectPlacement {
  Vec2 pivotPosition;  // in the parent's local space
  Rect rect;           // relative to this pivot: x, y is the lower-left corner
};
RectPlacement PlaceRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                        Vec2 sizeDelta);

/// Maps an element's local space (canvas units, relative to its pivot, y up) to screen pixels
/// (origin top-left, y down).
struct ScreenMapping {
  Vec2 origin;              // the pivot, in pixels
  Vec2 scale{1, 1};         // pixels per local unit
  Vec2 ToScreen(Vec2 local) const { return {origin.x + local.x * scale.x, origin.y - local.y * scale.y}; }
  Vec2 ToLocal(Vec2 screen) const {
    return {scale.x != 0 ? (screen.x - origin.x) / scale.x : 0, scale.y != 0 ? (origin.y - screen.y) / scale.y : 0};
  }
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
  void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
  void SetPivot(Vec2 v) { pivot_ = v; }
  void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
  void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }

  Vec2 offsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
  Vec2 offsetMax() const {
    return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
  }
  /// Moves the lower-left / upper-right corner only (the other corner stays).
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  /// Anchors and pivot at one point of the parent, the given size, at `position`.
  void Place(Vec2 anchor, Vec2 size, Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f});
  /// Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);
  /// Sets the size along `axis`, whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  /// The rectangle relative to the pivot (x, y the lower-left corner), in local units.
  Rect rect() const;
  Vec2 size() const { const Rect r = rect(); return {r.width, r.height}; }

  // From the last layout pass ---------------------------------------------------------------
  /// The rectangle on screen in pixels (origin top-left, y down).
  const Rect& screenRect() const { return screenRect_; }
  const ScreenMapping& mapping() const { return mapping_; }
  /// The turns of this element and of its parents about their pivots, from the upright
  /// layout to the screen (pixels); identity when nothing on the way up is turned.
  const Affine& screenTurn() const { return screenTurn_; }
  bool turned() const { return turned_; }
  /// Screen pixels -> local units (relative to the pivot); undoes the turns first.
  Vec2 ScreenToLocal(Vec2 screen) const { return mapping_.ToLocal(ScreenToUpright(screen)); }
  /// A screen point in the upright layout (where it lands once the turns are undone).
  Vec2 ScreenToUpright(Vec2 screen) const;

  /// Used by the UI system's layout pass: a canvas root covering `pixels` at `scale` pixels
  /// a unit, or an element inside `parent` (the parent's local rectangle and mapping).
  void LayoutAsRoot(const Rect& pixels, float scale);
  void LayoutInside(const Rect& parent, const ScreenMapping& parentMapping, const Affine& parentTurn = {},
                    bool parentTurned = false);

  /// The RectTransform of the parent object, or null (a canvas root, or a plain object).
  RectTransform* parentRect() const;

 private:
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Rect rootRect_{};      // set on a canvas root: its whole rectangle (relative to its pivot)
  bool isRoot_ = false;
  Rect screenRect_{};
  ScreenMapping mapping_{};
  Affine screenTurn_{};
  bool turned_ = false;
};

/// The turn of `degrees` (counter-clockwise on screen) about `pivot`, in screen pixels (y down).
Affine ScreenTurnAbout(Vec2 pivot, float degrees);

/// The RectTransform of `go`, added when missing (every UI object has one).
RectTransform& RectOf(GameObject& go);

}  // namespace engine::ui
