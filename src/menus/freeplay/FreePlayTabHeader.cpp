/*
 * Gives a header's icon its picture, refits its height and hides it while it has none; passing
 * null keeps the picture already there.
 */
#include "menus/freeplay/FreePlayTabHeader.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/util/UiHelpers.h"

namespace game::freeplay {

void FreePlayTabHeader::SetIcon(engine::SpritePtr picture) {
  engine::ui::Image* image = icon.get();
  if (!image) return;
  if (picture) image->sprite = std::move(picture);
  UiHelpers::FitHeightToSprite(image);
  image->gameObject().SetActive(image->sprite != nullptr);
}

}  // namespace game::freeplay
