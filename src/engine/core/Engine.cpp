/*
 * Drives the game one frame at a time: Frame reads the clock, then runs hooks, fixed steps,
 * component steps and routines in a set order, all working from the same Time. The constructor
 * publishes the engine through a file-wide pointer that Get and the routine time functions read.
 * The destructor clears it only after Shutdown, so code run during teardown can still reach the
 * engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;  // the one running engine (an engine service, not game state)
}

double RoutineGameTime() { return g_current ? g_current->time().time : 0.0; }
double RoutineRealTime() { return g_current ? g_current->time().realtimeSinceStartup : 0.0; }
uint64_t RoutineFrame() { return g_current ? g_current->time().frameCount : 0; }
uint64_t RoutineFixedStep() { return g_current ? g_current->fixedStepCount() : 0; }

Engine::Engine(EngineConfig config)
    : clock_(config.clock ? std::move(config.clock) : std::make_unique<SteadyClock>()),
      random_(config.seed),
      platform_(config.platform),
      world_(routines_),
      scenes_(world_, time_),
      templates_(world_) {
  assert(!g_current && "only one Engine at a time");
  g_current = this;
  time_.targetFrameRate = config.targetFrameRate;
  const double nominal = 1.0 / std::max(1, time_.targetFrameRate);
  lastClock_ = clock_->Now() - nominal;  // the first frame gets a normal delta, not zero
  // A quit request only raises the flag; Run tests it between frames, so the current frame is
  // completed.
  quitConnection_ = app_.quitRequested.Subscribe([this] { quitRequested_ = true; });
}

Engine::~Engine() {
  Shutdown();
  g_current = nullptr;
}

Engine& Engine::Get() {
  assert(g_current && "no Engine is running");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

Connection Engine::AddHook(Phase phase, std::function<void()> fn) {
  return hooks_[static_cast<std::size_t>(phase)].Subscribe(std::move(fn));
}

void Engine::RunHooks(Phase phase) { hooks_[static_cast<std::size_t>(phase)].Invoke(); }

void Engine::BeginTime() {
  const double now = clock_->Now();
  frameStart_ = now;
  const float raw = static_cast<float>(std::max(0.0, now - lastClock_));
  lastClock_ = now;
  // A long stall is cut to maximumDeltaTime and the rest is not made up later, because lastClock_
  // has already moved on. realtimeSinceStartup follows the clock uncut.
  time_.unscaledDeltaTime = std::min(raw, time_.maximumDeltaTime);
  time_.deltaTime = time_.unscaledDeltaTime * std::max(0.0f, time_.timeScale);
  time_.time += time_.deltaTime;
  time_.unscaledTime += time_.unscaledDeltaTime;
  time_.realtimeSinceStartup = now;
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;
}

void Engine::RunFixedSteps() {
  // Time short of a whole step is carried over: with a step of 0.02 and 0.05 accumulated, two
  // steps run and about 0.01 waits for the next frame.
  fixedAccumulator_ += time_.deltaTime;
  const float step = time_.fixedDeltaTime;
  int steps = 0;
  // At most a few steps per frame, so a slow frame cannot spiral.
  while (step > 0 && fixedAccumulator_ >= step && steps < 8) {
    fixedAccumulator_ -= step;
    ++steps;
    ++fixedSteps_;
    time_.inFixedStep = true;
    world_.RunFixedUpdate();
    RunHooks(Phase::Physics);
    time_.inFixedStep = false;
    routines_.Step(RoutineRunner::Phase::Fixed);
  }
  // At the limit the remaining backlog is dropped, or the following frames would have to work it
  // off.
  if (steps == 8) fixedAccumulator_ = 0;
}

void Engine::Frame() {
  BeginTime();
  scenes_.SetInFrame(true);
  RunHooks(Phase::Input);
  RunFixedSteps();
  world_.RunStarts();
  world_.RunUpdate();
  routines_.Step(RoutineRunner::Phase::Update);
  scenes_.StepLoads();
  RunHooks(Phase::Tweens);
  world_.RunLateUpdate();
  scenes_.ApplyPending();
  world_.FlushDestroys();
  RunHooks(Phase::Render);
  routines_.Step(RoutineRunner::Phase::EndOfFrame);
  RunHooks(Phase::Audio);
  scenes_.SetInFrame(false);
  clock_->EndFrame();
  Pace();
}

void Engine::Pace() {
  if (!clock_->Paced() || time_.targetFrameRate <= 0) return;
  const double budget = 1.0 / time_.targetFrameRate;
  // At 60 frames per second the budget is about 16.7 ms, so a frame that took 10 ms sleeps for
  // about 6.7 ms.
  const double left = budget - (clock_->Now() - frameStart_);
  if (left > 0.0005) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

void Engine::Run(int64_t maxFrames) {
  for (int64_t n = 0; !quitRequested_ && (maxFrames < 0 || n < maxFrames); ++n) Frame();
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the listeners run, so a nested call, or the destructor after an explicit Shutdown,
  // returns at once.
  shutDown_ = true;
  app_.quitting = true;
  app_.applicationQuit.Invoke();
  world_.ReplaceActiveScene("Empty");
  // Loops over a copy of the roots, so changes to the scene's own list cannot upset the iteration.
  for (GameObject* root : std::vector<GameObject*>(world_.persistentScene().roots())) world_.Destroy(root);
  // Destroys are deferred, and no later frame can be relied on to carry them out.
  world_.FlushDestroys();
}

GameObject& CreateObject(std::string name, GameObject* parent) {
  Scene& scene = parent ? parent->scene() : Engine::Get().world().activeScene();
  return scene.Create(std::move(name), parent);
}

}  // namespace engine
