/*
 * Passes a component's requests on to the services that carry them out: enabling and ordering go
 * to the world of its owner's scene, routines to the running engine's runner. Without an owner,
 * the flag and the order are just stored.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return Is(kEnabled) && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (Is(kEnabled) == on) return;
  Set(kEnabled, on);
  if (owner_) owner_->scene().world().OnComponentEnabled(*this, on);
}

void Component::SetUpdateOrder(int order) {
  updateOrder_ = order;
  if (owner_) owner_->scene().world().Register(*this);  // re-sorts; registering twice is a no-op
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Get().routines().Start(*this, std::move(routine));
}

// The caller's handle is emptied as well, so it no longer refers to the stopped routine.
void Component::StopRoutine(RoutineHandle& handle) {
  Engine::Get().routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { Engine::Get().routines().StopAll(*this); }

}  // namespace engine
