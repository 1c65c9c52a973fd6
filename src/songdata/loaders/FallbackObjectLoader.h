// FallbackObjectLoader: a chain of single-source loaders tried in order until one yields the
// wanted component. Built fluently and bound to a host component:
//
//   auto chain = FallbackObjectLoader::Create(*this)
//                    .AddLoader(std::make_shared<AssetDeliveryBundleLoader>(bundlePath, id))
//                    .AddLoader(std::make_shared<ResourcesObjectLoader>(folder + "/" + id));
//   co_await chain.Load<Character>(parent);                       // routine form
//   chain.Load<Character>(onSuccess, onFailed, parent);           // callback form, on the host
//
// Either form reports exactly once. The routine form runs each loader's step routine as a
// nested routine (its waits pass through to the engine, so every loader works in it, also
// one that waits for a pack) and yields only the outcome: the first LoadSucceeded, else one
// LoadFailed after logging "LOAD OBJECT FAILED". The callback form starts its steps on the
// host: onSuccess comes from the first loader that succeeds, onFailed only once every loader
// has failed (an empty chain fails at once); a loader that ends without reporting counts as
// failed. Between a failing loader and the next one the steps overlap by a frame. Destroying
// the host stops its steps: no callback runs afterwards.
//
// The chain is a cheap handle on shared state: copies are the same chain, and running loads
// keep the loaders alive. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "songdata/loaders/ObjectLoader.h"

namespace game {

class FallbackObjectLoader {
 public:
  /// A new chain without loaders, bound to `host`.
  static FallbackObjectLoader Create(engine::Component& host) { return Create(&host); }
  /// Null host: a chain for the routine forms only; its callback form logs an error and
  /// reports nothing.
  static FallbackObjectLoader Create(engine::Component* host);

  /// Appends `loader` (ignored when null) and returns this chain.
  FallbackObjectLoader& AddLoader(ObjectLoaderPtr loader);
  std::size_t size() const { return state_->loaders.size(); }

  /// The routine form (see the top).
  template <typename T>
  engine::Routine Load(engine::GameObject* parent = nullptr) const {
    return RoutineForm(state_, QueryFor<T>(), engine::Handle<engine::GameObject>(parent), parent != nullptr);
  }

  /// The routine form without step values of its own: the outcome (LoadSucceeded or
  /// LoadFailed) goes into *outcome when it ends. For callers that pass on only part of it.
  template <typename T>
  engine::Routine LoadInto(std::shared_ptr<std::any> outcome, engine::GameObject* parent = nullptr) const {
    return Quiet(state_, QueryFor<T>(), engine::Handle<engine::GameObject>(parent), parent != nullptr,
                 std::move(outcome));
  }

  /// The callback form, started on the host (see the top); either callback may be empty.
  template <typename T>
  void Load(std::function<void(T&)> onSuccess, std::function<void()> onFailed,
            engine::GameObject* parent = nullptr) const {
    LoadCall::Success success;
    if (onSuccess) success = [onSuccess](engine::Component& c) { onSuccess(static_cast<T&>(c)); };
    StartCallbackForm(QueryFor<T>(), std::move(success), std::move(onFailed), parent);
  }

  /// Tries the loaders from `index` on: the first success is yielded, a failure passes to
  /// the next index; a loader that ends without reporting ends the routine. At or past the
  /// end: one LoadFailed.
  template <typename T>
  engine::Routine LoadFrom(std::size_t index, engine::GameObject* parent = nullptr) const {
    return FromIndex(state_, QueryFor<T>(), engine::Handle<engine::GameObject>(parent), parent != nullptr, index);
  }

 private:
  struct State {
    std::vector<ObjectLoaderPtr> loaders;
    engine::Handle<engine::Component> host;
    bool bound = false;
  };
  using StatePtr = std::shared_ptr<const State>;
  struct Step;

  FallbackObjectLoader() = default;
  void StartCallbackForm(ComponentQuery query, LoadCall::Success onSuccess, std::function<void()> onFailed,
                         engine::GameObject* parent) const;
  static engine::Routine Quiet(StatePtr state, ComponentQuery query, engine::Handle<engine::GameObject> parent,
                               bool hadParent, std::shared_ptr<std::any> outcome);
  static engine::Routine RoutineForm(StatePtr state, ComponentQuery query, engine::Handle<engine::GameObject> parent,
                                     bool hadParent);
  static engine::Routine FromIndex(StatePtr state, ComponentQuery query, engine::Handle<engine::GameObject> parent,
                                   bool hadParent, std::size_t index);
  static engine::Routine RunStep(std::shared_ptr<const Step> step, std::size_t index);
  static void StartStep(std::shared_ptr<const Step> step, std::size_t index);

  std::shared_ptr<State> state_;
};

}  // namespace game
