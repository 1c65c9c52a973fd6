// TouchEffect: the lane hit effect the battle takes from its pool and plays on a lane: the
// particle burst in the lane's colour, then the lane's trigger. Lanes past `colorLane` keep
// the particle's colour; lanes past `listTrigger` fire nothing. Without a particle system only
// the trigger fires (logged once). Main thread only.
#pragma once
#include <string>
#include <vector>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class DoTrigger;

class TouchEffect final : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> particle;
  std::vector<engine::Color> colorLane;
  std::vector<engine::Handle<DoTrigger>> listTrigger;
  /// Seconds until the owner takes the effect back.
  float time = 1;
  /// Key of the pool the effect belongs to.
  std::string id = "default";

  void Play(int lane);
  /// The particle's start colour becomes the lane's colour (lanes out of range: unchanged).
  void SetColorId(int lane);
  /// Flips the particle upside down for notes that travel upwards.
  void SetEffectDirection(bool upward);

 private:
  bool warnedNoParticle_ = false;
};

}  // namespace game
