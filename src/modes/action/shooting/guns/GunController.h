// GunController: the gun of the shooting mode, one per gun object (GunBuilder.h makes them
// from a GunTemplate). The player drags the sight along the tap line; the barrel turns with it
// and each shot punches the barrel, pulses the sight, fires the muzzle particles and plays
// the gun's sound (when the gun sound option is on).
//
//   start        ins = this gun; sight at initialSightX, barrel at its local place and base
//                rotation (at once)
//   each frame   the drag: the first finger (else the left mouse button) sets where a drag
//                starts (touchStartX, sightStartX) as it goes down, then MoveSight by how far
//                it went; lane keys play no part
//   MoveSight    sight x = clamp(start + dx / screen width × (max - min) × 2, min, max); the
//                barrel yaw = clamp(base yaw + x × 86 / (max - min), -63, 23)
//   PlayShot     particles and sound, any running shot ended, then a sequence with the sight
//                as its id: sight to 1.6 (0.05 s) with a punch of the barrel by (-5, 0, 0)
//                (0.1 s), sight back to 1 (0.05 s); a looping shot repeats it and restarts
//                the particles (and rewinds the sound) after each loop
//   StopShotEffLoop  every tween of the sight killed, its scale 1, the barrel back to its
//                base pitch and roll at the current yaw (particles and sound finish alone)
//
// The barrel's rotation is kept as the gun's aim (pitch, yaw, roll); the drawn barrel
// (`barrelArt`) turns in the view plane towards the sight and slides back with the punch.
// `ins` is cleared when that gun is destroyed. Main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSourceComponent;
class GameObject;
class InputSystem;
class ParticleSystem;
struct Touch;
}  // namespace engine

namespace game {

class GunController : public engine::Component {
 public:
  static constexpr float kMinYaw = -63, kMaxYaw = 23, kYawRange = 86;
  static constexpr float kSightShotScale = 1.6f, kSightShotSeconds = 0.05f, kPunchSeconds = 0.1f;

  /// The gun of the running scene (the one started last); empty when it is gone.
  static inline engine::Handle<GunController> ins{};

  engine::Handle<engine::GameObject> gunSightTrans{};
  engine::Handle<engine::GameObject> gunTrans{};
  engine::Handle<engine::ParticleSystem> gunShotEff{};
  engine::Handle<engine::AudioSourceComponent> audioSource{};
  std::string gunID;
  float touchStartX = 0;
  float sightStartX = 0;
  float initialSightX = 0;
  engine::Vec3 gunLocalPosition{0.5f, -1.15f, -8};
  engine::Vec3 gunBaseRotation{-13, -20, 0};
  float sightMaxX = 3;
  float sightMinX = -3;

  /// The drawn barrel under gunTrans (turned towards the sight each frame); may be empty.
  engine::Handle<engine::GameObject> barrelArt{};
  /// Screen width in pixels for MoveSight; 0: the input system's window.
  float screenWidth = 0;
  /// Shots played (single and looping starts) and loop restarts, for the report and tests.
  int shotsPlayed = 0;
  int loopRestarts = 0;
  /// Times the gun's sound was started (the option on and a sound to play).
  int soundsPlayed = 0;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetGunPosXConfig(float min, float max) {
    sightMinX = min;
    sightMaxX = max;
  }
  /// One drag frame at screen x `x` (pixels): `began` starts a drag there, else the sight
  /// follows it.
  void Drag(float x, bool began);
  void MoveSight(float dx);
  void PlayShotEff() { PlayShot(false); }
  void PlayShotEffLoop() { PlayShot(true); }
  void PlayShot(bool loop);
  void StopShotEffLoop();
  /// A looping shot is running.
  bool IsShotLooping() const { return looping_; }
  /// The barrel's current yaw in degrees.
  float Yaw() const;
  /// The first finger (or injected touch) of this frame; lane keys and the mouse do not count.
  static const engine::Touch* FirstFinger(const engine::InputSystem& input);

 private:
  void PlayEffects();
  void RestartEffects();
  float ScreenWidth() const;
  bool looping_ = false;
};

}  // namespace game
