/*
 * Plays the hit effect of one lane: Play tints the particle system through SetColorId, restarts it
 * and then fires the lane's trigger. Colours and triggers are separate lists indexed by lane, each
 * checked against its own size, so they may differ in length.
 */
#include "frame/ui/effects/TouchEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/views/characters/Triggers.h"

namespace game {

namespace {
bool InRange(int lane, std::size_t count) { return lane >= 0 && static_cast<std::size_t>(lane) < count; }
}  // namespace

void TouchEffect::Play(int lane) {
  if (engine::ParticleSystem* p = particle.get()) {
    // The tint comes before the restart so that the new burst starts in the lane's colour.
    SetColorId(lane);
    p->Restart();
  } else if (!warnedNoParticle_) {
    warnedNoParticle_ = true;
    engine::Log().warn("TouchEffect '{}' has no particle system", gameObject().name());
  }
  if (!InRange(lane, listTrigger.size())) return;
  if (DoTrigger* trigger = listTrigger[static_cast<std::size_t>(lane)].get()) trigger->Trigger();
}

void TouchEffect::SetColorId(int lane) {
  engine::ParticleSystem* p = particle.get();
  if (!p || !InRange(lane, colorLane.size())) return;
  // Both start colours get the same value and the gradient keys are dropped, so the lane's colour
  // has no second colour beside it.
  p->startColorA = p->startColorB = colorLane[static_cast<std::size_t>(lane)];
  p->startGradient.keys.clear();
}

void TouchEffect::SetEffectDirection(bool upward) {
  // Both directions write the scale, so a reused effect does not keep an earlier flip.
  if (engine::ParticleSystem* p = particle.get())
    p->transform().SetLocalScale(upward ? engine::Vec3{1, -1, 1} : engine::Vec3{1, 1, 1});
}

}  // namespace game
