// CalendarRows: lays out the day tiles of the login-bonus calendar: `columns` tiles a row,
// every row centred (a short last row too), the block centred in the rectangle. Tiles keep
// `cellSize` while the rows fit; more rows shrink every tile alike so they still do.
// Main thread only.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace game {

class CalendarRows final : public engine::ui::LayoutGroup {
 public:
  int columns = 4;
  engine::Vec2 cellSize{128, 151};
  engine::Vec2 spacing{12, 14};

  void LayoutChildren(engine::ui::RectTransform& self) override;
  engine::Vec2 PreferredSize() override;
};

}  // namespace game
