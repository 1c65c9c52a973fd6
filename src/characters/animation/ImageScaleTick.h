// ImageScaleTick: a beat pulse. On every beat of the beat ticker the object's scale goes to
// its rest, tweens to `scale` over `time` and back to rest over `time` (a speaker thumping).
// The rest is the local scale at start and whenever the object is enabled; disabling it ends a
// pulse at rest. Scale z stays the rest's. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "frame/views/ITickListener.h"

namespace game {

class ImageScaleTick : public engine::Component, public ITickListener {
 public:
  engine::Vec2 scale{1.1f, 1.1f};
  float time = 0.5f;
  engine::Vec3 restScale{1, 1, 1};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Tick(int bpm) override;
};

}  // namespace game
