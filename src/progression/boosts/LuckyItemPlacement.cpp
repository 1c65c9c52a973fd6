/*
 * Works out where an item sits near the health bar and starts its pulse and sound. The helpers
 * keep no state and look up the battle or audio manager on each call, so either may be absent.
 */
#include "progression/boosts/LuckyItemPlacement.h"

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/audio/AudioManager2.h"

namespace game {

namespace {

constexpr float kBelowBar = 1.1f;

}  // namespace

engine::Vec3 LuckyItemPlacement::BesideHealthBar(float down, float z) {
  const GameController* battle = GameController::THIS.get();
  const engine::Camera* camera = battle ? battle->mainCamera.get() : nullptr;
  const HealthBar* bar = battle ? battle->healthBar.get() : nullptr;
  if (!camera) return {3.5f - 0.5f, 6.0f - down, z};
  // Used when there is no bar or its rectangle has no height: a tenth of the output height, such
  // as 192 of 1920 pixels.
  float screenY = static_cast<float>(camera->outputHeight()) * 0.1f;
  if (bar)
    if (const auto* rect = bar->gameObject().GetComponent<engine::ui::RectTransform>()) {
      const engine::Rect r = rect->screenRect();
      if (r.height > 0) screenY = r.y + r.height * 0.5f;
    }
  // The depth given here only serves the conversion; the returned point takes its z from the
  // caller.
  const engine::Vec3 w = camera->ScreenToWorldPoint({static_cast<float>(camera->outputWidth()), screenY, 10});
  // Under the pause button at the screen's corner, clear of the bar's end.
  return {w.x - 0.7f, w.y - kBelowBar - down, z};
}

// The sequence itself returns to 0.5, so restarting it shows no jump; one cycle takes 0.4 s. The
// first step grows from the present scale, which is why callers bring the item to 0.5 beforehand.
void LuckyItemPlacement::Pulse(engine::Transform& t) {
  engine::tween::NewSequence()
      .Append(engine::tween::Scale(t, 0.7f, 0.2f))
      .Append(engine::tween::Scale(t, 0.5f, 0.2f))
      .SetLoops(-1, engine::LoopType::Restart)
      .SetId(engine::TweenId(t));
}

void LuckyItemPlacement::PlaySound(const std::string& name) {
  if (name.empty()) return;
  if (AudioManager2* audio = SceneSingleton<AudioManager2>::Instance()) audio->PlaySFX(name, "", -1);
}

}  // namespace game
