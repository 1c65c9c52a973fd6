/*
 * Keeps idle objects in a queue of handles: AddItems and Queue append at the back, GetItem takes
 * from the front, and both ReturnItem overloads end in Queue. GetItem removes what it hands out,
 * so an object in use has no entry until it is returned.
 */
#include "frame/pool/Pool.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace game {

void Pool::Awake() {
  // With startAmount 5 and 2 queued, 3 are added.
  if (startAmount >= 1 && static_cast<int>(queue_.size()) < startAmount)
    AddItems(startAmount - static_cast<int>(queue_.size()));
}

engine::GameObject* Pool::GetItem() {
  while (true) {
    if (queue_.empty()) AddItems(1);
    // AddItems queues nothing when instantiation fails, and front() on an empty deque is
    // undefined.
    if (queue_.empty()) return nullptr;
    engine::GameObject* item = queue_.front().get();
    queue_.pop_front();
    // Entries whose object is gone or about to be destroyed are dropped.
    if (!item || item->destroyPending()) continue;
    item->SetActive(true);
    return item;
  }
}

void Pool::ReturnItem(engine::GameObject& item) {
  item.SetName(itemPrefab);
  if (auto* animator = item.GetComponent<engine::Animator>()) animator->ResetTrigger("Perfect");
  Queue(item);
}

void Pool::ReturnItem(engine::GameObject& item, bool active) {
  item.SetName(itemPrefab);
  item.SetActive(active);
  if (auto* animator = item.GetComponent<engine::Animator>()) animator->ResetTrigger("Perfect");
  Queue(item);
}

void Pool::AddItems(int n) {
  auto& templates = engine::Engine::Get().templates();
  for (int i = 0; i < n; ++i) {
    engine::GameObject* item = templates.Instantiate(itemPrefab, &gameObject());
    if (!item) return;
    item->SetActive(false);
    queue_.emplace_back(item);
  }
}

void Pool::Queue(engine::GameObject& item) {
  const bool queued = std::any_of(queue_.begin(), queue_.end(), [&](const auto& h) { return h.get() == &item; });
  if (!queued) queue_.emplace_back(&item);
}

}  // namespace game
