#include "characters/triggers/LogicTrigger.h"

namespace game {
namespace {

void Run(const engine::CallbackList& list) {
  if (!list.empty()) list.Invoke();
}

}  // namespace

void LogicTrigger::Trigger() { Run(OnFired); }
void LogicTrigger::Start() { Run(OnStart); }
void LogicTrigger::OnEnable() { Run(OnEnableEvent); }
void LogicTrigger::OnDisable() { Run(OnDisableEvent); }
void LogicTrigger::OnDestroy() { Run(OnDestroyEvent); }

}  // namespace game
