// Triggers that play animations:
//  - LegacyAnimation: plays one named clip of its object's animator (the state named like
//    the clip), the form the clip trigger drives. Written call: "Play".
//  - AnimationClipTrigger: plays its legacy animations: all of them, or with
//    `numAnimationRandom` above 0 that many chosen at random (RandomPick).
//  - AnimationTrigger: sets the trigger `triggerName` on every animator of its list that has
//    a parameter of that name. A name containing "flash" (lower case) does nothing while the
//    player's flash-light setting is off.
//  - AnimationTick: an AnimationTrigger that fires on every beat of the beat ticker.
// Empty entries are skipped; an entry that is gone, or an animator without the parameter or
// clip, is logged once per component. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "frame/views/ITickListener.h"
#include "frame/views/characters/Triggers.h"

namespace engine {
class Animator;
}

namespace game {

class LegacyAnimation : public engine::Component {
 public:
  std::string clip;
  /// The object's animator when empty.
  engine::Handle<engine::Animator> animator;

  void Play();
  bool OnMessage(std::string_view message, const std::any& arg) override;

 private:
  bool warned_ = false;
};

class AnimationClipTrigger : public DoTrigger {
 public:
  std::vector<engine::Handle<LegacyAnimation>> animations;
  int numAnimationRandom = 0;

  void Trigger() override;
};

class AnimationTrigger : public DoTrigger {
 public:
  std::vector<engine::Handle<engine::Animator>> animators;
  std::string triggerName;

  void Trigger() override;

 private:
  bool warned_ = false;
};

class AnimationTick : public AnimationTrigger, public ITickListener {
 public:
  void Tick(int bpm) override;
};

}  // namespace game
