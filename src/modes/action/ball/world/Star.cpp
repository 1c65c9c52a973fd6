/*
 * Collects the star at most once: Awake subscribes to the object's contact source, and the first
 * contact spawns the effect, schedules its removal and destroys the star.
 */
#include "modes/action/ball/world/Star.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/TaggedContact3D.h"
#include "engine/tween/Tweens.h"

namespace game {

void Star::Awake() {
  auto* source = gameObject().GetComponent<engine::TaggedContact3D>();
  if (!source) source = &gameObject().AddComponent<engine::TaggedContact3D>();
  // A contact source already on the object is reused, but its tag is overwritten.
  source->tag = "Player";
  contact_ = source->onContactBegin.Subscribe([this](const engine::Contact3D&) { Collect(); });
}

void Star::Collect() {
  if (collected_) return;
  // Set before anything else, so a second contact or a scene binding cannot spawn another effect.
  collected_ = true;
  if (!collectedEffect.empty()) {
    engine::GameObject* effect = engine::Engine::Get().templates().Instantiate(collectedEffect);
    if (effect) {
      effect->transform().SetPosition(transform().position());
      effect->transform().SetLocalEulerAngles({-90, 0, 0});
      // The delayed call keeps a handle, so an effect that is already gone is skipped.
      engine::Handle<engine::GameObject> h = effect;
      engine::tween::DelayedCall(kEffectSeconds, [h] {
        if (engine::GameObject* o = h.get()) engine::Destroy(o);
      }).SetTarget(*effect);
    } else {
      engine::Log().warn("star: no template '{}' for the collected effect", collectedEffect);
    }
  }
  engine::Destroy(&gameObject());
}

}  // namespace game
