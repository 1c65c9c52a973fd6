// Pool: a component that owns idle instances of one template (children of its object) and
// makes new ones on demand. Returning an instance restores the template's name and resets its
// animator's "Perfect" trigger. Returning an instance twice queues it once.
#pragma once

#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine { class GameObject; }

namespace game {

class Pool final : public engine::Component {
 public:
  /// Instances made when the component wakes (at least this many queued).
  int startAmount = 1;
  /// Name of the registered template (engine Templates) the pool instantiates.
  std::string itemPrefab;

  void Awake() override;

  /// The oldest queued instance, activated; makes one when the queue is empty. Null (logged)
  /// when the template is unknown.
  engine::GameObject* GetItem();
  void ReturnItem(engine::GameObject& item);
  void ReturnItem(engine::GameObject& item, bool active);
  /// Makes n inactive instances under the pool's object and queues them.
  void AddItems(int n);

  std::size_t queued() const { return queue_.size(); }

 private:
  void Queue(engine::GameObject& item);
  std::deque<engine::Handle<engine::GameObject>> queue_;
};

}  // namespace game
