// RewardReceivedPopup: the card that announces one unlocked item, in one of two forms:
//  - the icon form: `container` (the framed picture) shown, the item's picture in
//    `rewardIcon` with its height fitted to the picture's shape, no text;
//  - the text form (stage backgrounds): `container` hidden, the text in `rewardText`.
// `popup` (the Popup base) is the object shown: a dim over the screen holding the card. Its
// close button calls Hide, which closes the card and asks the reward system of the scene
// for the next popup of its queue (nothing when there is none). Main thread only.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "frame/ui/popups/Popup.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class RewardReceivedPopup : public Popup {
 public:
  engine::Handle<engine::ui::Image> rewardIcon;
  engine::Handle<engine::ui::Text> rewardText;
  engine::Handle<engine::GameObject> container;

  /// The text form.
  void ShowRewardPopup(const std::string& text);
  /// The icon form. A null picture shows the card without one (logged).
  void ShowRewardPopup(engine::SpritePtr sprite);
  /// Closes the card, then the next popup of RewardSystem::ins; nothing when it is closed.
  void Hide();
  /// The card is up.
  bool isOpen() const;

 private:
  void Open();
};

}  // namespace game
