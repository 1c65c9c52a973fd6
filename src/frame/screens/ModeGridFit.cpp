/*
 * Shrinks the cells of a two-way grid layout when the active tiles need more rows than the
 * object's height can hold, and grows them back when they need fewer.
 */
#include "frame/screens/ModeGridFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/screens/ModeSelectScreen.h"

namespace game {

float ModeGridFit::TileHeight(float height, int rows, float gap, float full, float low) {
  if (rows <= 0) return full;
  const float fit = (height - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
  // std::clamp needs ordered bounds, so `low` is capped at `full`. With 5 rows, a gap of 4 and a
  // height of 600, the fit is (600 - 16) / 5 = 116.8.
  return std::clamp(fit, std::min(low, full), full);
}

void ModeGridFit::LateUpdate() {
  auto* layout = gameObject().GetComponent<engine::ui::GridLayoutGroup>();
  if (!layout || layout->constraintCount <= 0) return;
  int shown = 0;
  for (const engine::GameObject* tile : gameObject().children()) shown += tile->activeSelf() ? 1 : 0;
  // Rounds up: 9 tiles in 2 columns make 5 rows.
  const int rows = (shown + layout->constraintCount - 1) / layout->constraintCount;
  const float inner = engine::ui::RectOf(gameObject()).rect().height - layout->padding.top - layout->padding.bottom;
  const float height = TileHeight(inner, rows, layout->spacing.y, fullHeight, minHeight);
  if (std::abs(height - layout->cellSize.y) < 0.5f) return;
  layout->cellSize.y = height;
  // Scaled from the full height, so repeated changes don't add up.
  for (engine::GameObject* tile : gameObject().children()) PlaceModeTileParts(*tile, height / fullHeight);
}

}  // namespace game
