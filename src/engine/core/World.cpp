#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineRunner.h"

namespace engine {
void World::Wake(Component& c) {
  if (c.Is(Component::kAwoken)) return;
  c.Set(Component::kAwoken, true);
  c.Set(Component::kAwakeFailed, !detail::SafeCall("Awake", [&] { c.Awake(); }));
}

void World::Enable(Component& c) {
  if (c.Is(Component::kEnabled) && !c.Is(Component::kEnabledCalled) && !c.Is(Component::kDestroyPending)) {
    c.Set(Component::kEnabledCalled, true);
    detail::SafeCall("OnEnable", [&] { c.OnEnable(); });
  }
}

void World::Disable(Component& c) {
  if (c.Is(Component::kEnabledCalled)) {
    c.Set(Component::kEnabledCalled, false);
    detail::SafeCall("OnDisable", [&] { c.OnDisable(); });
  }
}

World::World(RoutineRunner& routines)
    : routines_(routines),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", *this)),
      active_(std::make_unique<Scene>("Empty", *this)) {}

World::~World() {
  // Orderly shutdown: every object gets OnDisable and OnDestroy, like a final scene unload.
  for (Scene* s : {active_.get(), persistent_.get()})
    for (GameObject* root : s->roots_) Destroy(root);
  FlushDestroys();
}

Scene& World::ReplaceActiveScene(std::string name) {
  for (GameObject* root : active_->roots_) Destroy(root);
  FlushDestroys();
  active_ = std::make_unique<Scene>(std::move(name), *this);
  return *active_;
}

void World::MoveToScene(GameObject& object, Scene& target) {
  Scene& from = *object.scene_;
  if (&from == &target) return;
  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  for (GameObject* o : subtree) {
    auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                           [o](const auto& p) { return p.get() == o; });
    target.objects_.push_back(std::move(*it));
    from.objects_.erase(it);
    o->scene_ = &target;
  }
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  std::erase(root->scene_->roots_, root);
  MoveToScene(*root, *persistent_);
  persistent_->roots_.push_back(root);
}

void World::Register(Component& c) {
  if (c.sequence_ == 0) {
    c.sequence_ = ++nextSequence_;
    if (!behaviours_.empty() && behaviours_.back() && behaviours_.back()->updateOrder_ > c.updateOrder_)
      sortNeeded_ = true;
    // Appended to every list it belongs to: each stays the subsequence of the full list.
    behaviours_.push_back(&c);
    // The start list also takes back waiting components out of creation order.
    if (!unstarted_.empty() && unstarted_.back()->updateOrder_ > c.updateOrder_) startsUnsorted_ = true;
    unstarted_.push_back(&c);
    if (c.steps_ & detail::kUpdateStep) updates_.push_back(&c);
    if (c.steps_ & detail::kLateUpdateStep) lateUpdates_.push_back(&c);
    if (c.steps_ & detail::kFixedUpdateStep) fixedUpdates_.push_back(&c);
  } else {
    sortNeeded_ = true;
  }
}

void World::EndBuild(GameObject& root) {
  if (--building_ == 0) WakeTree(root);
}

void World::EndBuild(Scene& scene) {
  if (--building_ != 0) return;
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) WakeTree(*scene.roots_[i]);
  // Objects the build kept across loads (a singleton made on first use) left the scene's
  // roots; they wake with it. Those already awake are passed over.
  for (std::size_t i = 0; i < persistent_->roots_.size(); ++i) WakeTree(*persistent_->roots_[i]);
}

void World::WakeTree(GameObject& node) {
  if (!node.activeInHierarchy_ || node.dead_) return;
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    Component& c = *node.components_[i];
    Wake(c);
    Enable(c);
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) WakeTree(*node.children_[i]);
}

void World::MarkOwnerLive(GameObject& node) {
  const bool live = node.activeInHierarchy_ && !node.destroyPending_;
  for (auto& c : node.components_) c->Set(Component::kOwnerLive, live);
}

