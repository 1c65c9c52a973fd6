/*
 * Owns the scene's objects in one flat list and links them into a tree with raw pointers: Create
 * puts each new object in either roots_ or its parent's children_, and Find walks that tree.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() {
  // Children first, so no object outlives the parent pointer it holds.
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::Create(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(std::move(name), *this);
  GameObject& obj = *owned;
  objects_.push_back(std::move(owned));
  if (parent && &parent->scene() == this) {
    obj.parent_ = parent;
    obj.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(&obj);
  } else {
    roots_.push_back(&obj);
  }
  return obj;
}

namespace {
GameObject* FindIn(const std::vector<GameObject*>& list, std::string_view name) {
  // The whole list is checked before any children: with roots A (child X) and X, the root X is
  // found.
  for (auto* o : list)
    if (o->name() == name) return o;
  for (auto* o : list)
    if (auto* f = FindIn(o->children(), name)) return f;
  return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view name) const { return FindIn(roots_, name); }

}  // namespace engine
