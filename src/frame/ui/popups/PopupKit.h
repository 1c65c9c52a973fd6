// The interface kit's pictures for toasts and dialogs ("ui/kit.png" with its frame list
// "ui/kit.xml" and the nine-slice borders of "ui/kit.json"), and small makers of kit-dressed
// panels and buttons that fall back to the plain default look when the kit is not there
// (tests, a missing file: logged once by the loader). Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"
#include "frame/audio/ButtonSound.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace game::popups {

class PopupKit {
 public:
  /// The kit of the running renderer; empty without one or when the files cannot be read.
  /// Another sheet of sliced frames in the same form loads from its own `base` (".png",
  /// ".xml", ".json").
  static PopupKit Load(const std::string& base = "ui/kit");

  /// The named frame with its nine-slice borders; null when absent.
  engine::SpritePtr Find(std::string_view name) const;
  bool empty() const { return !sheet_; }

 private:
  std::optional<engine::SpriteSheet> sheet_;
  std::map<std::string, engine::SpriteBorder, std::less<>> borders_;
};

/// A stretched-by-caller panel: the kit frame `frame` sliced (corners at 1 / cornerScale of
/// their pixel size), or a rounded panel of `fallback`.
engine::ui::Image& KitPanel(engine::GameObject& parent, const std::string& name, const PopupKit& kit,
                            std::string_view frame, engine::Color fallback, float cornerScale = 1);
/// A button with a centred bold label on the kit frame `frame` (tinted while pressed), or an
/// accent button without the kit. It clicks with the dialog button sound `sound`
/// (ButtonSound: "se_bt", "se_bt_ok" for a confirmation, "se_bt_cancel" for a refusal).
engine::ui::Button& KitButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              const PopupKit& kit, std::string_view frame,
                              ButtonSoundType sound = ButtonSoundType::se_bt);

/// Dark text for the kit's light dialog panels.
inline constexpr engine::Color kDialogText{0.24f, 0.16f, 0.36f, 1};

}  // namespace game::popups
