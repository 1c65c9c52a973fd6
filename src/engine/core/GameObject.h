// GameObject: a named node of a scene with a transform, children and components. Objects are
// owned by their scene; code keeps Handle<GameObject> across frames, never raw pointers.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  std::string tag;
  int layer = 0;

  // Activation --------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs Awake (first time) and OnEnable on this object and its active
  /// descendants; deactivating runs OnDisable and stops their routines.
  void SetActive(bool active);
  /// Destroy was called on this object or an ancestor this frame.
  bool destroyPending() const { return destroyPending_; }

  // Hierarchy ---------------------------------------------------------------------------
  GameObject* parent() const { return parent_; }
  /// Re-parents (null = scene root). With worldPositionStays the world position and z
  /// rotation are kept; otherwise the local transform is kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  /// Child by name or by a path of names ("Panel/Title"); null when absent.
  GameObject* Find(std::string_view path) const;
  bool IsChildOf(const GameObject& ancestor) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

  // Components --------------------------------------------------------------------------
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), detail::StepsOf<T>());
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->Is(Component::kDestroyPending))
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->Is(Component::kDestroyPending))
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }

  /// This object first, then its descendants depth first.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }

  /// This object first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls OnMessage on every component of this object; true when one handled it.
  bool SendMessage(std::string_view message, const std::any& arg = {});

 private:
  friend class World;
  friend class Scene;

  /// `steps`: the per-frame steps of the component's type (detail::StepsOf).
  void Attach(std::unique_ptr<Component> c, std::uint8_t steps);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* ch : children_) ch->CollectInChildren(out, includeInactive);
  }

  std::string name_;
  Scene* scene_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // cached: activeSelf and every ancestor active
  bool destroyPending_ = false;
  bool dead_ = false;  // being freed at the end of this frame's destroy step
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
