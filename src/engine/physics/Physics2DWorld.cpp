/*
 * Runs 2D overlap queries, contact reports and touch delivery over the world's box colliders. In
 * the physics phase, Step moves the bodies, collects the pairs whose bounds overlap and tells
 * listeners what changed since the step before; overlaps are reported but not pushed apart. When
 * input is ready, OnTouches casts each new touch through the camera and remembers which components
 * were pressed, so that the release reaches the same ones. Queries at a point or along a ray share
 * SortTopMost, so they agree on which box is in front. One instance at a time is reachable through
 * a global pointer.
 */
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PairChanges.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/CameraRays.h"
#include "engine/physics/Listeners2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SafeInvoke.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Physics2DWorld* g_physics2d = nullptr;  // the installed service (like Engine::Get)

// A disabled body counts as no body at all; the search doesn't go on to another one higher up.
const Rigidbody2D* BodyOf(const BoxCollider2D& c) {
  const Rigidbody2D* body = c.gameObject().GetComponentInParent<Rigidbody2D>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

// The listener interfaces are separate bases next to Component, so a dynamic_cast is needed to
// cross over to them.
template <typename Listener>
std::vector<Listener*> ListenersOn(const GameObject& o) {
  std::vector<Listener*> out;
  for (const auto& c : o.components())
    if (c->isActiveAndEnabled() && !o.destroyPending())
      if (auto* l = dynamic_cast<Listener*>(c.get())) out.push_back(l);
  return out;
}

}  // namespace

// Gives std::map a strict order over both ids. The generation takes part so that ids sharing an
// index remain different keys.
bool Physics2DWorld::PairKey::operator<(const PairKey& o) const {
  return std::tie(a.index, a.generation, b.index, b.generation) <
         std::tie(o.a.index, o.a.generation, o.b.index, o.b.generation);
}

Physics2DWorld::Physics2DWorld(Engine& engine, InputSystem* input) : engine_(engine), input_(input) {
  assert(!g_physics2d && "only one Physics2DWorld at a time");
  g_physics2d = this;
  hook_ = engine.AddHook(Phase::Physics, [this] { Step(engine_.time().fixedDeltaTime); });
  // Without an input system the world still steps and answers queries, but delivers no touches.
  if (input_) touches_ = input_->inputReady.Subscribe([this] { OnTouches(); });
}

Physics2DWorld::~Physics2DWorld() { g_physics2d = nullptr; }

Physics2DWorld* Physics2DWorld::Current() { return g_physics2d; }

Physics2DWorld& Physics2D() {
  assert(g_physics2d && "no Physics2DWorld installed");
  return *g_physics2d;
}

bool HasPhysics2D() { return g_physics2d != nullptr; }

// Queries ------------------------------------------------------------------------------------

std::vector<BoxCollider2D*> Physics2DWorld::Colliders(uint32_t layerMask) const {
  std::vector<BoxCollider2D*> all = engine_.world().FindObjectsOfType<BoxCollider2D>();
  std::erase_if(all, [&](const BoxCollider2D* c) { return (LayerBit(c->gameObject().layer) & layerMask) == 0; });
  return all;
}

// Order of preference: the installed provider, then a Renderer on the same object, then the
// collider's own fields.
DrawOrder2D Physics2DWorld::DrawOrderOf(const BoxCollider2D& c) const {
  if (drawOrder_) return drawOrder_(c);
  if (const Renderer* r = c.gameObject().GetComponent<Renderer>()) return {r->sortingLayer, r->sortingOrder};
  return {c.sortingLayer, c.sortingOrder};
}

