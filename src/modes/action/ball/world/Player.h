// Player: the ball of the bouncing-ball mode. Its root object moves forward along z at
// SpeedMoving; its child, the jumping part, carries the visible ball, is offset sideways by
// the steering and lifted by the hop between the platform it left (currentPlatform) and the
// one it flies to (targetPlatform). Reaching the target's z is a landing: a ball within
// 0.5 of a platform-layer collider hits (score by distance, the player's character sings),
// anything else misses (the back plane flashes, wrong-press damage); either way the road
// advances and the next hop starts from the landing platform.
//
// Each frame: nothing in PAUSE; the steering in PLAYING (a ray from mainCamera through the
// pointer onto groundLayer; the sideways offset follows the drag from where it started, times
// the sensitivity, within +/-5); then, while moving: forward, hop, squash. The squash scale
// (a, a, b) along the movement is kept in `squash` for the ball's picture; the jumping part's
// own scale (and with it its collider) stays as it is.
//
// The mode's controller is reached through BallHost; the road through LevelGenerator, which
// reads the ball's pace through RoadPace. Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "modes/action/ball/road/LevelGenerator.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Rigidbody3D;
}  // namespace engine

namespace game {

class BallHost;
class Platform;
class Song;

/// One frame of the pointer that steers: where it is and whether it went down or up.
struct BallPointer {
  engine::Vec2 position{};  // screen pixels, top-left origin
  bool pressed = false;
  bool released = false;
};

class Player : public engine::Component, public RoadPace {
 public:
  static constexpr float maxJumpHeight = 4;

  BallHost* gameController = nullptr;
  float SpeedMoving = 10;
  float jumpHeigh = 5;
  uint32_t groundLayer = 0;
  uint32_t platformLayer = 0;
  uint32_t platformBackLayer = 0;  // kept for the scene; the ball reads no back-plane layer
  engine::Handle<engine::GameObject> jumpingPart;
  engine::Handle<engine::ParticleSystem> hitEffect;
  float baseSize = 1;
  float scaleMultiplyer = 1;
  float platformDistance = 0;
  float hopProgress = 0;
  float hopCurve = 0;
  float sensitivity = 0;
  float sidewaysOffset = 0;
  bool isPointerHeld = false;
  bool isMoving = true;  // false once created
  engine::Vec3 frameMovement{};
  engine::Vec3 previousPosition{};
  engine::Handle<engine::GameObject> currentPlatform;
  engine::Handle<engine::GameObject> targetPlatform;
  engine::Handle<engine::GameObject> targetBackPlane;
  engine::Handle<engine::Rigidbody3D> jumpingBody;
  engine::Handle<engine::Rigidbody3D> childBody;
  engine::Handle<engine::Camera> mainCamera;
  engine::Vec3 pressPoint{};
  engine::Handle<LevelGenerator> levelGenerator;
  /// The jumping part's squash scale of this frame (baseSize at rest).
  engine::Vec3 squash{1, 1, 1};

  /// The steering pointer of this frame; none when nothing points. Default: the first touch
  /// (the mouse counts as one) of the input system. Tests set it.
  std::function<std::optional<BallPointer>()> pointer;
  /// Whether a platform collider lies within `radius` of `centre`. Default: the 3D physics
  /// world's sphere test on platformLayer. Tests set it.
  std::function<bool(engine::Vec3 centre, float radius)> platformOverlap;

  Player();
  void Awake() override;
  void Update() override;

  void StartMoving();
  /// The ball flies off: its body turns dynamic with the forward speed.
  void StopMoving();
  /// Back onto the platform it left, with the music at that platform's time (pause, revive).
  void Revive();
  /// Onto the road's first platform, still (start of a run, after the road is built).
  void Reset();
  /// SpeedMoving = (15 + offsetSpeed) x speedMultiple x the speed boost.
  void ChangeSpeed(float offsetSpeed, float speedMultiple);
  /// The same from the song's speed at the level state's difficulty.
  void ChangeSpeed(float offsetSpeed, const Song& song);

  /// The frame's steps, public for the bench and tests.
  void Steer();
  void Hop();
  void Squash();
  /// The landing at the target (t >= 1): hit or miss.
  void Land();

  /// The squash scale (a, a, b) for a frame movement of `distance`.
  static engine::Vec3 SquashScale(float distance, float baseSize, float multiplier);
  /// The hop height at progress t between platforms `distance` apart.
  static float HopHeight(float t, float distance, float jumpHeigh);

  // RoadPace
  float BallSpeed() const override { return SpeedMoving; }
  float BallRootZ() const override;
  double MusicTime() const override;

 private:
  engine::GameObject* jumping() const { return jumpingPart.get(); }
  Platform* PlatformOf(const engine::Handle<engine::GameObject>& h) const;
  void SetJumpingLocal(engine::Vec3 p);
  void MakeKinematic();
  bool RoadReady();
  void Advance();

  bool warnedNoRoad_ = false;
  bool warnedNotFinite_ = false;
};

}  // namespace game
