// Singleton<T>: a service component with one shared instance that every scene reaches through
// T::Instance() and that survives scene loads. T derives from Singleton<T> and names itself:
//
//   class DataTransaction : public Singleton<DataTransaction> {
//    public:
//     static constexpr std::string_view kTypeName = "DataTransaction";
//   };
//
// Instance() finds the first active T in the loaded scenes, or creates one on a new object
// "(singleton) " + kTypeName. Only once the application has begun to quit does it refuse (and
// return null with a warning). Destroying a copy that is not the registered instance changes
// nothing; destroying the registered instance during play lets the next call find or create
// another. Main thread only; Instance() may be re-entered from T's own Awake.
//
// A subclass with its own creation step (it does not register itself) overrides Awake without
// calling Singleton<T>::Awake; Instance() then finds it in the scene.
#pragma once

#include <fmt/format.h>

#include <mutex>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (Quitting()) {
      engine::Log().warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                         T::kTypeName);
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(creationLock_);
    if (T* live = sharedInstance_.get()) return live;
    return FindOrCreate();
  }

 protected:
  /// Called once on a component that Instance() has just created.
  virtual void OnSingletonCreated() {}

  /// The component Instance() is creating registers itself here, so Instance() called again
  /// from a subclass's set-up already sees it. A copy placed in a scene is found (and kept)
  /// by the first Instance() call instead.
  void Awake() override {
    if (creating_) sharedInstance_ = engine::Handle<T>(static_cast<T*>(this));
  }

 private:
  static bool Quitting() { return !engine::Engine::Exists() || engine::Engine::Get().app().quitting; }

  static T* FindOrCreate() {
    auto& world = engine::Engine::Get().world();
    const auto all = world.FindObjectsOfType<T>();
    sharedInstance_ = engine::Handle<T>(all.empty() ? nullptr : all.front());
    if (all.size() > 1) {
      engine::Log().error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
          "might fix it.");
      return all.front();
    }
    if (all.size() == 1) {
      engine::Log().info("[Singleton] Using instance already created: {}", all.front()->gameObject().name());
      world.DontDestroyOnLoad(all.front()->gameObject());
      return all.front();
    }
    return Create(world);
  }

  static T* Create(engine::World& world) {
    auto& object = engine::CreateObject(fmt::format("(singleton) {}", T::kTypeName));
    T* created = nullptr;
    creating_ = true;
    try {
      created = &object.template AddComponent<T>();
    } catch (const std::exception& e) {
      engine::Log().error("[Singleton] cannot create {}: {}", T::kTypeName, e.what());
    }
    creating_ = false;
    if (!created || created->awakeFailed()) {
      engine::Log().error("[Singleton] {} failed to set itself up; no instance", T::kTypeName);
      sharedInstance_ = nullptr;
      world.Destroy(&object);
      return nullptr;
    }
    sharedInstance_ = engine::Handle<T>(created);
    static_cast<Singleton<T>*>(created)->OnSingletonCreated();
    world.DontDestroyOnLoad(object);
    engine::Log().info("[Singleton] An instance of {} is needed in the scene, so '{}' was created with DontDestroyOnLoad.",
                       T::kTypeName, object.name());
    return created;
  }

  static inline engine::Handle<T> sharedInstance_{};
  static inline std::recursive_mutex creationLock_{};
  static inline bool creating_ = false;
};

}  // namespace game
