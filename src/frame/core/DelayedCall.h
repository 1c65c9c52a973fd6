// Delayed calls and the routine launcher.
//  - DelayedCall::Run(s, action): a routine (not started) that waits s seconds of game time,
//    then calls action if set. Start it on your own component so it dies with it. Even 0 s
//    waits for a later frame.
//  - CoroutineLauncher::Launch(routine): runs `routine` on an object of its own ("Coroutiner")
//    that survives scene loads and is destroyed as soon as the routine ends (never, if it never
//    ends).
//  - CoroutineFunction::PlayAfterTime(s, action): the delayed call on a shared host.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Routine.h"
#include "frame/core/SceneSingleton.h"

namespace game {

struct DelayedCall {
  static engine::Routine Run(float seconds, std::function<void()> action);
};

class CoroutinerInstance final : public engine::Component {
 public:
  void Awake() override;
  /// Starts DestroyWhenComplete(routine) here and returns its handle.
  engine::RoutineHandle ProcessWork(engine::Routine routine);

 private:
  engine::Routine DestroyWhenComplete(engine::Routine routine);
};

struct CoroutineLauncher {
  static engine::RoutineHandle Launch(engine::Routine routine);
};

class CoroutineFunction final : public SceneSingleton<CoroutineFunction> {
 public:
  static constexpr std::string_view kTypeName = "CoroutineFunction";
  void PlayAfterTime(float seconds, std::function<void()> action);

 private:
  static engine::Routine WaitThenInvoke(float seconds, std::function<void()> action);
};

}  // namespace game
