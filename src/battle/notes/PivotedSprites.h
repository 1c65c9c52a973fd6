// PivotedSprites: copies of sprites with another pivot, made once and kept. A long note's body
// hangs from one end or the other by direction; its lane sprites come from shared arrays, so
// the note keeps a copy per (sprite, pivot) instead of making one at every reuse. The cache
// only grows with distinct pairs (a few per note: lanes x sides x directions).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

class PivotedSprites {
 public:
  /// `sprite` itself when its pivot already is `pivot` (or it is null); else the kept copy.
  engine::SpritePtr Get(const engine::SpritePtr& sprite, engine::Vec2 pivot);
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    const engine::Sprite* source;
    engine::SpritePtr keepSource;  // keeps `source` alive so its address stays unique
    engine::Vec2 pivot;
    engine::SpritePtr copy;
  };
  std::vector<Entry> entries_;
};

}  // namespace game
