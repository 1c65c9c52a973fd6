/*
 * Tries the possible faces for a song in a fixed order and returns the first it finds.
 */
#include "progression/achievements/filters/SongFaces.h"

#include "battle/result/ResultCast.h"
#include "frame/screens/ScreenArt.h"

namespace game {

engine::SpritePtr SongFaces::Of(const Song& song) {
  // A set `source` decides alone: its null is returned, not followed by the lookup below.
  if (source) return source(song);
  // A named picture that does not load falls through to the portrait.
  if (!song.opCharacterIcon.empty())
    if (engine::SpritePtr own = screens::ScreenArt::Picture(song.opCharacterIcon + ".png")) return own;
  const CharacterResource* singer = result::OpponentSinging(ResourceManager::Generated(), song.singer);
  return singer ? result::Portrait(singer->ArtId(), "normal") : nullptr;
}

}  // namespace game
