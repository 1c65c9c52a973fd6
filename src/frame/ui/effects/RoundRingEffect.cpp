/*
 * Runs one ring from enable to return: OnEnable rewinds it and starts the scale and fade tweens,
 * while Update counts game time and gives the object back. The tweens only change the look;
 * elapsed_ against time decides when the ring is finished.
 */
#include "frame/ui/effects/RoundRingEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "frame/pool/Pool.h"

namespace game {

void RoundRingEffect::Awake() { Reset(); }

void RoundRingEffect::Reset() {
  // A reused ring still has the large scale and zero alpha of its last run, so all three values
  // are rewound.
  elapsed_ = 0;
  transform().SetLocalScale({0, 0, 0});
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetAlpha(1);
}

void RoundRingEffect::OnEnable() {
  Reset();
  if (time <= 0) return;
  engine::tween::Scale(transform(), kEndScale, time);
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) engine::tween::Fade(*sprite, 0.0f, time);
}

void RoundRingEffect::Update() {
  elapsed_ += engine::GameTime().deltaTime;
  // With time 3 a ring at exactly 3 s lives one more frame.
  if (elapsed_ <= time && time > 0) return;
  if (Pool* owner = pool.get()) {
    owner->ReturnItem(gameObject(), false);
    return;
  }
  if (!warnedNoPool_) engine::Log().warn("RoundRingEffect '{}' has no pool; it is only hidden", gameObject().name());
  warnedNoPool_ = true;
  gameObject().SetActive(false);
}

void RoundRingEffect::Init(Pool& owner, engine::Color color) {
  pool = &owner;
  // Alpha belongs to the fade, so the tint leaves it alone.
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>()) sprite->SetColorKeepAlpha(color);
}

}  // namespace game
