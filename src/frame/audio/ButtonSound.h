// ButtonSound: plays a button sound through the audio manager on every click of the button
// on its own object (taken when it starts). Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
}

namespace game {

/// The value's name is the effect's name.
enum class ButtonSoundType : int { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

/// "se_bt", "se_bt_ok" or "se_bt_cancel".
std::string EffectName(ButtonSoundType type);

class ButtonSound final : public engine::Component {
 public:
  explicit ButtonSound(ButtonSoundType type = ButtonSoundType::se_bt) : buttonType(type) {}
  /// Takes the button of its object and listens to its clicks (warns when there is none).
  void Start() override;
  void PlayClickSound() const;

  ButtonSoundType buttonType;
  engine::ui::Button* button = nullptr;

 private:
  engine::Connection click_;
};

}  // namespace game
