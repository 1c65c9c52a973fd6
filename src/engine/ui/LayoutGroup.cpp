/*
 * Measures and places the children of layout groups, and sizes objects to their content.
 * PreferredSizeOf asks a group for its PreferredSize, and a row or column in turn measures its
 * children through PreferredSizeOf, so nested groups are measured down the tree. LayoutChildren
 * takes the same ArrangedChildren list, works out a size and a top-left inset for each child and
 * writes both through SetChild. No measurement is stored between calls, so a later pass sees
 * changed children without any invalidation.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

// Picks a component by axis index, so the row and column code can be written once in terms of
// "along" and "across".
float& At(Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float At(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }

}  // namespace

Vec2 PreferredSizeOf(GameObject& go) {
  // Nothing to say on an axis is 0, as for any element without content: a group that
  // controls its children's sizes must not read back the sizes it set.
  Vec2 out{0, 0};
  // An enabled group hides the object's graphics: a panel with a background image reports the size
  // of its children, not of the image.
  if (auto* g = go.GetComponent<LayoutGroup>(); g && g->enabled()) out = g->PreferredSize();
  else
    for (auto* graphic : go.GetComponents<Graphic>()) {
      const Vec2 p = graphic->preferredSize();
      out = {std::max(out.x, p.x), std::max(out.y, p.y)};
    }
  // The overrides come last so that they win over content. A negative preferred value means "not
  // set", and the minimum is applied even to an explicit preferred size: preferredWidth 50 with
  // minWidth 80 gives 80.
  if (auto* e = go.GetComponent<LayoutElement>(); e && e->enabled()) {
    if (e->preferredWidth >= 0) out.x = e->preferredWidth;
    if (e->preferredHeight >= 0) out.y = e->preferredHeight;
    out.x = std::max(out.x, e->minWidth);
    out.y = std::max(out.y, e->minHeight);
  }
  return out;
}

Vec2 FlexibleSizeOf(const GameObject& go) {
  if (auto* e = go.GetComponent<LayoutElement>(); e && e->enabled())
    return {std::max(0.0f, e->flexibleWidth), std::max(0.0f, e->flexibleHeight)};
  return {0, 0};
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
  std::vector<RectTransform*> out;
  for (GameObject* child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    // A disabled LayoutElement cannot take its object out of the layout.
    if (auto* e = child->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetChild(RectTransform& child, Vec2 inset, Vec2 size) {
  const Vec2 pivot = child.pivot();
  // Both anchors sit on the parent's top-left corner, so the anchors' box is empty and sizeDelta
  // is the full size.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  // Turns a top-left inset (y down) into the pivot's position (y up). Inset {10, 20}, size {100,
  // 40} and a centred pivot give {60, -40}.
  child.SetAnchoredPosition({inset.x + size.x * pivot.x, -(inset.y + size.y * (1 - pivot.y))});
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  const auto children = ArrangedChildren();
  const int a = axis_, b = 1 - axis_;
  Vec2 out{padding.left + padding.right, padding.top + padding.bottom};
  float along = 0, across = 0;
  const bool control[2] = {childControlWidth, childControlHeight};
  for (RectTransform* c : children) {
    // Sizes the group sets come from the children's preferred sizes; others are their own.
    const Vec2 own = c->size(), wanted = PreferredSizeOf(c->gameObject());
    const Vec2 p{control[0] ? wanted.x : own.x, control[1] ? wanted.y : own.y};
    along += At(p, a);
    across = std::max(across, At(p, b));
  }
  // Three children of 50 with spacing 10 need 150 + 20 = 170. The empty check matters because
  // size() is unsigned and size() - 1 would wrap round to a huge count.
  if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
  At(out, a) += along;
  At(out, b) += across;
  return out;
}

void HorizontalOrVerticalLayoutGroup::LayoutChildren(RectTransform& self) {
  const auto children = ArrangedChildren();
  if (children.empty()) return;
  const int a = axis_, b = 1 - axis_;
  const Rect r = self.rect();
  const Vec2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  const bool control[2] = {childControlWidth, childControlHeight};
  const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
  const Vec2 align = AnchorFractions(childAlignment);  // x: 0 left; y: 0 top

  std::vector<Vec2> sizes;
  float total = 0, flexTotal = 0;
  for (RectTransform* c : children) {
    const Vec2 s = control[a] || control[b] ? PreferredSizeOf(c->gameObject()) : c->size();
    Vec2 size = c->size();
    if (control[a]) At(size, a) = At(s, a);
    // Across the group a child fills the room or is capped to it; along the group its preferred
    // size is kept even if the row overflows.
    if (control[b]) At(size, b) = expand[b] ? At(inner, b) : std::min(At(s, b), At(inner, b));
    sizes.push_back(size);
    total += At(size, a);
    // Force-expand gives every child the same weight of 1 and so overrides the flexible sizes.
    flexTotal += expand[a] ? 1 : At(FlexibleSizeOf(c->gameObject()), a);
  }
  total += spacing * static_cast<float>(children.size() - 1);
  float spare = At(inner, a) - total;
  // With room 300, spacing 10 and children of 100 and 50, 140 is spare; equal weights make them
  // 170 and 120, which fills the room exactly. Children whose size is not controlled stay as they
  // are, and the spare room goes to alignment instead.
  if (spare > 0 && control[a] && flexTotal > 0) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      const float w = expand[a] ? 1 : At(FlexibleSizeOf(children[i]->gameObject()), a);
      At(sizes[i], a) += spare * w / flexTotal;
    }
    spare = 0;
  }
  // When the children overflow, spare is negative; clamping it keeps the first child at the
  // padding and lets the row run out at the far end.
  float cursor = (a == 0 ? padding.left : padding.top) + std::max(0.0f, spare) * At(align, a);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Vec2 size = sizes[i];
    Vec2 inset;
    At(inset, a) = cursor;
    At(inset, b) = (b == 0 ? padding.left : padding.top) + (At(inner, b) - At(size, b)) * At(align, b);
    SetChild(*children[i], inset, size);
    cursor += At(size, a) + spacing;
  }
}

int GridLayoutGroup::Columns(float innerWidth, int count) const {
  if (constraint == GridConstraint::FixedColumnCount) return std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedRowCount) {
    const int rows = std::max(1, constraintCount);
    // Rounds up so that no child is left over: 7 children in 3 rows need 3 columns.
    return std::max(1, (count + rows - 1) / rows);
  }
  const float step = cellSize.x + spacing.x;
  // The last column has no gap after it, hence the extra spacing: width 320 with cells of 100 and
  // spacing 10 gives 330 / 110 = 3 columns. A step of zero or less falls back to one column
  // instead of dividing by it.
  return std::max(1, step > 0 ? static_cast<int>(std::floor((innerWidth + spacing.x) / step)) : 1);
}

Vec2 GridLayoutGroup::PreferredSize() {
  const int n = static_cast<int>(ArrangedChildren().size());
  // With a flexible constraint the column count, and so the reported height, follows the width the
  // object has at this moment.
  const float width = RectOf(gameObject()).size().x - padding.left - padding.right;
  const int cols = Columns(width, n);
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  const int shownCols = std::min(cols, n);
  return {padding.left + padding.right + shownCols * cellSize.x + std::max(0, shownCols - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::LayoutChildren(RectTransform& self) {
  const auto children = ArrangedChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Rect r = self.rect();
  const Vec2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  const int cols = Columns(inner.x, n);
  const int rows = (n + cols - 1) / cols;
  const int usedCols = std::min(cols, n);
  const Vec2 block{usedCols * cellSize.x + (usedCols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const Vec2 align = AnchorFractions(childAlignment);
  // The block of cells is aligned as a whole, so a part-filled last row still starts at the
  // block's left edge. A block larger than the room starts at the padding.
  const Vec2 origin{padding.left + std::max(0.0f, inner.x - block.x) * align.x,
                    padding.top + std::max(0.0f, inner.y - block.y) * align.y};
  for (int i = 0; i < n; ++i) {
    const int col = i % cols, row = i / cols;
    SetChild(*children[static_cast<std::size_t>(i)],
             {origin.x + col * (cellSize.x + spacing.x), origin.y + row * (cellSize.y + spacing.y)}, cellSize);
  }
}

void ContentSizeFitter::FitSelf(RectTransform& self) {
  // Returning here avoids measuring the whole subtree when neither axis is fitted.
  if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
  const Vec2 p = PreferredSizeOf(gameObject());
  if (horizontalFit != FitMode::Unconstrained) self.SetSizeWithCurrentAnchors(Axis::Horizontal, p.x);
  if (verticalFit != FitMode::Unconstrained) self.SetSizeWithCurrentAnchors(Axis::Vertical, p.y);
}

}  // namespace engine::ui
