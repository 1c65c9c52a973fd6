// Physics2DWorld: queries over the enabled BoxCollider2Ds of the loaded scenes, the 2D
// physics step (bodies move, trigger and contact callbacks) and touches on boxes. The app
// creates one after the InputSystem (engine::Physics2D() reaches it). Main thread only.
//
// "Top-most" means drawn last: the draw-order provider (default: the sortingLayer and
// sortingOrder of a Renderer on the collider's object, such as its SpriteRenderer, else the
// collider's own) decides, then the nearer z (smaller: cameras look along +z), then the
// later object in creation order.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Ray.h"

namespace engine {

class Engine;
class InputSystem;
struct Touch;

struct DrawOrder2D {
  int sortingLayer = 0;
  int sortingOrder = 0;
  auto operator<=>(const DrawOrder2D&) const = default;
};

struct Hit2D {
  BoxCollider2D* collider = nullptr;
  Vec2 point{};
  /// Along the ray (0 for point queries).
  float distance = 0;
};

class Physics2DWorld {
 public:
  /// Hooks Phase::Physics for the step and, with `input`, listens for touches to hand to
  /// boxes. One at a time (asserts).
  Physics2DWorld(Engine& engine, InputSystem* input);
  ~Physics2DWorld();
  Physics2DWorld(const Physics2DWorld&) = delete;
  Physics2DWorld& operator=(const Physics2DWorld&) = delete;

  static Physics2DWorld* Current();

  // Set-up ---------------------------------------------------------------------------------
  /// The screen-to-world ray used for touches and RaycastScreen. Null (the default) follows
  /// Camera::main(); without a camera nothing is hit.
  void SetScreenRay(ScreenRayFn fn) { screenRay_ = std::move(fn); }
  /// How to read a collider's draw order. Null: its object's Renderer, else the collider's
  /// own sortingLayer / sortingOrder.
  void SetDrawOrderProvider(std::function<DrawOrder2D(const BoxCollider2D&)> fn) { drawOrder_ = std::move(fn); }
  /// Asked for every touch that begins; true keeps it from the boxes (the UI's event system
  /// answers true for a touch that began on an interface element). Null: nothing is kept.
  void SetTouchBlocker(std::function<bool(const Touch&)> fn) { touchBlocker_ = std::move(fn); }

  // Queries (enabled boxes on active objects whose layer is in `layerMask`) -----------------
  /// Every box containing the point, top-most first.
  std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world, uint32_t layerMask = kAllLayers) const;
  /// The top-most box containing the point, or null.
  BoxCollider2D* OverlapPoint(Vec2 world, uint32_t layerMask = kAllLayers) const;
  /// Boxes the ray passes through (each box lies in the plane z = its object's world z),
  /// within `maxDistance`, top-most first. A ray parallel to that plane misses the box.
  std::vector<Hit2D> GetRayIntersectionAll(const Ray3D& ray, float maxDistance = kInfiniteDistance,
                                           uint32_t layerMask = kAllLayers) const;
  std::optional<Hit2D> GetRayIntersection(const Ray3D& ray, float maxDistance = kInfiniteDistance,
                                          uint32_t layerMask = kAllLayers) const;
  /// The top-most box under a screen point (through the screen ray).
  std::optional<Hit2D> RaycastScreen(Vec2 screenPixels, uint32_t layerMask = kAllLayers) const;
  /// Every box whose bounds overlap `area` (strictly), in creation order.
  std::vector<BoxCollider2D*> OverlapArea(const Rect& area, uint32_t layerMask = kAllLayers) const;

  /// The draw order used for `c`.
  DrawOrder2D DrawOrderOf(const BoxCollider2D& c) const;

  // Step -----------------------------------------------------------------------------------
  /// One physics step of `dt` seconds (the Physics hook calls it with fixedDeltaTime).
  void Step(float dt);

 private:
  struct PairKey {
    HandleId a, b;
    bool operator<(const PairKey& o) const;
  };
  struct Pair {
    Handle<BoxCollider2D> a, b;
    bool trigger = false;
  };
  struct Pressed {
    std::vector<Handle<Component>> listeners;
  };

  std::vector<BoxCollider2D*> Colliders(uint32_t layerMask) const;
  void SortTopMost(std::vector<Hit2D>& hits) const;
  void MoveBodies(float dt);
  std::map<PairKey, Pair> FindPairs() const;
  void Notify(const Pair& p, bool enter);
  void OnTouches();

  Engine& engine_;
  Connection hook_, touches_;
  InputSystem* input_;
  ScreenRayFn screenRay_;
  std::function<DrawOrder2D(const BoxCollider2D&)> drawOrder_;
  std::function<bool(const Touch&)> touchBlocker_;
  std::map<PairKey, Pair> overlapping_;
  std::map<int, Pressed> pressed_;  // finger id -> listeners that got its OnTouchDown
};

/// The installed 2D physics (asserts when there is none).
Physics2DWorld& Physics2D();
bool HasPhysics2D();

}  // namespace engine
