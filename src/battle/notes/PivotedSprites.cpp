#include "battle/notes/PivotedSprites.h"

namespace game {

namespace {
bool SamePivot(engine::Vec2 a, engine::Vec2 b) {
  return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y);
}
}  // namespace

engine::SpritePtr PivotedSprites::Get(const engine::SpritePtr& sprite, engine::Vec2 pivot) {
  if (!sprite || SamePivot(sprite->pivot, pivot)) return sprite;
  for (const Entry& e : entries_)
    if (e.source == sprite.get() && SamePivot(e.pivot, pivot)) return e.copy;
  // A copy handed in again (the renderer already shows it) is its own answer.
  for (const Entry& e : entries_)
    if (e.copy.get() == sprite.get()) return Get(e.keepSource, pivot);
  entries_.push_back({sprite.get(), sprite, pivot, engine::Sprite::WithPivot(*sprite, pivot)});
  return entries_.back().copy;
}

}  // namespace game
