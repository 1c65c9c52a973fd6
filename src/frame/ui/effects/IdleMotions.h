// Idle motions for decoration, all on game time:
//  - MovingLoop / MovingLopUI: side to side, x = range * cos((time + phase) * speed), from a
//    random phase and a random direction picked each time they are enabled; MovingLoop moves
//    the world x, MovingLopUI the anchored x of its UI rectangle.
//  - RotationLoop: an endless linear turn about the view axis, one turn per `timePerLoop`.
//  - ShakeRandom: after a random pause in [minTime, maxTime], a fading rotation shake, over and
//    over; its tweens go with the component.
//  - Spinner: turns `Progress` by RotationSpeed degrees a second (the loading spinner).
// Main thread only.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

/// range * cos((time + phase) * speed): where a side-to-side motion is at `time`.
float SideToSideOffset(float range, float speed, float phase, double time);

class MovingLoop : public engine::Component {
 public:
  float range = 3;
  float speed = 2;

  void OnEnable() override;
  void Update() override;
  float offset() const { return offset_; }
  float phase() const { return phase_; }

 protected:
  /// Puts the object at `x` (the world x here).
  virtual void Apply(float x);

 private:
  float phase_ = 0;
  float offset_ = 0;
};

class MovingLopUI final : public MovingLoop {
 protected:
  void Apply(float x) override;
};

class RotationLoop final : public engine::Component {
 public:
  static constexpr int kLoops = 10000;
  float timePerLoop = 10;
  void Start() override;
};

class ShakeRandom final : public engine::Component {
 public:
  static constexpr int kLoops = 1000;
  float minTime = 3;
  float maxTime = 6;
  float timeShake = 1;
  engine::Vec3 strengthRotate{0, 0, 70};

  void Start() override;
  void OnDestroy() override;
  float interval() const { return interval_; }

 private:
  float interval_ = 4;
};

class Spinner final : public engine::Component {
 public:
  /// The object turned; this one when empty.
  engine::Handle<engine::GameObject> Progress;
  float RotationSpeed = 100;
  void Update() override;
};

}  // namespace game
