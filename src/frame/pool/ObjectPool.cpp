#include "frame/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {
namespace {

template <typename List>
bool Holds(const List& list, const engine::GameObject& o) {
  return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.get() == &o; });
}

}  // namespace

engine::GameObject* ObjectPool::Take() {
  while (!freeObjects_.empty()) {
    engine::GameObject* o = freeObjects_.front().get();
    freeObjects_.pop_front();
    if (!o || o->destroyPending()) continue;
    inUseObjects_.emplace_back(o);
    o->SetActive(true);
    return o;
  }
  return nullptr;
}

void ObjectPool::AddInUse(engine::GameObject& object) {
  if (!IsInUse(object)) inUseObjects_.emplace_back(&object);
}

void ObjectPool::Release(engine::GameObject& object) {
  std::erase_if(inUseObjects_, [&](const auto& h) { return h.get() == &object; });
  if (!IsFree(object)) freeObjects_.emplace_back(&object);
}

void ObjectPool::Release(engine::GameObject& object, bool active) {
  object.SetActive(active);
  Release(object);
}

void ObjectPool::ReleaseAll() {
  for (auto& h : inUseObjects_) {
    engine::GameObject* o = h.get();
    if (!o) continue;
    o->SetActive(false);
    if (!IsFree(*o)) freeObjects_.push_back(h);
  }
  inUseObjects_.clear();
}

void ObjectPool::DestroyAll() {
  for (auto& h : inUseObjects_) engine::Destroy(h.get());
  for (auto& h : freeObjects_) engine::Destroy(h.get());
  inUseObjects_.clear();
  freeObjects_.clear();
}

bool ObjectPool::IsFree(const engine::GameObject& object) const { return Holds(freeObjects_, object); }
bool ObjectPool::IsInUse(const engine::GameObject& object) const { return Holds(inUseObjects_, object); }

}  // namespace game
