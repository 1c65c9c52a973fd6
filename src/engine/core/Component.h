// Component: behaviour attached to a GameObject. The engine calls the virtual steps below in
// the frame order written down in Engine.h. Rules (the same as every component engine):
//  - Awake runs once, when the component first exists on an active object.
//  - OnEnable / OnDisable run each time it becomes active-and-enabled or stops being so.
//  - Start runs once, before the component's first Update, in the frame after it was added
//    when it was added during an Update (all of a frame's Starts run before its Updates).
//  - OnDestroy runs at the end of the frame in which Destroy was called (only if Awake ran).
// Callbacks must not throw; an exception escaping one is logged and swallowed by the engine.
#pragma once

#include <any>
#include <cstdint>
#include <string_view>

#include "engine/core/ComponentSteps.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// Named message sent with GameObject::SendMessage; return true when handled.
  virtual bool OnMessage(std::string_view /*message*/, const std::any& /*arg*/) { return false; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return Is(kEnabled); }
  void SetEnabled(bool on);
  /// Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Awake ended by an exception (the component exists but never set itself up).
  bool awakeFailed() const { return Is(kAwakeFailed); }

  /// Update order: lower runs first; ties keep creation order. Set before the first frame
  /// (controllers that must run first use a negative value).
  int updateOrder() const { return updateOrder_; }
  void SetUpdateOrder(int order);

  /// Starts a routine hosted by this component: it runs at once up to its first wait and is
  /// destroyed (never resumed) when this component is destroyed or its object deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 private:
  friend class GameObject;
  friend class World;

  // Lifecycle state, a bit each in one word, so that a frame step tests a component with one
  // compare (Runs) before calling it.
  enum Flag : std::uint16_t {
    kEnabled = 1 << 0,
    kStarted = 1 << 1,
    kDestroyPending = 1 << 2,
    // The owner is active in the hierarchy and not being destroyed: kept by the world whenever
    // either changes, so the per-frame steps test the component alone.
    kOwnerLive = 1 << 3,
    kAwoken = 1 << 4,
    kEnabledCalled = 1 << 5,  // OnEnable ran and OnDisable has not since
    kAwakeFailed = 1 << 6,
    kDead = 1 << 7,  // freed at the end of this frame's destroy step
    // Never started and off the world's start list while it cannot start (its object inactive
    // or itself disabled): put back when it can (World::RunStarts).
    kWaiting = 1 << 8,
  };
  bool Is(Flag f) const { return (flags_ & f) != 0; }
  void Set(Flag f, bool on) { flags_ = static_cast<std::uint16_t>(on ? flags_ | f : flags_ & ~f); }
  /// Started, enabled, not being destroyed and on a live object: the per-frame steps call it.
  bool Runs() const {
    constexpr std::uint16_t kTested = kStarted | kEnabled | kDestroyPending | kOwnerLive;
    return (flags_ & kTested) == (kStarted | kEnabled | kOwnerLive);
  }

  GameObject* owner_ = nullptr;
  std::uint16_t flags_ = kEnabled;
  // The per-frame steps its type has code for (detail::StepsOf, set when it is added): the
  // world lists it for those only.
  uint8_t steps_ = detail::kEveryStep;
  int updateOrder_ = 0;
  uint64_t sequence_ = 0;  // creation order, set when registered
};

}  // namespace engine
