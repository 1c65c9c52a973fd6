// Handle<T>: a weak, generation-checked reference to an Object. Holding one never keeps the
// target alive; get() answers null once the target is destroyed, so code can keep handles
// across frames where it must never keep raw pointers.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: a handle is nullable like a pointer
  Handle(const T* target) : id_(target ? target->handleId() : HandleId{}) {}  // NOLINT
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}  // NOLINT: upcast

  /// The target, or null when it was destroyed (or the handle is empty).
  T* get() const {
    static_assert(std::is_base_of_v<Object, T>, "Handle targets derive from engine::Object");
    Object* o = ResolveHandle(id_);
    return o ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }

  HandleId id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }

 private:
  HandleId id_{};
};

}  // namespace engine
