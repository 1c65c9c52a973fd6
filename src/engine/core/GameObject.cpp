/*
 * Keeps an object's place in the hierarchy and its list of components, and reports activation
 * changes to the world. An object without a parent is listed in its scene's roots, otherwise in
 * its parent's children. That list and parent_ must agree, so reparenting updates both before the
 * world is told.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c, std::uint8_t steps) {
  Component& ref = *c;
  // Owner, steps and the live flag are filled in before Register, so the world receives a
  // component that is ready to be listed.
  ref.owner_ = this;
  ref.steps_ = steps;
  ref.Set(Component::kOwnerLive, activeInHierarchy_ && !destroyPending_);
  components_.push_back(std::move(c));
  World& world = scene_->world();
  world.Register(ref);
  if (activeInHierarchy_ && !world.building()) {
    World::Wake(ref);
    World::Enable(ref);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->world().OnHierarchyActivation(*this, active);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

// Follows one name per level and takes the first child that matches: "a/b" looks for a among the
// children, then for b among a's children. An empty path gives null, not this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto* ch : node->children_)
      if (ch->name_ == part) { next = ch; break; }
    node = next;
  }
  return const_cast<GameObject*>(node == this ? nullptr : node);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
    Log().warn("cannot parent '{}' under itself or its own child", name_);
    return;
  }
  // Read before any link changes, since the world values depend on the old parent.
  const Vec3 worldPos = transform_.position();
  const Vec3 worldEuler = transform_.eulerAngles();
  const Vec3 worldScale = transform_.lossyScale();

  auto& oldList = parent_ ? parent_->children_ : scene_->roots_;
  std::erase(oldList, this);
  if (newParent && &newParent->scene() != scene_) newParent->scene().world().MoveToScene(*this, newParent->scene());
  parent_ = newParent;
  (newParent ? newParent->children_ : scene_->roots_).push_back(this);
  transform_.ParentChanged();

  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerAngles(worldEuler);
    // World scale is divided by the new parent's: 6 under a parent of 2 becomes a local 3. An axis
    // where the parent's scale is zero gets 0, which avoids the division.
    const Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::one();
    transform_.SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                              ps.z != 0 ? worldScale.z / ps.z : 0});
  }
  // activeSelf_ is unchanged, but the new ancestors may differ in activity, so the world has to
  // look at the subtree again.
  scene_->world().OnHierarchyActivation(*this, activeSelf_);
}

int GameObject::GetSiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  std::erase(list, this);
  // Clamped after the removal, so the upper bound is the end of the list: among four siblings,
  // index 9 becomes 3, the last place.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), this);
}

bool GameObject::SendMessage(std::string_view message, const std::any& arg) {
  bool handled = false;
  // Indexing with the size read afresh each round keeps the loop valid if a handler attaches a
  // component, which then gets the message too.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->Is(Component::kDestroyPending)) continue;
    // OnMessage stands left of the ||, so later components are still called after one has handled
    // the message.
    detail::SafeCall("OnMessage", [&] { handled = c->OnMessage(message, arg) || handled; });
  }
  return handled;
}

}  // namespace engine
