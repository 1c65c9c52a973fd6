/*
 * Links one viewer button to the large image and title it shares with its siblings. SetupButton
 * stores the targets and the click handler reads them when pressed, so a repeated setup takes
 * effect without a second subscription.
 */
#include "songdata/assets/ImageButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

// "ui/kit.png" gives "kit.png", a name without a separator comes back whole, and one ending in a
// separator gives an empty label.
std::string ImageButtonController::FileNamePart(const std::string& name) {
  const size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

void ImageButtonController::SetupButton(const std::string& name, engine::SpritePtr sprite, engine::ui::Image* target,
                                        engine::ui::Text* text) {
  if (auto* image = buttonImage.get()) image->sprite = std::move(sprite);
  targetImage = target;
  targetText = text;
  if (auto* label = buttonText.get()) label->SetText(FileNamePart(name));
  if (auto* button = gameObject().GetComponent<engine::ui::Button>(); button && !click_.connected())
    click_ = button->onClick.Subscribe([this] { ImageButtonOnClick(); });
}

void ImageButtonController::ImageButtonOnClick() {
  const engine::ui::Image* shown = buttonImage.get();
  if (auto* image = targetImage.get()) {
    image->sprite = shown ? shown->sprite : nullptr;
    // With no sprite to show, the large image is switched off rather than drawn empty.
    image->SetEnabled(image->sprite != nullptr);
  }
  // Desktop textures carry no ETC2 or ASTC family: the title and the blank only.
  if (auto* text = targetText.get()) text->SetText(std::string(kDemoTitle) + " ");
}

}  // namespace game
