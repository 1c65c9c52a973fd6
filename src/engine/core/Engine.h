// Engine: owns the world (scenes, objects, components), time, random numbers, routines and
// the frame loop. There is one Engine at a time; Engine::Get() reaches it.
//
// FRAME ORDER (every frame, in this order; tests rely on it):
//   1. Time        read the clock; deltas (capped), time scale applied
//   2. Input       hooks of Phase::Input (SDL events, touches, keys, app events)
//   3. Fixed       0..n fixed steps of fixedDeltaTime: FixedUpdate, Phase::Physics hooks,
//                  then routines waiting for FixedStep
//   4. Update      Start for components not yet started, then Update (update order, then
//                  creation order)
//   5. Routines    routines whose wait is over (frames, seconds, predicates, operations);
//                  background scene loads advance
//   6. Tweens      hooks of Phase::Tweens
//   7. LateUpdate
//   8. Destroys    a pending scene load is activated, then deferred destroys are carried out
//   9. Render      hooks of Phase::Render
//  10. EndOfFrame  routines waiting for EndOfFrame
//  11. Audio       hooks of Phase::Audio (mixer bookkeeping)
//  then the clock's EndFrame (a virtual clock steps) and the frame limiter.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AppEvents.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

enum class Phase { Input, Physics, Tweens, Render, Audio };

struct EngineConfig {
  /// null: the steady clock.
  std::unique_ptr<IClock> clock;
  uint64_t seed = 0x5eed;
  int targetFrameRate = 60;
  PlatformInfo platform;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine. Calling it with none alive is a bug (asserts).
  static Engine& Get();
  static bool Exists();

  Time& time() { return time_; }
  IClock& clock() { return *clock_; }
  Random& random() { return random_; }
  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }
  Templates& templates() { return templates_; }
  RoutineRunner& routines() { return routines_; }
  AppEvents& app() { return app_; }
  const PlatformInfo& platform() const { return platform_; }

  /// Runs `fn` every frame at `phase`, until the returned Connection is dropped.
  [[nodiscard]] Connection AddHook(Phase phase, std::function<void()> fn);

  /// One frame, in the order written at the top of this file.
  void Frame();
  /// Frames until a quit is requested or `maxFrames` frames ran (-1: no limit).
  void Run(int64_t maxFrames = -1);
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Raises applicationQuit and tears the scenes down (also done by the destructor).
  void Shutdown();

  uint64_t fixedStepCount() const { return fixedSteps_; }

 private:
  void BeginTime();
  void RunFixedSteps();
  void RunHooks(Phase phase);
  void Pace();

  std::unique_ptr<IClock> clock_;
  Time time_;
  Random random_;
  PlatformInfo platform_;
  AppEvents app_;
  RoutineRunner routines_;
  World world_;
  SceneManager scenes_;
  Templates templates_;
  std::array<Event<>, 5> hooks_;
  Connection quitConnection_;
  double lastClock_ = 0;
  double frameStart_ = 0;
  double fixedAccumulator_ = 0;
  uint64_t fixedSteps_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

/// Shorthands for the engine's services.
inline Time& GameTime() { return Engine::Get().time(); }
inline Random& Rng() { return Engine::Get().random(); }
/// Creates an object in the active scene, or under `parent` in the parent's scene.
GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
inline void Destroy(GameObject* o) { Engine::Get().world().Destroy(o); }
inline void Destroy(Component* c) { Engine::Get().world().Destroy(c); }

}  // namespace engine
