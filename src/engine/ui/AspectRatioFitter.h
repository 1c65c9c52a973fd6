// AspectRatioFitter: keeps its element at one width-to-height ratio inside the parent,
// centred, whatever the parent's shape:
//  - FitInParent      the largest rectangle of that ratio the parent holds (a picture whose
//                     corners stay in view, a frame to anchor buttons to);
//  - EnvelopeParent   the smallest rectangle of that ratio that covers the parent (a backdrop
//                     that leaves no bare band on any window shape; its edges are cut);
//  - ColumnInParent   the parent's full height, and no wider than the ratio allows at that
//                     height (the whole parent when it is narrower): a portrait column that
//                     keeps a screen's corner buttons on its art on a wide window.
// It sets the anchors to the parent's corners and the size through sizeDelta, before the
// element is placed in every layout pass. A ratio of 0 or less leaves the element as it is.
// Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

enum class AspectMode { FitInParent, EnvelopeParent, ColumnInParent };

class AspectRatioFitter : public Component, public ILayoutSelfController {
 public:
  AspectMode aspectMode = AspectMode::FitInParent;
  /// Width divided by height.
  float aspectRatio = 1;

  void FitSelf(RectTransform& self) override;
};

/// The size of ratio `aspect` fitted into (or covering) `parent`.
Vec2 AspectFittedSize(Vec2 parent, float aspect, AspectMode mode);

}  // namespace engine::ui
