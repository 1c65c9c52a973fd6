/*
 * Looks up the button once at start and routes its clicks to a static handler, which any other
 * code can also call directly.
 */
#include "frame/widgets/ButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "frame/audio/AudioManager2.h"
#include "frame/settings/HapticFeedback.h"
#include "frame/settings/SettingOptions.h"

namespace game {

void ButtonController::Start() {
  auto* button = gameObject().GetComponent<engine::ui::Button>();
  if (!button) {
    engine::Log().warn("ButtonController on '{}': no button on the object", gameObject().name());
    return;
  }
  // The callback captures nothing, so a click never reaches into this component; click_ holds the
  // subscription.
  click_ = button->onClick.Subscribe([] { PlayClickFeedback(); });
}

void ButtonController::PlayClickFeedback() {
  if (auto* audio = AudioManager2::Instance()) audio->PlaySFX("clickText", "", -1);
  if (SettingOptions::isVibration()) HapticFeedback::Play(platform::HapticKind::Medium);
}

}  // namespace game
