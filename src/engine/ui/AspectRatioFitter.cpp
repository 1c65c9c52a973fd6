/*
 * Works out a size of the wanted ratio from the parent's current size, then writes it to the
 * element as anchors plus a size delta.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 AspectFittedSize(Vec2 parent, float aspect, AspectMode mode) {
  if (aspect <= 0 || parent.x <= 0 || parent.y <= 0) return parent;
  const bool parentWider = parent.x / parent.y > aspect;
  if (mode == AspectMode::ColumnInParent) return parentWider ? Vec2{parent.y * aspect, parent.y} : parent;
  // Fitting is bound by the parent's shorter side for this ratio; covering by the other one.
  const bool byHeight = mode == AspectMode::FitInParent ? parentWider : !parentWider;
  // A 1600 x 900 parent with aspect 1 is wider (1.78 > 1), so fitting gives 900 x 900 and covering
  // 1600 x 1600.
  return byHeight ? Vec2{parent.y * aspect, parent.y} : Vec2{parent.x, parent.x / aspect};
}

void AspectRatioFitter::FitSelf(RectTransform& self) {
  if (aspectRatio <= 0) return;
  const RectTransform* parent = self.parentRect();
  if (!parent) return;
  const Vec2 parentSize = parent->size();
  const Vec2 size = AspectFittedSize(parentSize, aspectRatio, aspectMode);
  self.SetAnchors({0, 0}, {1, 1});
  self.SetAnchoredPosition({0, 0});
  // The corner anchors already span the parent, so only the difference is stored.
  self.SetSizeDelta(size - parentSize);
}

}  // namespace engine::ui
