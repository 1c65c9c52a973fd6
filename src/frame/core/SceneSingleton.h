// SceneSingleton<T>: the light singleton for services usually placed in a scene. Instance()
// finds or creates the component (on an object named exactly T::kTypeName) and keeps its
// object across scene loads. A second copy that a later scene brings along removes itself
// (only the component; its object stays) when it wakes. Main thread only.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace game {

template <typename T>
class SceneSingleton : public engine::Component {
 public:
  static T* Instance() {
    if (!engine::Engine::Exists()) return nullptr;
    if (T* live = sharedInstance_.get()) return live;
    auto& world = engine::Engine::Get().world();
    T* found = world.FindObjectOfType<T>();
    if (!found) found = &engine::CreateObject(std::string(T::kTypeName)).template AddComponent<T>();
    sharedInstance_ = engine::Handle<T>(found);
    world.DontDestroyOnLoad(found->gameObject());
    return found;
  }

  /// True when this component is the instance; otherwise destroys this component.
  bool KeepIfInstance() {
    if (Instance() == this) return true;
    engine::Destroy(this);
    return false;
  }

 protected:
  /// Subclasses with a creation step of their own call this first.
  void Awake() override { KeepIfInstance(); }

 private:
  static inline engine::Handle<T> sharedInstance_{};
};

}  // namespace game
