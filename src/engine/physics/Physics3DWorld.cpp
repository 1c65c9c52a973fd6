/*
 * Answers 3D queries and runs the fixed step by walking the loaded scenes' colliders afresh at
 * each call. Queries start from Colliders(), which filters by layer and trigger, then test world
 * shapes one by one. Step moves the bodies, finds the pairs that now overlap and hands them to
 * ApplyPairChanges together with overlapping_, which carries the pairs from one step to the next.
 * Each reported change goes through Notify, which calls the listeners on both sides.
 */
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/PairChanges.h"

#include <algorithm>
#include <cassert>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CameraRays.h"
#include "engine/physics/Listeners3D.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/physics/SafeInvoke.h"

namespace engine {
namespace {

Physics3DWorld* g_physics3d = nullptr;  // the installed service (like Engine::Get)

// A body that is found but not active and enabled counts as no body; the lookup is not repeated
// further up the hierarchy.
const Rigidbody3D* BodyOf(const Collider3D& c) {
  const Rigidbody3D* body = c.gameObject().GetComponentInParent<Rigidbody3D>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

// Fills a separate list, so the callbacks run only after the walk over components() has ended. An
// object pending destruction adds no listeners, but the body's object is still asked.
std::vector<ContactListener3D*> ListenersOf(const Collider3D& c) {
  std::vector<ContactListener3D*> out;
  const auto collect = [&](const GameObject& o) {
    if (o.destroyPending()) return;
    for (const auto& comp : o.components())
      if (comp->isActiveAndEnabled())
        if (auto* l = dynamic_cast<ContactListener3D*>(comp.get())) out.push_back(l);
  };
  collect(c.gameObject());
  // The object comparison keeps listeners from being told twice when collider and body sit on the
  // same object.
  if (const Rigidbody3D* body = BodyOf(c); body && &body->gameObject() != &c.gameObject()) collect(body->gameObject());
  return out;
}

}  // namespace

// The direction is left unnormalised: a camera looking along +z with depths 0.3 and 1000 gives one
// 999.7 long, which Ray3D allows.
ScreenRayFn ScreenRayFromConversion(std::function<Vec3(Vec3)> screenToWorld, float nearDepth, float farDepth) {
  return [toWorld = std::move(screenToWorld), nearDepth, farDepth](Vec2 p) {
    const Vec3 from = toWorld({p.x, p.y, nearDepth});
    const Vec3 to = toWorld({p.x, p.y, farDepth});
    return Ray3D{from, to - from};
  };
}

// The generation takes part, so two handles with the same index but different generations stay
// separate keys.
bool Physics3DWorld::PairKey::operator<(const PairKey& o) const {
  return std::tie(a.index, a.generation, b.index, b.generation) <
         std::tie(o.a.index, o.a.generation, o.b.index, o.b.generation);
}

Physics3DWorld::Physics3DWorld(Engine& engine) : engine_(engine) {
  assert(!g_physics3d && "only one Physics3DWorld at a time");
  g_physics3d = this;
  // The step length is read at each call, so a changed fixedDeltaTime applies from the next step.
  hook_ = engine.AddHook(Phase::Physics, [this] { Step(engine_.time().fixedDeltaTime); });
}

Physics3DWorld::~Physics3DWorld() { g_physics3d = nullptr; }

Physics3DWorld* Physics3DWorld::Current() { return g_physics3d; }

Physics3DWorld& Physics3D() {
  assert(g_physics3d && "no Physics3DWorld installed");
  return *g_physics3d;
}

bool HasPhysics3D() { return g_physics3d != nullptr; }

// Queries ------------------------------------------------------------------------------------

std::vector<Collider3D*> Physics3DWorld::Colliders(uint32_t layerMask, QueryTriggers triggers) const {
  std::vector<Collider3D*> all = engine_.world().FindObjectsOfType<Collider3D>();
  // A layer outside 0..31 has LayerBit 0, so its objects are dropped even with kAllLayers. Erasing
  // keeps the remaining order, which OverlapSphere passes on to its callers.
  std::erase_if(all, [&](const Collider3D* c) {
    return (LayerBit(c->gameObject().layer) & layerMask) == 0 || (c->isTrigger && triggers == QueryTriggers::Ignore);
  });
  return all;
}

std::vector<RaycastHit3D> Physics3DWorld::RaycastAll(const Ray3D& ray, float maxDistance, uint32_t layerMask,
                                                     QueryTriggers triggers) const {
  std::vector<RaycastHit3D> hits;
  for (Collider3D* c : Colliders(layerMask, triggers))
    if (auto h = RayCast(ray, c->worldShape(), maxDistance)) hits.push_back({c, h->point, h->normal, h->distance});
  // Stable, so hits at equal distance stay in the order Colliders() gave them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit3D& a, const RaycastHit3D& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit3D> Physics3DWorld::Raycast(const Ray3D& ray, float maxDistance, uint32_t layerMask,
                                                    QueryTriggers triggers) const {
  // Tests and sorts every collider to take the first, so it costs as much as RaycastAll.
  auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::optional<RaycastHit3D> Physics3DWorld::RaycastScreen(Vec2 screenPixels, float maxDistance, uint32_t layerMask) const {
  const Ray3D ray = screenRay_ ? screenRay_(screenPixels) : MainCameraRay(screenPixels);
  // The trigger argument keeps its default, Collide, so a trigger can be the hit.
  return Raycast(ray, maxDistance, layerMask);
}

std::vector<Collider3D*> Physics3DWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                       QueryTriggers triggers) const {
  std::vector<Collider3D*> all = Colliders(layerMask, triggers);
  std::erase_if(all, [&](const Collider3D* c) { return !SphereOverlaps(center, radius, c->worldShape()); });
  return all;
}

bool Physics3DWorld::CheckSphere(Vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) const {
  for (Collider3D* c : Colliders(layerMask, triggers))
    if (SphereOverlaps(center, radius, c->worldShape())) return true;
  return false;
}

// Step ---------------------------------------------------------------------------------------

void Physics3DWorld::Step(float dt) {
  // Moving comes first so that the pairs reflect this step's positions rather than those of the
  // step before.
  MoveBodies(dt);
  ApplyPairChanges(overlapping_, FindPairs(), [this](const Pair& p, bool entered) { Notify(p, entered); });
}

void Physics3DWorld::MoveBodies(float dt) {
  for (Rigidbody3D* body : engine_.world().FindObjectsOfType<Rigidbody3D>()) {
    if (body->isKinematic) continue;
    // Velocity changes before position, so gravity acts within the same step: from rest with dt
    // 0.02, velocity.y becomes -0.1962 and the body drops 0.003924. Nothing here pushes
    // overlapping bodies apart.
    if (body->useGravity) body->velocity += gravity * dt;
    Transform& t = body->transform();
    t.SetPosition(t.position() + body->velocity * dt);
  }
}

std::map<Physics3DWorld::PairKey, Physics3DWorld::Pair> Physics3DWorld::FindPairs() const {
  // Holds each collider's shape and body, worked out once, so the pair tests need not compute them
  // again for every combination.
  struct Entry {
    Collider3D* c;
    WorldShape3D shape;
    const Rigidbody3D* body;
  };
  std::vector<Entry> entries;
  for (Collider3D* c : Colliders(kAllLayers, QueryTriggers::Collide)) entries.push_back({c, c->worldShape(), BodyOf(*c)});
  return FindOverlappingPairs<PairKey, Pair>(entries,
                                             [](const Entry& a, const Entry& b) { return ShapesOverlap(a.shape, b.shape); });
}

void Physics3DWorld::Notify(const Pair& p, bool enter) {
  const auto tell = [&](Collider3D& self, Collider3D& other) {
    const Contact3D contact{self, other};
    for (ContactListener3D* l : ListenersOf(self)) {
      physics_detail::SafeInvoke("3D contact callback", [&] {
        if (p.trigger) enter ? l->OnTriggerEnter(contact) : l->OnTriggerExit(contact);
        else enter ? l->OnCollisionEnter(contact) : l->OnCollisionExit(contact);
      });
    }
  };
  // Both handles are resolved again for the second side, because callbacks on the first may have
  // destroyed either collider. When one gives null, neither side is told.
  if (Collider3D* a = p.a.get(); a && p.b.get()) tell(*a, *p.b.get());
  if (Collider3D* b = p.b.get(); b && p.a.get()) tell(*b, *p.a.get());
}

}  // namespace engine
