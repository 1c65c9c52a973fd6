/*
 * Works out a UI rectangle from its anchors, pivot, anchored position and size delta, and provides
 * setters that solve for those fields when an edge or a size is wanted. rect() climbs through
 * parentRect() until it meets a root, whose rectangle is stored, then applies PlaceRect at each
 * level on the way back. Its result is not cached, so a parent's change shows at once and the cost
 * grows with depth.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

RectPlacement PlaceRect(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition,
                        Vec2 sizeDelta) {
  const Vec2 lo{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  const Vec2 hi{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  // For a parent from x -100 to 100, anchors 0 and 1, sizeDelta -20 and pivot 0.5, the width is
  // 180, the reference is 0 and rect.x is -90.
  const Vec2 size = (hi - lo) + sizeDelta;
  const Vec2 reference{Lerp(lo.x, hi.x, pivot.x), Lerp(lo.y, hi.y, pivot.y)};
  RectPlacement out;
  out.pivotPosition = reference + anchoredPosition;
  out.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  return out;
}

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 delta = v - offsetMin();
  sizeDelta_ -= delta;
  // The pivot has to follow part of the move to hold the opposite corner still. With pivot 0.5 and
  // a delta of 10 the size shrinks by 10 and the pivot moves 5.
  anchoredPosition_ += Vec2{delta.x * (1 - pivot_.x), delta.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 delta = v - offsetMax();
  sizeDelta_ += delta;
  anchoredPosition_ += Vec2{delta.x * pivot_.x, delta.y * pivot_.y};
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivot) {
  anchorMin_ = anchorMax_ = anchor;
  pivot_ = pivot;
  sizeDelta_ = size;
  anchoredPosition_ = position;
}

void RectTransform::Stretch(float inset) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {-2 * inset, -2 * inset};
  anchoredPosition_ = {};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const RectTransform* parent = parentRect();
  const Rect pr = parent ? parent->rect() : Rect{};
  const float parentSize = i == 0 ? pr.width : pr.height;
  // The anchors already supply this share of the parent: size 150 with anchors 0.25 to 0.75 in a
  // parent of 400 needs a sizeDelta of -50.
  const float anchorSpan = i == 0 ? (anchorMax_.x - anchorMin_.x) : (anchorMax_.y - anchorMin_.y);
  (i == 0 ? sizeDelta_.x : sizeDelta_.y) = size - anchorSpan * parentSize;
}

RectTransform* RectTransform::parentRect() const {
  if (isRoot_) return nullptr;
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::rect() const {
  if (isRoot_) return rootRect_;
  const RectTransform* parent = parentRect();
  const Rect pr = parent ? parent->rect() : Rect{};
  return PlaceRect(pr, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_).rect;
}

Affine ScreenTurnAbout(Vec2 pivot, float degrees) {
  const float r = degrees * kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  // y grows downwards on screen: a positive angle goes from +x towards -y.
  Affine t;
  t.a = cs;
  t.c = sn;
  t.b = -sn;
  t.d = cs;
  // This translation maps the pivot onto itself, which makes the turn go about it and not about
  // the screen's origin.
  t.tx = pivot.x - t.a * pivot.x - t.c * pivot.y;
  t.ty = pivot.y - t.b * pivot.x - t.d * pivot.y;
  return t;
}

Vec2 RectTransform::ScreenToUpright(Vec2 screen) const {
  if (!turned_) return screen;
  const Vec3 p = screenTurn_.inverse().apply({screen.x, screen.y, 0});
  return {p.x, p.y};
}

RectTransform& RectOf(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return go.AddComponent<RectTransform>();
}

}  // namespace engine::ui
