// ImageButtonController: one button of the sprite viewer (ImageListController.h): it shows a
// registered sprite with the file-name part of its name, and a click shows the sprite in the
// viewer's large image with the demo title. The title would name the texture's compression
// family; desktop textures have none, so it reads "Sprite " (the title and a blank).
// Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class ImageButtonController : public engine::Component {
 public:
  static constexpr const char* kDemoTitle = "Sprite";

  engine::Handle<engine::ui::Image> buttonImage;
  engine::Handle<engine::ui::Text> buttonText;
  engine::Handle<engine::ui::Image> targetImage;
  engine::Handle<engine::ui::Text> targetText;

  /// Shows `sprite`, labels the button with the file-name part of `name`, keeps the targets
  /// and binds the click to the button on this object (when there is one).
  void SetupButton(const std::string& name, engine::SpritePtr sprite, engine::ui::Image* target,
                   engine::ui::Text* text);
  void ImageButtonOnClick();

  /// The part of `name` after its last '/' or '\'.
  static std::string FileNamePart(const std::string& name);

 private:
  engine::Connection click_;
};

}  // namespace game
