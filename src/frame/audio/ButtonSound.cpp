/*
 * Start finds the button on the same object and subscribes to its clicks; each click turns the
 * type into an effect name and plays it through AudioManager2.
 */
#include "frame/audio/ButtonSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "frame/audio/AudioManager2.h"

namespace game {

std::string EffectName(ButtonSoundType type) {
  switch (type) {
    case ButtonSoundType::se_bt: return "se_bt";
    case ButtonSoundType::se_bt_ok: return "se_bt_ok";
    case ButtonSoundType::se_bt_cancel: return "se_bt_cancel";
  }
  // A number outside the enum falls back to the plain button sound.
  return "se_bt";
}

void ButtonSound::Start() {
  button = gameObject().GetComponent<engine::ui::Button>();
  if (!button) {
    engine::Log().warn("ButtonSound on '{}' has no button", gameObject().name());
    return;
  }
  click_ = button->onClick.Subscribe([this] { PlayClickSound(); });
}

void ButtonSound::PlayClickSound() const {
  // The empty folder selects the effects folder and -1 the stored effects volume.
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX(EffectName(buttonType), "", -1);
}

}  // namespace game
