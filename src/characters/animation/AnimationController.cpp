/*
 * Brings direct, random and message-driven requests together in PlayAnimation, which plays a clip
 * only if the animator has a state of that name. An animator assigned beforehand is kept;
 * otherwise it is looked up on the same object.
 */
#include "characters/animation/AnimationController.h"

#include <span>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/util/RandomUtils.h"

namespace game {

void AnimationController::Start() {
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void AnimationController::PlayAnimation(std::string_view clip) {
  // Repeated here because a call may arrive before Start has run.
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  engine::Animator* a = animator.get();
  if (a && a->HasState(clip)) {
    a->Play(clip, -1, 0);
    return;
  }
  if (!warned_) engine::Log().warn("Animation controller '{}': cannot play \"{}\"", gameObject().name(), clip);
  // One flag covers all clips, so a second missing clip is not logged.
  warned_ = true;
}

void AnimationController::PlayRandomAnimation() {
  const auto clip = RandomUtils::PickRandom(std::span<const std::string>(animationClips));
  if (clip) PlayAnimation(*clip);
}

bool AnimationController::OnMessage(std::string_view message, const std::any& arg) {
  if (message == "PlayRandomAnimation") {
    PlayRandomAnimation();
    return true;
  }
  if (message != "PlayAnimation") return false;
  // Only a std::string matches: a const char* plays nothing, yet the message still counts as
  // handled.
  if (const auto* clip = std::any_cast<std::string>(&arg)) PlayAnimation(*clip);
  return true;
}

}  // namespace game
