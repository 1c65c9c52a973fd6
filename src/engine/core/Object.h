// Base of everything a Handle<T> can point at (game objects, components, routines, tweens,
// playing sounds). An Object owns one slot in the handle table for its whole life; the slot's
// generation changes when the object dies, so every Handle to it answers null afterwards.
#pragma once

#include <cstdint>

namespace engine {

struct HandleId {
  uint32_t index = 0;      // slot in the table; 0 is never used, so {0,0} is the null id
  uint32_t generation = 0;
  constexpr bool operator==(const HandleId&) const = default;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  HandleId handleId() const { return id_; }

 private:
  HandleId id_;
};

/// Looks up a live object by id; null when the id is stale or null.
/// Main thread only.
Object* ResolveHandle(HandleId id);

/// Number of live objects in the handle table (for tests and leak checks).
std::size_t LiveObjectCount();

}  // namespace engine
