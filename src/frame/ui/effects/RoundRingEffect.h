// RoundRingEffect: an expanding ring that fades out and goes back to its Pool. Each time it is
// enabled it restarts at scale 0 and alpha 1 and grows to scale 7 while fading to alpha 0 over
// `time`; on the first frame its elapsed game time passes `time` it returns to its pool,
// inactive (a `time` of 0 or less: on the first frame). Without a pool it only deactivates
// (logged once). Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace game {

class Pool;

class RoundRingEffect final : public engine::Component {
 public:
  static constexpr float kEndScale = 7;

  float time = 3;
  engine::Handle<Pool> pool;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  /// Remembers the pool the ring goes back to and tints its sprite (alpha kept).
  void Init(Pool& owner, engine::Color color);

  float elapsed() const { return elapsed_; }

 private:
  void Reset();
  float elapsed_ = 0;
  bool warnedNoPool_ = false;
};

}  // namespace game
