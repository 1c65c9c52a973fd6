/*
 * Keeps the report of a single load and turns a template into the wanted component. Take only
 * instantiates and looks the component up; the loader must still pass the result to Succeed or
 * Fail, and the first of those settles the outcome.
 */
#include "songdata/loaders/ObjectLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

LoadCall::LoadCall(ComponentQuery query, Success onSuccess, std::function<void()> onFailed, bool yieldsOutcome,
                   engine::GameObject* parent)
    : query_(std::move(query)),
      onSuccess_(std::move(onSuccess)),
      onFailed_(std::move(onFailed)),
      yields_(yieldsOutcome),
      parent_(parent),
      hadParent_(parent != nullptr) {}

std::any LoadCall::Succeed(engine::Component& component) {
  if (outcome_ != Outcome::None) return {};
  // Set before the callback runs, so a second report made from inside it is ignored.
  outcome_ = Outcome::Succeeded;
  succeeded_ = LoadSucceeded{engine::Handle<engine::GameObject>(&component.gameObject()),
                             engine::Handle<engine::Component>(&component)};
  if (onSuccess_) onSuccess_(component);
  return yields_ ? std::any(succeeded_) : std::any();
}

std::any LoadCall::Fail(std::string reason) {
  if (outcome_ != Outcome::None) return {};
  outcome_ = Outcome::Failed;
  if (onFailed_) onFailed_();
  return yields_ ? std::any(LoadFailed{std::move(reason)}) : std::any();
}

engine::Component* LoadCall::Take(const engine::ObjectTemplate& made, const std::string& where) const {
  // Checked first because a lost parent reads as null, which would put the object at the scene
  // root.
  if (parentLost()) {
    engine::Log().error("{}: the object to load under is gone", where);
    return nullptr;
  }
  engine::GameObject* object = made.Instantiate(parent());
  if (!object) return nullptr;
  engine::Component* component = query_.find ? query_.find(*object) : nullptr;
  if (!component) {
    engine::Log().error("{}: template has no {} component", where, query_.typeName);
    // The caller gets only null and could not clean up the instance itself.
    engine::Destroy(object);
  }
  return component;
}

}  // namespace game