void World::OnHierarchyActivation(GameObject& node, bool /*activeSelf*/) {
  const bool now = node.activeSelf_ && (!node.parent_ || node.parent_->activeInHierarchy_);
  if (now != node.activeInHierarchy_) {
    node.activeInHierarchy_ = now;
    MarkOwnerLive(node);
    if (building_ > 0) {
      if (now)
        for (auto& c : node.components_) ListToStart(*c);
      for (auto* ch : node.children_) OnHierarchyActivation(*ch, true);
      return;
    }
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
      Component& c = *node.components_[i];
      if (now) {
        Wake(c);
        Enable(c);
        ListToStart(c);
      } else {
        Disable(c);
      }
    }
    if (!now) routines_.StopAllOn(node);
  }
  for (std::size_t i = 0; i < node.children_.size(); ++i) OnHierarchyActivation(*node.children_[i], true);
}

void World::OnComponentEnabled(Component& c, bool enabled) {
  if (!c.owner_->activeInHierarchy_) return;
  if (enabled) {
    Wake(c);
    Enable(c);
    ListToStart(c);
  } else {
    Disable(c);
  }
}

void World::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyPending_ = true;
    MarkOwnerLive(*o);
    for (auto* ch : o->children_) stack.push_back(ch);
  }
  pendingObjects_.push_back(Handle<GameObject>(object));
}

void World::Destroy(Component* component) {
  if (!component || component->Is(Component::kDestroyPending)) return;
  component->Set(Component::kDestroyPending, true);
  pendingComponents_.push_back(Handle<Component>(component));
}

void World::DestroyNow(GameObject& object) {
  if (object.dead_) return;
  // Callbacks first, while the whole subtree still exists.
  if (object.activeInHierarchy_) {
    object.activeSelf_ = false;
    OnHierarchyActivation(object, false);
  }
  std::vector<GameObject*> subtree{&object};
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (auto* ch : subtree[i]->children_) subtree.push_back(ch);
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.Set(Component::kDestroyPending, true);
      c.Set(Component::kDead, true);
      if (c.Is(Component::kAwoken)) detail::SafeCall("OnDestroy", [&] { c.OnDestroy(); });
    }
    routines_.StopAllOn(*o);
    o->dead_ = true;
    o->destroyPending_ = true;
    MarkOwnerLive(*o);
  }
  Detach(object);
  hasHoles_ = true;
}

void World::Detach(GameObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  std::erase(list, &object);
  object.parent_ = nullptr;
  object.transform_.ParentChanged();
}

void World::DestroyComponentNow(Component& c) {
  c.Set(Component::kDead, true);
  Disable(c);
  if (c.Is(Component::kAwoken)) detail::SafeCall("OnDestroy", [&] { c.OnDestroy(); });
  routines_.StopAll(c);
  hasHoles_ = true;
}

void World::FlushDestroys() {
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    auto objects = std::move(pendingObjects_);
    auto components = std::move(pendingComponents_);
    pendingObjects_.clear();
    pendingComponents_.clear();
    for (auto& h : components)
      if (Component* c = h.get(); c && !c->owner_->dead_) DestroyComponentNow(*c);
    for (auto& h : objects)
      if (GameObject* o = h.get()) DestroyNow(*o);
    Compact();
  }
}

void World::Compact() {
  if (!hasHoles_) return;
  hasHoles_ = false;
  // Drop list entries before freeing anything they point at.
  for (auto* list : {&behaviours_, &unstarted_, &updates_, &lateUpdates_, &fixedUpdates_})
    std::erase_if(*list, [](const Component* c) { return c->Is(Component::kDead); });
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  for (Scene* s : {active_.get(), persistent_.get()}) {
    for (auto& o : s->objects_) {
      if (o->dead_) continue;
      auto& comps = o->components_;
      for (auto& c : comps)
        if (c->Is(Component::kDead)) deadComponents.push_back(std::move(c));
      std::erase(comps, nullptr);
    }
    auto it = std::stable_partition(s->objects_.begin(), s->objects_.end(), [](const auto& o) { return !o->dead_; });
    std::move(it, s->objects_.end(), std::back_inserter(deadObjects));
    s->objects_.erase(it, s->objects_.end());
  }
  deadComponents.clear();
  // Free children before parents (they were appended after them).
  while (!deadObjects.empty()) deadObjects.pop_back();
}

