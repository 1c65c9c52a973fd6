/*
 * Moves scene objects between an in-use list and a free queue, using the PoolSlot on each object
 * as the authority on where it stands. List entries may be out of date: readers check the slot's
 * pool and state and skip what no longer matches. That lets an object leave a list without a
 * search, at the price of holes and stale entries that are squeezed out in batches. Indices are
 * kept for in-use entries, so code that moves those must update the slots.
 */
#include "frame/pool/ObjectPool.h"

#include "engine/core/Engine.h"

namespace game {

PoolSlot* ObjectPool::SlotOf(const engine::GameObject& object) const {
  PoolSlot* slot = object.GetComponent<PoolSlot>();
  // A slot owned by another pool counts as no slot, which hides entries of objects that have since
  // moved there.
  return slot && slot->pool == this ? slot : nullptr;
}

PoolSlot& ObjectPool::EnsureSlot(engine::GameObject& object) {
  PoolSlot* slot = object.GetComponent<PoolSlot>();
  if (!slot) slot = &object.AddComponent<PoolSlot>();
  if (slot->pool != this) {
    slot->pool = this;
    // State and index described a place in the previous pool and must not be used on this one's
    // lists.
    slot->state = PoolSlot::State::None;
  }
  return *slot;
}

void ObjectPool::PushInUse(engine::GameObject& object, PoolSlot& slot) {
  slot.state = PoolSlot::State::InUse;
  slot.index = inUse_.size();
  inUse_.emplace_back(&object);
}

void ObjectPool::DropFromInUse(PoolSlot& slot) {
  // Leaves a hole instead of erasing, so the indices stored in the other slots stay valid.
  inUse_[slot.index].reset();
  ++holes_;
  // Compacting waits until holes pass both 16 and half the list: 17 holes in 33 entries trigger it
  // (34 > 33), 17 in 34 do not. This spreads its cost over many releases.
  if (holes_ > 16 && holes_ * 2 > inUse_.size()) Compact();
}

void ObjectPool::Compact() {
  std::size_t n = 0;
  for (auto& h : inUse_) {
    engine::GameObject* o = h.get();
    if (!o) continue;
    // The slot must follow its entry to the new place, or a later release would empty someone
    // else's.
    if (PoolSlot* slot = SlotOf(*o)) slot->index = n;
    inUse_[n++] = h;
  }
  inUse_.resize(n);
  holes_ = 0;
}

void ObjectPool::PopFreeFront() {
  ++freeHead_;
  if (freeHead_ == freeObjects_.size()) {
    freeObjects_.clear();
    freeHead_ = 0;
  } else if (freeHead_ > 16 && freeHead_ * 2 > freeObjects_.size()) {
    freeObjects_.erase(freeObjects_.begin(), freeObjects_.begin() + static_cast<std::ptrdiff_t>(freeHead_));
    freeHead_ = 0;
  }
}

engine::GameObject* ObjectPool::Take() {
  while (freeHead_ < freeObjects_.size()) {
    // The handle is read before PopFreeFront, which may clear or shift the vector.
    engine::GameObject* o = freeObjects_[freeHead_].get();
    PopFreeFront();
    PoolSlot* slot = o ? SlotOf(*o) : nullptr;
    // An object added back by AddInUse leaves its old entry behind, and one released again can be
    // listed twice; the state check lets just one of them through.
    if (!slot || slot->state != PoolSlot::State::Free) continue;  // stale entry
    --freeCount_;
    if (o->destroyPending()) {
      slot->state = PoolSlot::State::None;
      continue;
    }
    // Listed before activation, so code that runs on activation already finds the object in use.
    PushInUse(*o, *slot);
    o->SetActive(true);
    return o;
  }
  freeCount_ = 0;  // only destroyed objects were left
  return nullptr;
}

void ObjectPool::AddInUse(engine::GameObject& object) {
  PoolSlot& slot = EnsureSlot(object);
  if (slot.state == PoolSlot::State::InUse) return;
  if (slot.state == PoolSlot::State::Free) --freeCount_;  // its free entry goes stale
  PushInUse(object, slot);
}

void ObjectPool::Release(engine::GameObject& object) {
  PoolSlot& slot = EnsureSlot(object);
  if (slot.state == PoolSlot::State::Free) return;
  // The in-use place is given up while slot.index still refers to it; an object new to the pool
  // has none and goes straight to the free list.
  if (slot.state == PoolSlot::State::InUse) DropFromInUse(slot);
  slot.state = PoolSlot::State::Free;
  freeObjects_.emplace_back(&object);
  ++freeCount_;
}

void ObjectPool::Release(engine::GameObject& object, bool active) {
  object.SetActive(active);
  Release(object);
}

void ObjectPool::ReleaseAll() {
  // The list is moved out whole, so no holes need to be made one by one. Objects join the free
  // queue in their in-use order, behind those already waiting.
  const auto inUse = std::move(inUse_);
  inUse_.clear();
  holes_ = 0;
  for (const auto& h : inUse) {
    engine::GameObject* o = h.get();
    PoolSlot* slot = o ? SlotOf(*o) : nullptr;
    if (!slot || slot->state != PoolSlot::State::InUse) continue;
    o->SetActive(false);
    slot->state = PoolSlot::State::Free;
    freeObjects_.push_back(h);
    ++freeCount_;
  }
}

void ObjectPool::DestroyAll() {
  auto forget = [this](const engine::Handle<engine::GameObject>& h) {
    engine::GameObject* o = h.get();
    if (!o) return;
    // Cleared before the destroy, so IsFree and IsInUse stop reporting an object whose destruction
    // is still pending.
    if (PoolSlot* slot = SlotOf(*o)) slot->state = PoolSlot::State::None;
    engine::Destroy(o);
  };
  for (auto& h : inUse_) forget(h);
  // Entries before freeHead_ were already taken from the queue and are not visited.
  for (std::size_t i = freeHead_; i < freeObjects_.size(); ++i) forget(freeObjects_[i]);
  inUse_.clear();
  freeObjects_.clear();
  freeHead_ = 0;
  holes_ = 0;
  freeCount_ = 0;
}

void ObjectPool::Reserve(std::size_t objects) {
  // The in-use list holds holes until half of it is holes; the free list stale entries and
  // taken ones before its head until half of it is those (past 16 of them).
  inUse_.reserve(2 * objects + 17);
  freeObjects_.reserve(2 * objects + 17);
}

bool ObjectPool::IsFree(const engine::GameObject& object) const {
  const PoolSlot* slot = SlotOf(object);
  return slot && slot->state == PoolSlot::State::Free;
}

bool ObjectPool::IsInUse(const engine::GameObject& object) const {
  const PoolSlot* slot = SlotOf(object);
  return slot && slot->state == PoolSlot::State::InUse;
}

}  // namespace game
