// Layout groups place the active children of their object (those with a RectTransform and
// no LayoutElement.ignoreLayout) in the layout pass:
//  - VerticalLayoutGroup / HorizontalLayoutGroup: one after another from the top / left,
//    `spacing` apart, inside `padding`. With childControlWidth/Height the group sets the
//    children's sizes (preferred sizes; childForceExpand shares out the spare room, or
//    flexible sizes do); without, children keep their sizes. childAlignment places the
//    children (and the row when it is shorter than the room).
//  - GridLayoutGroup: cells of cellSize in rows from the top-left, a fixed number of columns
//    or rows, or as many columns as fit.
// ContentSizeFitter sets its own object's size to the preferred size (of its layout group,
// text or image). LayoutElement overrides what a child reports. Preferred sizes are canvas
// units. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

/// What `go` reports to a layout: its LayoutElement, else its layout group, else the largest
/// preferred size of its graphics, else 0 (per axis).
Vec2 PreferredSizeOf(GameObject& go);
Vec2 FlexibleSizeOf(const GameObject& go);

class LayoutGroup : public Component, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  /// The size this group would like for its children (padding included).
  virtual Vec2 PreferredSize() = 0;

 protected:
  std::vector<RectTransform*> ArrangedChildren() const;
  /// Places `child` with its top-left corner `inset` from the group's top-left (y down).
  static void SetChild(RectTransform& child, Vec2 inset, Vec2 size);
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  void LayoutChildren(RectTransform& self) override;
  Vec2 PreferredSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0 horizontal, 1 vertical
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void LayoutChildren(RectTransform& self) override;
  Vec2 PreferredSize() override;

 private:
  int Columns(float innerWidth, int count) const;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  void FitSelf(RectTransform& self) override;
};

}  // namespace engine::ui
