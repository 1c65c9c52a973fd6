// Single-source object loaders: each loads an object template from one place (the resource
// store, a bundle file, an on-demand pack), instantiates it and hands over the wanted
// component. A load is one step routine that reports its outcome exactly once: through the
// callbacks, and as one step value (LoadSucceeded or LoadFailed, frame/views/LoadSteps.h);
// any other step is a wait that the engine runs (a frame, a request, a dialog).
//
// C++ has no virtual templates, so a loader implements LoadWith(call), where the call names
// the component to look for (ComponentQuery) and carries the callbacks; the typed Load<T>
// wraps it. Our templates are builders, not objects, so "the template's component" is the
// component on a fresh instance, placed under the call's parent: the caller owns that object
// and needs no copy of its own. A template without the component is a failure (its instance
// is destroyed), so a chain goes on to its next source.
//
// Main thread only. A loader must outlive the routines it returns; the fallback chain keeps
// its loaders alive for its own routines.
#pragma once

#include <any>
#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/resources/ObjectTemplate.h"
#include "frame/views/LoadSteps.h"

namespace game {

/// Which component a load wants, found on a loaded object.
struct ComponentQuery {
  std::string typeName;  // for log lines
  std::function<engine::Component*(engine::GameObject&)> find;
};

template <typename T>
std::string ComponentTypeName() {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(T).name();
  std::free(name);
  return out;
}

template <typename T>
ComponentQuery QueryFor() {
  return {ComponentTypeName<T>(), [](engine::GameObject& o) -> engine::Component* { return o.GetComponent<T>(); }};
}

/// One load's report. The first Succeed or Fail wins: it calls its callback and returns the
/// step value to yield (empty when the call is quiet, or when the load already reported).
class LoadCall {
 public:
  enum class Outcome { None, Succeeded, Failed };
  using Success = std::function<void(engine::Component&)>;

  LoadCall(ComponentQuery query, Success onSuccess, std::function<void()> onFailed, bool yieldsOutcome = true,
           engine::GameObject* parent = nullptr);

  const ComponentQuery& query() const { return query_; }
  /// Where the loaded object goes: the parent given (null: the active scene's root).
  engine::GameObject* parent() const { return parent_.get(); }
  /// A parent was given and has been destroyed since.
  bool parentLost() const { return hadParent_ && !parent_; }

  std::any Succeed(engine::Component& component);
  std::any Fail(std::string reason);

  Outcome outcome() const { return outcome_; }
  /// The success step (empty handles unless the load succeeded).
  const LoadSucceeded& succeeded() const { return succeeded_; }

  /// Instantiates `made` under parent() and returns the wanted component; on a template
  /// without it the object is destroyed and null returned, with an error line naming
  /// `where` and the type.
  engine::Component* Take(const engine::ObjectTemplate& made, const std::string& where) const;

 private:
  ComponentQuery query_;
  Success onSuccess_;
  std::function<void()> onFailed_;
  bool yields_;
  engine::Handle<engine::GameObject> parent_;
  bool hadParent_;
  Outcome outcome_ = Outcome::None;
  LoadSucceeded succeeded_{};
};

using LoadCallPtr = std::shared_ptr<LoadCall>;

class IObjectLoader {
 public:
  virtual ~IObjectLoader() = default;

  /// The step routine of one load, reporting through `call` (see the top).
  virtual engine::Routine LoadWith(LoadCallPtr call) = 0;

  /// The typed form: onSuccess receives the loaded T, onFailed runs on a failure; either may
  /// be empty. The loaded object goes under `parent` (null: the active scene's root).
  template <typename T>
  engine::Routine Load(std::function<void(T&)> onSuccess, std::function<void()> onFailed,
                       engine::GameObject* parent = nullptr) {
    LoadCall::Success success;
    if (onSuccess) success = [onSuccess](engine::Component& c) { onSuccess(static_cast<T&>(c)); };
    return LoadWith(std::make_shared<LoadCall>(QueryFor<T>(), std::move(success), std::move(onFailed), true, parent));
  }
};

using ObjectLoaderPtr = std::shared_ptr<IObjectLoader>;

class IResourcesObjectLoader : public IObjectLoader {
 public:
  virtual const std::string& ResourcePath() const = 0;
};

class IAssetBundleObjectLoader : public IObjectLoader {
 public:
  virtual const std::string& BundlePath() const = 0;
  virtual const std::string& AssetName() const = 0;
};

/// Owns what a loader holds open for its loaded objects; released when the loader goes (in
/// place of an explicit Dispose). None of the loaders needs to hold an object itself: their
/// instances belong to the callers.
class LoadedResourceHandle {
 public:
  LoadedResourceHandle() = default;
  virtual ~LoadedResourceHandle() = default;
  LoadedResourceHandle(const LoadedResourceHandle&) = delete;
  LoadedResourceHandle& operator=(const LoadedResourceHandle&) = delete;

 protected:
  /// A template kept alive with the loader (null: none).
  engine::ObjectTemplatePtr heldObject;
};

}  // namespace game
