// NoteSpriteList: optional component on a note template whose parts are animated. Each list
// has one entry per lane; an entry's `sprites` are the frames of one animated part, handed to
// the part's ImageAnimate when the note is drawn for that lane (see BoxBase::ApplyLaneSprite).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace game {

struct SpriteListData {
  std::vector<engine::SpritePtr> sprites;
};

class NoteSpriteList : public engine::Component {
 public:
  std::vector<SpriteListData> iconSpriteList;
  std::vector<SpriteListData> iconSpriteListOpponent;
  std::vector<SpriteListData> lineSpriteList;
  std::vector<SpriteListData> lineSpriteListOpponent;
  std::vector<SpriteListData> lineEndSpriteList;
  std::vector<SpriteListData> lineEndSpriteListOpponent;
};

}  // namespace game
