/*
 * Grid arithmetic for the arranged children: one method reports the size the grid wants, the other
 * places the tiles in the rectangle it gets. Both derive columns and rows from the child count the
 * same way, so a change to one belongs in the other too.
 */
#include "progression/login/CalendarRows.h"

#include <algorithm>

namespace game {

namespace {

// Rounds up: 7 tiles in 4 columns give (7 + 3) / 4 = 2 rows. `columns` must be at least 1, which
// both callers ensure by clamping.
int RowsFor(int count, int columns) { return count == 0 ? 0 : (count + columns - 1) / columns; }

}  // namespace

engine::Vec2 CalendarRows::PreferredSize() {
  const int n = static_cast<int>(ArrangedChildren().size());
  const int cols = std::max(1, std::min(columns, n));
  const int rows = RowsFor(n, cols);
  return {padding.left + padding.right + cols * cellSize.x + (cols - 1) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void CalendarRows::LayoutChildren(engine::ui::RectTransform& self) {
  const auto children = ArrangedChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const int cols = std::max(1, std::min(columns, n));
  const int rows = RowsFor(n, cols);
  const engine::Rect r = self.rect();
  const engine::Vec2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
  const float fullWidth = cols * cellSize.x + (cols - 1) * spacing.x;
  const float fullHeight = rows * cellSize.y + (rows - 1) * spacing.y;
  // The upper bound keeps tiles from growing in a roomy rectangle, the lower one stops padding
  // larger than the rectangle from giving negative sizes. With the default sizes, no padding and a
  // height of 330, two rows need 316 and stay at 1; three need 481 and shrink to about 0.69.
  const float scale = std::clamp(std::min(inner.x / fullWidth, inner.y / fullHeight), 0.0f, 1.0f);
  const engine::Vec2 cell{cellSize.x * scale, cellSize.y * scale};
  const engine::Vec2 gap{spacing.x * scale, spacing.y * scale};
  const float top = padding.top + (inner.y - (rows * cell.y + (rows - 1) * gap.y)) / 2;
  for (int i = 0; i < n; ++i) {
    const int row = i / cols, col = i % cols;
    const int inRow = std::min(cols, n - row * cols);
    // Worked out per row so that a short one is centred by itself: with 7 tiles in 4 columns the
    // second row holds 3 and starts half a cell and half a gap further right.
    const float left = padding.left + (inner.x - (inRow * cell.x + (inRow - 1) * gap.x)) / 2;
    SetChild(*children[static_cast<std::size_t>(i)], {left + col * (cell.x + gap.x), top + row * (cell.y + gap.y)}, cell);
  }
}

}  // namespace game
