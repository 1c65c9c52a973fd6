// SongFaces: the character face shown for a song in an achievement's second icon - the
// picture the catalogue names in the song's `opCharacterIcon`, else the normal portrait of the
// opponent who sings it ("portraits/<art>"). Without a renderer, or when neither exists, there
// is no face (null). `source` replaces the lookup (tests); empty, the lookup above is used.
// Main thread only.
#pragma once

#include <functional>

#include "engine/render/Sprite.h"
#include "frame/views/Song.h"

namespace game {

struct SongFaces {
  using Source = std::function<engine::SpritePtr(const Song&)>;
  static inline Source source{};

  static engine::SpritePtr Of(const Song& song);
};

}  // namespace game
