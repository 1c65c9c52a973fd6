// AnimationController: plays named clips of its object's animator (taken at start): a clip
// given by name, or one of `animationClips` chosen at random (uniformly, the engine's random
// source). The state played is the one named like the clip. No clips, no animator or an
// unknown state do nothing (logged once). Written calls: "PlayAnimation" with a text,
// "PlayRandomAnimation". Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationController : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  std::vector<std::string> animationClips;

  void Start() override;
  void PlayAnimation(std::string_view clip);
  void PlayRandomAnimation();
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  bool warned_ = false;
};

}  // namespace game
