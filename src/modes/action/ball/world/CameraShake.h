// CameraShake: shakes a camera for a while. Shake(seconds) starts it; each frame the camera's
// local position moves 30 % of the way towards its rest plus a random point of the unit
// sphere (the engine's seeded random source) times shakeAmount x the time left, while the
// time left runs down by decreaseFactor a second; then the camera is put back at rest.
// Without a camTransform it takes the main camera's (and says so).
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "frame/core/Singleton.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace game {

class CameraShake : public Singleton<CameraShake> {
 public:
  static constexpr std::string_view kTypeName = "CameraShake";

  engine::Handle<engine::GameObject> camTransform;
  float shakeDuration = 0;
  float shakeAmount = 0.7f;
  float decreaseFactor = 1;
  engine::Vec3 restPosition{};

  void Awake() override;
  /// Remembers the camera's local position as the rest.
  void OnEnable() override;
  void Update() override;
  void Shake(float seconds) { shakeDuration = seconds; }

  /// A point inside the unit sphere.
  static engine::Vec3 InsideUnitSphere(engine::Random& random);

 private:
  void TakeMainCamera();
};

}  // namespace game