void Physics2DWorld::SortTopMost(std::vector<Hit2D>& hits) const {
  struct Keyed {
    DrawOrder2D order;
    float z;
    std::size_t index;
    Hit2D hit;
  };
  // The keys are worked out once per hit, so the draw-order provider isn't called again for each
  // comparison.
  std::vector<Keyed> keyed;
  keyed.reserve(hits.size());
  for (std::size_t i = 0; i < hits.size(); ++i)
    keyed.push_back({DrawOrderOf(*hits[i].collider), hits[i].collider->transform().position().z, i, hits[i]});
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& l, const Keyed& r) {
    if (l.order != r.order) return l.order > r.order;
    // Within the same draw order, the smaller z is in front.
    if (l.z != r.z) return l.z < r.z;
    // On a full tie the collider found later wins. Since indices are unique, the result is fixed
    // even though std::sort isn't stable.
    return l.index > r.index;
  });
  for (std::size_t i = 0; i < hits.size(); ++i) hits[i] = keyed[i].hit;
}

std::vector<BoxCollider2D*> Physics2DWorld::OverlapPointAll(Vec2 world, uint32_t layerMask) const {
  std::vector<Hit2D> hits;
  for (BoxCollider2D* c : Colliders(layerMask))
    if (c->OverlapPoint(world)) hits.push_back({c, world, 0});
  SortTopMost(hits);
  std::vector<BoxCollider2D*> out;
  for (const Hit2D& h : hits) out.push_back(h.collider);
  return out;
}

BoxCollider2D* Physics2DWorld::OverlapPoint(Vec2 world, uint32_t layerMask) const {
  const auto all = OverlapPointAll(world, layerMask);
  return all.empty() ? nullptr : all.front();
}

// Each box is treated as flat at its object's z: the ray is followed to that depth and the point
// there tested in 2D. From z = -10 straight along +z, a box at z = 0 is met at t = 10.
std::vector<Hit2D> Physics2DWorld::GetRayIntersectionAll(const Ray3D& ray, float maxDistance, uint32_t layerMask) const {
  std::vector<Hit2D> hits;
  const Vec3 dir = ray.direction.normalized();
  if (dir == Vec3{}) return hits;
  for (BoxCollider2D* c : Colliders(layerMask)) {
    const float z = c->transform().position().z;
    // A ray running parallel to the boxes' planes never reaches their depth, and dividing by dir.z
    // would blow up.
    if (std::fabs(dir.z) < 1e-6f) continue;
    const float t = (z - ray.origin.z) / dir.z;
    if (t < 0 || t > maxDistance) continue;
    const Vec3 p = ray.origin + dir * t;
    if (c->OverlapPoint(p.xy())) hits.push_back({c, p.xy(), t});
  }
  SortTopMost(hits);
  return hits;
}

