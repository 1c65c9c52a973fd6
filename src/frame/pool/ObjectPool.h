// ObjectPool: idle scene objects kept for reuse. The owner makes objects itself: Take() an idle
// one, or instantiate and AddInUse(); Release() it when its work ends. Objects destroyed while
// idle are skipped. Releasing (or adding) an object twice lists it once, so it can never be
// handed to two owners.
//
// Every operation on one object costs the same however many objects the pool holds: each
// pooled object carries a PoolSlot that remembers its list and place. An object belongs to
// one pool at a time (adding it to another moves it there). Main thread only.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ObjectPool;

/// Where a pooled object is listed (kept by the object itself).
class PoolSlot final : public engine::Component {
 public:
  enum class State { None, Free, InUse };
  const ObjectPool* pool = nullptr;
  State state = State::None;
  std::size_t index = 0;  // place in the in-use list
};

class ObjectPool {
 public:
  ObjectPool() = default;
  ObjectPool(ObjectPool&&) noexcept = default;
  ObjectPool& operator=(ObjectPool&&) noexcept = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  /// The earliest released live object, activated and moved to in-use; null when none.
  engine::GameObject* Take();
  /// Registers an object made by the caller as in use (not activated; listed once).
  void AddInUse(engine::GameObject& object);
  /// Moves an object to the end of the free list (its active state untouched).
  void Release(engine::GameObject& object);
  /// Sets the active state first, then releases.
  void Release(engine::GameObject& object, bool active);
  /// Deactivates every in-use object and frees them, in order.
  void ReleaseAll();
  /// Destroys every listed object (in use first, then free) and empties both lists.
  void DestroyAll();
  /// Room for `objects` objects going in and out of use without the lists growing.
  void Reserve(std::size_t objects);

  std::size_t freeCount() const { return freeCount_; }
  std::size_t inUseCount() const { return inUse_.size() - holes_; }
  bool IsFree(const engine::GameObject& object) const;
  bool IsInUse(const engine::GameObject& object) const;

  /// Calls fn(GameObject&) for every live in-use object, in order. fn must not change this
  /// pool's lists.
  template <typename Fn>
  void ForEachInUse(Fn&& fn) const {
    for (const auto& h : inUse_)
      if (engine::GameObject* o = h.get()) fn(*o);
  }

 private:
  PoolSlot* SlotOf(const engine::GameObject& object) const;
  PoolSlot& EnsureSlot(engine::GameObject& object);
  void PushInUse(engine::GameObject& object, PoolSlot& slot);
  void DropFromInUse(PoolSlot& slot);
  void Compact();

  void PopFreeFront();

  // Free objects in release order from freeHead_ on (may hold stale entries); a vector with a
  // moving head rather than a deque, so steady take-and-release never reaches the heap.
  std::vector<engine::Handle<engine::GameObject>> freeObjects_;
  std::size_t freeHead_ = 0;
  std::vector<engine::Handle<engine::GameObject>> inUse_;      // empty handles are holes
  std::size_t holes_ = 0;
  std::size_t freeCount_ = 0;
};

}  // namespace game
