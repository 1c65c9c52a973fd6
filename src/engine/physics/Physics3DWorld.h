// Physics3DWorld: the small 3D physics of the bouncing-ball mode. Queries over the enabled
// Collider3Ds of the loaded scenes (rays with a maximum distance and a layer mask, sphere
// overlaps), dynamic bodies moved each fixed step, and contact / trigger callbacks. The app
// creates one (engine::Physics3D() reaches it). Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Ray.h"

namespace engine {

class Engine;

enum class QueryTriggers { Collide, Ignore };

struct RaycastHit3D {
  Collider3D* collider = nullptr;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

/// A screen-ray function from a camera's screen -> world conversion: the ray runs from the
/// screen point at depth `nearDepth` through the one at `farDepth` (perspective and
/// orthographic cameras alike). `screenToWorld` takes (x, y, depth in front of the camera).
ScreenRayFn ScreenRayFromConversion(std::function<Vec3(Vec3)> screenToWorld, float nearDepth = 0.3f,
                                    float farDepth = 1000.0f);

class Physics3DWorld {
 public:
  /// Hooks Phase::Physics. One at a time (asserts).
  explicit Physics3DWorld(Engine& engine);
  ~Physics3DWorld();
  Physics3DWorld(const Physics3DWorld&) = delete;
  Physics3DWorld& operator=(const Physics3DWorld&) = delete;

  static Physics3DWorld* Current();

  /// Added to dynamic bodies' velocity every second (world units per second squared).
  Vec3 gravity{0, -9.81f, 0};
  /// The screen-to-world ray for RaycastScreen (see ScreenRayFromConversion). Null (the
  /// default) follows Camera::main(); without a camera nothing is hit.
  void SetScreenRay(ScreenRayFn fn) { screenRay_ = std::move(fn); }

  // Queries (enabled colliders on active objects whose layer is in `layerMask`) -------------
  /// The nearest collider the ray enters within `maxDistance`, or none.
  std::optional<RaycastHit3D> Raycast(const Ray3D& ray, float maxDistance = kInfiniteDistance,
                                      uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Every collider the ray enters, nearest first.
  std::vector<RaycastHit3D> RaycastAll(const Ray3D& ray, float maxDistance = kInfiniteDistance,
                                       uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
  /// Raycast through a screen point (pixels, top-left origin).
  std::optional<RaycastHit3D> RaycastScreen(Vec2 screenPixels, float maxDistance = kInfiniteDistance,
                                            uint32_t layerMask = kAllLayers) const;
  /// Colliders within `radius` of `center` (touching counts), in creation order.
  std::vector<Collider3D*> OverlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
  bool CheckSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::Collide) const;

  // Step -----------------------------------------------------------------------------------
  /// One physics step of `dt` seconds (the Physics hook calls it with fixedDeltaTime).
  void Step(float dt);

 private:
  struct PairKey {
    HandleId a, b;
    bool operator<(const PairKey& o) const;
  };
  struct Pair {
    Handle<Collider3D> a, b;
    bool trigger = false;
  };

  std::vector<Collider3D*> Colliders(uint32_t layerMask, QueryTriggers triggers) const;
  void MoveBodies(float dt);
  std::map<PairKey, Pair> FindPairs() const;
  void Notify(const Pair& p, bool enter);

  Engine& engine_;
  Connection hook_;
  ScreenRayFn screenRay_;
  std::map<PairKey, Pair> overlapping_;
};

/// The installed 3D physics (asserts when there is none).
Physics3DWorld& Physics3D();
bool HasPhysics3D();

}  // namespace engine