// Returns the top-most hit by draw order, which need not be the one nearest to the ray's origin.
std::optional<Hit2D> Physics2DWorld::GetRayIntersection(const Ray3D& ray, float maxDistance, uint32_t layerMask) const {
  auto all = GetRayIntersectionAll(ray, maxDistance, layerMask);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::optional<Hit2D> Physics2DWorld::RaycastScreen(Vec2 screenPixels, uint32_t layerMask) const {
  // With no provider and no main camera the ray has a zero direction, which the query answers with
  // no hits.
  const Ray3D ray = screenRay_ ? screenRay_(screenPixels) : MainCameraRay(screenPixels);
  return GetRayIntersection(ray, kInfiniteDistance, layerMask);
}

// Compares axis-aligned bounds, so a turned box counts when only its bounds reach into the area.
// The result isn't sorted by draw order.
std::vector<BoxCollider2D*> Physics2DWorld::OverlapArea(const Rect& area, uint32_t layerMask) const {
  std::vector<BoxCollider2D*> all = Colliders(layerMask);
  std::erase_if(all, [&](const BoxCollider2D* c) { return !RectsOverlap(c->bounds(), area); });
  return all;
}

// Step ---------------------------------------------------------------------------------------

void Physics2DWorld::Step(float dt) {
  // Bodies move first, so the pairs reflect this step's positions.
  MoveBodies(dt);
  ApplyPairChanges(overlapping_, FindPairs(), [this](const Pair& p, bool entered) { Notify(p, entered); });
}

void Physics2DWorld::MoveBodies(float dt) {
  for (Rigidbody2D* body : engine_.world().FindObjectsOfType<Rigidbody2D>()) {
    if (body->velocity == Vec2{}) continue;
    Transform& t = body->transform();
    // A velocity of 3 units per second with a step of 0.02 s moves the body 0.06.
    t.SetPosition(t.position() + Vec3{body->velocity * dt});
  }
}

std::map<Physics2DWorld::PairKey, Physics2DWorld::Pair> Physics2DWorld::FindPairs() const {
  struct Entry {
    BoxCollider2D* c;
    Rect bounds;
    const Rigidbody2D* body;
  };
  std::vector<Entry> entries;
  // Bounds and body are looked up once per collider, because the pair search compares each entry
  // many times.
  for (BoxCollider2D* c : Colliders(kAllLayers)) entries.push_back({c, c->bounds(), BodyOf(*c)});
  return FindOverlappingPairs<PairKey, Pair>(entries,
                                             [](const Entry& a, const Entry& b) { return RectsOverlap(a.bounds, b.bounds); });
}

void Physics2DWorld::Notify(const Pair& p, bool enter) {
  BoxCollider2D* a = p.a.get();
  BoxCollider2D* b = p.b.get();
  if (!a || !b) return;  // one side is gone: nothing to report it with
  const auto tell = [&](BoxCollider2D& self, BoxCollider2D& other) {
    std::vector<ContactListener2D*> listeners = ListenersOn<ContactListener2D>(self.gameObject());
    // A box on a child object also reports to its body's object. The address check keeps listeners
    // from being called twice when both are the same object.
    if (const Rigidbody2D* body = BodyOf(self); body && &body->gameObject() != &self.gameObject())
      for (ContactListener2D* l : ListenersOn<ContactListener2D>(body->gameObject())) listeners.push_back(l);
    // The list was gathered before the first call, so a component added by a callback doesn't hear
    // of this contact.
    for (ContactListener2D* l : listeners) {
      physics_detail::SafeInvoke("2D contact callback", [&] {
        if (p.trigger) enter ? l->OnTriggerEnter2D(other) : l->OnTriggerExit2D(other);
        else enter ? l->OnCollisionEnter2D(other) : l->OnCollisionExit2D(other);
      });
    }
  };
  tell(*a, *b);
  // Callbacks on the first side may have destroyed either collider, so both handles are checked
  // again before the other side is told.
  if (p.a.get() && p.b.get()) tell(*b, *a);
}

// Touches ------------------------------------------------------------------------------------

void Physics2DWorld::OnTouches() {
  const std::vector<Touch> touches = input_->touches();  // a copy: callbacks may inject input
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) {
      // A blocked touch records no press for its release to find.
      if (touchBlocker_ && touchBlocker_(t)) continue;
      const auto hit = RaycastScreen(t.position);
      if (!hit) continue;
      // Only the top-most box's object is asked. If it has no listeners the touch stops there and
      // isn't passed to a box underneath.
      std::vector<TouchListener2D*> listeners = ListenersOn<TouchListener2D>(hit->collider->gameObject());
      Pressed& pressed = pressed_[t.fingerId];
      pressed = {};
      // Handles are stored before the first callback, so the record is complete whatever the
      // callbacks do, and a component destroyed before the release can be skipped.
      for (TouchListener2D* l : listeners)
        if (auto* c = dynamic_cast<Component*>(l)) pressed.listeners.push_back(c);
      for (TouchListener2D* l : listeners) physics_detail::SafeInvoke("OnTouchDown", [&] { l->OnTouchDown(t); });
    } else if (!t.down()) {
      auto it = pressed_.find(t.fingerId);
      if (it == pressed_.end()) continue;
      // The record is taken out of the map before any callback runs, so a callback that changes
      // pressed_ can't disturb this loop or the iterator.
      const Pressed pressed = std::move(it->second);
      pressed_.erase(it);
      for (const Handle<Component>& h : pressed.listeners)
        if (auto* l = dynamic_cast<TouchListener2D*>(h.get()))
          physics_detail::SafeInvoke("OnTouchUp", [&] { l->OnTouchUp(t); });
    }
  }
}

}  // namespace engine
