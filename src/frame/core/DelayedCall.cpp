/*
 * Wraps work in routines that live on a component: the caller's own for Run, a throwaway object's
 * for Launch, the shared instance's for PlayAfterTime.
 */
#include "frame/core/DelayedCall.h"

#include "engine/core/Engine.h"

namespace game {

// `action` is taken by value so that the suspended routine owns it during the wait.
engine::Routine DelayedCall::Run(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  if (action) action();
}

void CoroutinerInstance::Awake() { engine::Engine::Get().world().DontDestroyOnLoad(gameObject()); }

engine::RoutineHandle CoroutinerInstance::ProcessWork(engine::Routine routine) {
  return StartRoutine(DestroyWhenComplete(std::move(routine)));
}

engine::Routine CoroutinerInstance::DestroyWhenComplete(engine::Routine routine) {
  // Awaiting the work here puts the destroy after its last step; destroying the host earlier would
  // take the running routine with it.
  co_await std::move(routine);
  engine::Destroy(&gameObject());
}

engine::RoutineHandle CoroutineLauncher::Launch(engine::Routine routine) {
  auto& host = engine::CreateObject("Coroutiner").AddComponent<CoroutinerInstance>();
  return host.ProcessWork(std::move(routine));
}

void CoroutineFunction::PlayAfterTime(float seconds, std::function<void()> action) {
  StartRoutine(WaitThenInvoke(seconds, std::move(action)));
}

engine::Routine CoroutineFunction::WaitThenInvoke(float seconds, std::function<void()> action) {
  co_await engine::Seconds(seconds);
  if (action) action();
}

}  // namespace game
