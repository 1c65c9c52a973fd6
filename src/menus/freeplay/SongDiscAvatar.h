// SongDiscAvatar: the disc picture a song cell shows for a song. Every scene with song cells
// holds one (AddSongDiscs); its pictures are matched to songs by id fragments: the first
// fragment the song id contains names the picture, and a song matching none gets the first
// picture. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Scene;
}

namespace game::freeplay {

class SongDiscAvatar final : public engine::Component {
 public:
  static inline engine::Handle<SongDiscAvatar> ins{};

  /// Id fragments and their pictures, in the same order.
  std::vector<std::string> listId;
  std::vector<engine::SpritePtr> listAvatar;

  void Awake() override;
  void OnDestroy() override;
  /// The picture of the first fragment contained in `songId`; the first picture when none
  /// matches; null when there are no pictures.
  engine::SpritePtr getAvatar(std::string_view songId) const;
};

/// A "SongDiscAvatar" object in `scene` with the pictures of the sheet "freeplay/discs":
/// "disc_any" first (for any song), then each "disc_<fragment>". Without a renderer or the
/// sheet it has none (the loader logs why) and the cells show their plain disc plate.
SongDiscAvatar& AddSongDiscs(engine::Scene& scene);

}  // namespace game::freeplay