// Creation numbers are unique, so the order is total and every list sorts to the same
// sequence (a plain sort gives what a stable one would, without its buffer).
bool World::RunsBefore(const Component* a, const Component* b) {
  return a->updateOrder_ != b->updateOrder_ ? a->updateOrder_ < b->updateOrder_ : a->sequence_ < b->sequence_;
}

void World::SortIfNeeded() {
  if (sortNeeded_) {
    sortNeeded_ = false;
    startsUnsorted_ = false;
    for (auto* list : {&behaviours_, &unstarted_, &updates_, &lateUpdates_, &fixedUpdates_})
      std::sort(list->begin(), list->end(), RunsBefore);
  } else if (startsUnsorted_) {
    startsUnsorted_ = false;
    std::sort(unstarted_.begin(), unstarted_.end(), RunsBefore);
  }
}

void World::ListToStart(Component& c) {
  if (!c.Is(Component::kWaiting) || !c.Is(Component::kEnabled) || c.Is(Component::kDestroyPending) ||
      !c.owner_->activeInHierarchy_)
    return;
  c.Set(Component::kWaiting, false);
  // During the start step: one after the component starting now starts in this pass, as it
  // would had it never left the list.
  if (startEnd_ > 0 && RunsBefore(unstarted_[startAt_], &c)) {
    const auto first = unstarted_.begin() + static_cast<std::ptrdiff_t>(startAt_ + 1);
    const auto end = unstarted_.begin() + static_cast<std::ptrdiff_t>(startEnd_);
    unstarted_.insert(std::lower_bound(first, end, &c, RunsBefore), &c);
    ++startEnd_;
    return;
  }
  // Otherwise at the next start step, in order.
  if (!unstarted_.empty() && !startsUnsorted_ && RunsBefore(&c, unstarted_.back())) startsUnsorted_ = true;
  unstarted_.push_back(&c);
}

void World::RunStarts() {
  SortIfNeeded();
  // Components added by a Start wait a frame (they come after startEnd_); one put back on the
  // list by a Start may join the pass (ListToStart).
  startEnd_ = unstarted_.size();
  for (startAt_ = 0; startAt_ < startEnd_; ++startAt_) {
    Component* c = unstarted_[startAt_];
    if (c->Is(Component::kStarted) || c->Is(Component::kDestroyPending)) continue;
    // Most of those that cannot start are on inactive pooled objects: off the list until
    // their object is activated, so that later frames do not walk them.
    if (!c->Is(Component::kEnabled) || !c->owner_->activeInHierarchy_) {
      c->Set(Component::kWaiting, true);
      continue;
    }
    c->Set(Component::kStarted, true);
    detail::SafeCall("Start", [&] { c->Start(); });
  }
  // Every entry the pass walked is done: started, waiting or never to start.
  unstarted_.erase(unstarted_.begin(), unstarted_.begin() + static_cast<std::ptrdiff_t>(startEnd_));
  startEnd_ = 0;
}

// The three per-frame steps share one shape: started, enabled, on a live active object.
template <void (Component::*Step)()>
void World::RunStep(const std::vector<Component*>& list, const char* name) {
  const std::size_t n = list.size();  // components added during the step wait a frame
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // Flags of the component only: its object's state is mirrored in kOwnerLive.
    if (!c->Runs()) continue;
    try {
      (c->*Step)();
    } catch (const std::exception& e) {
      Log().error("{} threw: {}", name, e.what());
    }
  }
}

void World::RunUpdate() { RunStep<&Component::Update>(updates_, "Update"); }
void World::RunLateUpdate() { RunStep<&Component::LateUpdate>(lateUpdates_, "LateUpdate"); }
void World::RunFixedUpdate() { RunStep<&Component::FixedUpdate>(fixedUpdates_, "FixedUpdate"); }

GameObject* World::Find(std::string_view name) const {
  for (Scene* s : {active_.get(), persistent_.get()}) {
    std::vector<GameObject*> queue(s->roots_.begin(), s->roots_.end());
    for (std::size_t i = 0; i < queue.size(); ++i) {
      if (queue[i]->activeInHierarchy_ && !queue[i]->destroyPending_ && queue[i]->name() == name) return queue[i];
      for (auto* ch : queue[i]->children_) queue.push_back(ch);
    }
  }
  return nullptr;
}

std::size_t World::componentCount() const { return behaviours_.size(); }

}  // namespace engine
