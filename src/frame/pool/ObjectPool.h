// ObjectPool: idle scene objects kept for reuse. The owner makes objects itself: Take() an idle
// one, or instantiate and AddInUse(); Release() it when its work ends. Objects destroyed while
// idle are skipped. Releasing (or adding) an object twice lists it once, so it can never be
// handed to two owners. Main thread only.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class ObjectPool {
 public:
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

  std::size_t freeCount() const { return freeObjects_.size(); }
  std::size_t inUseCount() const { return inUseObjects_.size(); }
  bool IsFree(const engine::GameObject& object) const;
  bool IsInUse(const engine::GameObject& object) const;

 private:
  std::deque<engine::Handle<engine::GameObject>> freeObjects_;
  std::vector<engine::Handle<engine::GameObject>> inUseObjects_;
};

}  // namespace game
