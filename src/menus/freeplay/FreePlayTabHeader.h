// FreePlayTabHeader: one header of the free-play screen's header row ("ALL", "NEW",
// "Favorite" or a week's). Besides the tab behaviour it carries an optional icon (a week's
// opponent) and the week it stands for. The icon keeps its width and takes its picture's
// shape; a header without a picture hides the icon. Main thread only.
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "frame/ui/tabs/TabHeader.h"

namespace engine::ui {
class Image;
}

namespace game::freeplay {

class FreePlayTabHeader : public TabHeader {
 public:
  engine::Handle<engine::ui::Image> icon;
  int week = 0;

  /// A given picture becomes the icon's; then the icon's height follows the picture's aspect
  /// at the icon's width (nothing for a picture with no width). The icon shows only while it
  /// has a picture.
  void SetIcon(engine::SpritePtr picture);
};

}  // namespace game::freeplay
