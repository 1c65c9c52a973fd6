/*
 * Turns a press or drag position into a fraction of the bar and hands it to the video player.
 */
#include "battle/music/video/VideoProgressBar.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void VideoProgressBar::OnPointerDown(engine::ui::PointerEventData& e) { SkipTo(e.position); }
void VideoProgressBar::OnDrag(engine::ui::PointerEventData& e) { SkipTo(e.position); }

void VideoProgressBar::SkipTo(engine::Vec2 screen) {
  YoutubePlayer* p = player.get();
  if (!p) return;
  engine::ui::RectTransform& bar = engine::ui::RectOf(gameObject());
  const engine::Rect r = bar.rect();
  if (r.width <= 0) return;
  const float local = bar.ScreenToLocal(screen).x;
  // The rectangle's left edge need not be 0: with x -100 and width 200, a local 50 gives 150 / 200
  // = 0.75. Positions beyond the ends clamp to 0 or 1.
  p->SkipTo(std::clamp((local - r.x) / r.width, 0.f, 1.f));
}

}  // namespace game
