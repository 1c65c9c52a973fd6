// Hooks of the layout pass (UiSystem::Layout): before an element is placed, its
// ILayoutSelfController components may set its own size (a content size fitter); after, its
// ILayoutController components place its children (layout groups). Children are then placed
// from the values those wrote.
#pragma once

namespace engine::ui {

class RectTransform;

struct ILayoutSelfController {
  virtual ~ILayoutSelfController() = default;
  virtual void FitSelf(RectTransform& self) = 0;
};

struct ILayoutController {
  virtual ~ILayoutController() = default;
  virtual void LayoutChildren(RectTransform& self) = 0;
};

}  // namespace engine::ui
