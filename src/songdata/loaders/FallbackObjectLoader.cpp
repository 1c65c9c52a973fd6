/*
 * Runs a list of loaders one after another in three ways. Quiet loops over them and stores the
 * outcome, and RoutineForm wraps it to yield that outcome; FromIndex recurses from a given
 * position; the callback form starts a separate routine on the host for each loader, where a
 * failure report starts the next. All of them share the chain's state and give every attempt a
 * fresh LoadCall, since a call accepts a single report.
 */
#include "songdata/loaders/FallbackObjectLoader.h"

#include "engine/core/Log.h"

namespace game {

namespace {

/// The parent to load under now; a parent that was given and is gone stays "given", so the
/// loaders refuse it instead of loading at the scene root.
LoadCallPtr QuietCall(const ComponentQuery& query, const engine::Handle<engine::GameObject>& parent, bool hadParent) {
  // The call has no callbacks and yields nothing, so callers read the result from its outcome.
  auto call = std::make_shared<LoadCall>(query, nullptr, nullptr, false, parent.get());
  if (hadParent && !parent) return nullptr;
  return call;
}

}  // namespace

/// What every step of one callback-form load shares.
struct FallbackObjectLoader::Step {
  StatePtr state;
  ComponentQuery query;
  LoadCall::Success onSuccess;
  std::function<void()> onFailed;
  // A handle turns null once the parent is destroyed; `hadParent` tells that apart from a load
  // that never had one.
  engine::Handle<engine::GameObject> parent;
  bool hadParent = false;
};

FallbackObjectLoader FallbackObjectLoader::Create(engine::Component* host) {
  FallbackObjectLoader chain;
  chain.state_ = std::make_shared<State>();
  chain.state_->host = engine::Handle<engine::Component>(host);
  // Kept beside the handle because a destroyed host also reads as null: unbound is reported as an
  // error, a lost host ends the load quietly.
  chain.state_->bound = host != nullptr;
  return chain;
}

FallbackObjectLoader& FallbackObjectLoader::AddLoader(ObjectLoaderPtr loader) {
  if (loader) state_->loaders.push_back(std::move(loader));
  return *this;
}

engine::Routine FallbackObjectLoader::Quiet(StatePtr state, ComponentQuery query,
                                            engine::Handle<engine::GameObject> parent, bool hadParent,
                                            std::shared_ptr<std::any> outcome) {
  for (const ObjectLoaderPtr& loader : state->loaders) {
    LoadCallPtr call = QuietCall(query, parent, hadParent);
    // A lost parent cannot come back, so the remaining loaders are not tried and the load ends as
    // failed.
    if (!call) break;
    co_await loader->LoadWith(call);
    if (call->outcome() == LoadCall::Outcome::Succeeded) {
      *outcome = call->succeeded();
      co_return;
    }
  }
  engine::Log().warn("LOAD OBJECT FAILED");
  *outcome = LoadFailed{"LOAD OBJECT FAILED"};
}

engine::Routine FallbackObjectLoader::RoutineForm(StatePtr state, ComponentQuery query,
                                                  engine::Handle<engine::GameObject> parent, bool hadParent) {
  // Quiet sets this on every path that reaches its end, so the step yielded below is never empty.
  auto outcome = std::make_shared<std::any>();
  engine::Routine run = Quiet(std::move(state), std::move(query), parent, hadParent, outcome);
  co_await std::move(run);
  const std::any step = *outcome;
  co_yield step;
}

engine::Routine FallbackObjectLoader::FromIndex(StatePtr state, ComponentQuery query,
                                                engine::Handle<engine::GameObject> parent, bool hadParent,
                                                std::size_t index) {
  // Running past the last loader and losing the parent end the same way, with one LoadFailed.
  LoadCallPtr call = index < state->loaders.size() ? QuietCall(query, parent, hadParent) : nullptr;
  if (!call) {
    const LoadFailed failed{"no loader left"};
    co_yield failed;
    co_return;
  }
  co_await state->loaders[index]->LoadWith(call);
  if (call->outcome() == LoadCall::Outcome::Succeeded) {
    const LoadSucceeded done = call->succeeded();
    co_yield done;
    co_return;
  }
  // The next index after a failure; nothing after a loader that ended silently. Awaited
  // outside any branch (see Routine.h); an empty routine ends at once.
  engine::Routine next = call->outcome() == LoadCall::Outcome::Failed
                             ? FromIndex(state, query, parent, hadParent, index + 1)
                             : engine::Routine{};
  co_await std::move(next);
}

void FallbackObjectLoader::StartCallbackForm(ComponentQuery query, LoadCall::Success onSuccess,
                                             std::function<void()> onFailed, engine::GameObject* parent) const {
  engine::Debug().debug("START LOAD OBJECT: {}", state_->loaders.size());
  if (!state_->bound) {
    engine::Log().error("an object loader chain without a host cannot run its callback form");
    return;
  }
  // The steps share one immutable record, so the callbacks and the chain's state live until the
  // last step lets go of it.
  auto step = std::make_shared<const Step>(Step{state_, std::move(query), std::move(onSuccess), std::move(onFailed),
                                                engine::Handle<engine::GameObject>(parent), parent != nullptr});
  StartStep(std::move(step), 0);
}

void FallbackObjectLoader::StartStep(std::shared_ptr<const Step> step, std::size_t index) {
  engine::Component* host = step->state->host.get();
  if (!host) return;  // the host went: its loads end without a word
  host->StartRoutine(RunStep(std::move(step), index));
}

// With two loaders that both fail, step 0 starts step 1, step 1 starts step 2, and step 2 finds no
// loader and calls onFailed.
engine::Routine FallbackObjectLoader::RunStep(std::shared_ptr<const Step> step, std::size_t index) {
  if (index >= step->state->loaders.size()) {
    if (step->onFailed) step->onFailed();
    const LoadFailed failed{"every loader failed"};
    co_yield failed;
    co_return;
  }
  // Runs inside the call's Fail, so the next step is started on the host while this one is still
  // finishing.
  auto next = [step, index] { StartStep(step, index + 1); };
  auto call = std::make_shared<LoadCall>(step->query, step->onSuccess, next, true, step->parent.get());
  if (step->hadParent && !step->parent) {
    // Fail starts the next step, which meets the same lost parent, so the chain runs through to
    // onFailed without asking a loader.
    call->Fail("the object to load under is gone");
    co_return;
  }
  co_await step->state->loaders[index]->LoadWith(call);
  // Only a silent loader gets here; one that reported failure has already started the next step.
  if (call->outcome() == LoadCall::Outcome::None) {
    engine::Log().warn("loader {} of {} ended without a report; trying the next", index + 1, step->state->loaders.size());
    call->Fail("no report");
  }
}

}  // namespace game
