// A scroll view made into a row that scrolls sideways: no backdrop, the viewport filling it,
// and a content laying its children out left to right at their preferred sizes (the content
// as wide as they need). The menus' header row and week strip use it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

/// Returns the row's content, where the items go.
inline engine::ui::RectTransform& MakeHorizontalRow(engine::ui::ScrollRect& scroll, float spacing,
                                                    engine::ui::RectOffset padding) {
  namespace ui = engine::ui;
  if (auto* backdrop = scroll.gameObject().GetComponent<ui::Image>()) backdrop->SetColor(engine::Color::clear());
  scroll.viewport->Stretch(0);
  ui::RectTransform& content = *scroll.content;
  auto& layout = content.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = spacing;
  layout.padding = padding;
  layout.childAlignment = ui::TextAnchor::MiddleLeft;
  layout.childControlWidth = true;
  layout.childControlHeight = true;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
  auto& fit = content.gameObject().AddComponent<ui::ContentSizeFitter>();
  fit.horizontalFit = ui::FitMode::PreferredSize;
  return content;
}

}  // namespace game
