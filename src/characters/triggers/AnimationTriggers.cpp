/*
 * Turns a trigger firing, a "Play" message or a beat into animator calls. The clip trigger goes
 * through LegacyAnimation::Play, while the other trigger sets a parameter on its animators
 * directly.
 */
#include "characters/triggers/AnimationTriggers.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/settings/SettingOptions.h"

namespace game {

void LegacyAnimation::Play() {
  engine::Animator* a = animator.get();
  // Looked up again on every call and not stored, so `animator` stays empty.
  if (!a) a = gameObject().GetComponent<engine::Animator>();
  if (a && a->HasState(clip)) {
    a->Play(clip, -1, 0);
    return;
  }
  if (!warned_) engine::Log().warn("Animation '{}': no animator state \"{}\"", gameObject().name(), clip);
  warned_ = true;
}

bool LegacyAnimation::OnMessage(std::string_view message, const std::any& /*arg*/) {
  if (message != "Play") return false;
  Play();
  return true;
}

void AnimationClipTrigger::Trigger() {
  for (const auto& h : RandomPick(animations, numAnimationRandom)) {
    // A handle whose target is gone gives null, and an object waiting for destruction is passed
    // over as well.
    LegacyAnimation* animation = h.get();
    if (animation && !animation->gameObject().destroyPending()) animation->Play();
  }
}

void AnimationTrigger::Trigger() {
  if (triggerName.find("flash") != std::string::npos && !SettingOptions::isFlashLightEnable()) return;
  for (const auto& h : animators) {
    // Tells a slot left empty on purpose, which is silent, from a handle whose animator has gone,
    // which reaches the warning below.
    if (h == nullptr) continue;  // an empty slot of the template
    engine::Animator* a = h.get();
    if (a && a->HasParameter(triggerName)) {
      a->SetTrigger(triggerName);
      continue;
    }
    if (!warned_)
      engine::Log().warn("Animation trigger '{}': {} \"{}\"", gameObject().name(),
                         a ? "an animator has no parameter" : "an animator is gone; skipped", triggerName);
    warned_ = true;
  }
}

void AnimationTick::Tick(int /*bpm*/) { Trigger(); }

}  // namespace game
