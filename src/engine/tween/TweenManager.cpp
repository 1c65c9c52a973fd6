/*
 * Steps the tweens from a frame hook and keeps their list steady while callbacks add or kill
 * tweens. Killing only sets a flag; while busy_ is above zero, entries keep their index and new
 * tweens wait in pending_. The outermost Update or kill then ends in Merge, which drops dead
 * entries and takes the waiting ones in.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// The engine's tween service: the current manager, and the one made on first use.
TweenManager* g_current = nullptr;
std::unique_ptr<TweenManager> g_auto;
}  // namespace

TweenManager::TweenManager(Engine& engine) {
  // With busy_ at 0 the last Merge has emptied pending_, so moving tweens_ carries everything
  // over. The reset must come before the assert, because the old manager's destructor is what
  // clears g_current.
  if (g_auto && g_current == g_auto.get() && g_auto->busy_ == 0) {
    // An installed manager takes over the one made on first use, with its tweens.
    tweens_ = std::move(g_auto->tweens_);
    g_auto.reset();
  }
  assert(!g_current && "only one TweenManager at a time");
  g_current = this;
  hook_ = engine.AddHook(Phase::Tweens, [this, &engine] {
    Update(engine.time().deltaTime, engine.time().unscaledDeltaTime);
  });
}

TweenManager::~TweenManager() {
  if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::Current() { return g_current; }

TweenManager* TweenManager::Instance() {
  if (g_current) return g_current;
  if (!Engine::Exists() || Engine::Get().app().quitting) return nullptr;
  Engine& eng = Engine::Get();
  g_auto = std::make_unique<TweenManager>(eng);
  g_auto->quit_ = eng.app().applicationQuit.Subscribe([] { g_auto.reset(); });
  return g_auto.get();
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
  assert(tween);
  TweenHandle h(tween.get());
  (busy_ > 0 ? pending_ : tweens_).push_back(std::move(tween));
  return h;
}

std::unique_ptr<Tween> TweenManager::Release(const Tween* tween) {
  if (!tween || tween->started() || tween->killed()) return nullptr;
  for (auto* list : {&pending_, &tweens_})
    for (auto it = list->rbegin(); it != list->rend(); ++it)  // newest last: search from the end
      if (it->get() == tween) {
        dirty_ = true;
        // The slot stays behind as null, so indexes in a loop that is under way do not shift;
        // Merge removes it later.
        return std::move(*it);
      }
  return nullptr;
}

void TweenManager::Step(Tween& t, float gameDelta, float realDelta) {
  if (!t.TargetsAlive()) {
    t.Kill();  // its object is gone: stop without touching it or calling back
    return;
  }
  const float step = t.clock() == TweenClock::Real ? realDelta : gameDelta;
  // A started tween holds still on a stopped clock, but one not yet started still gets its
  // Advance(0), which goes through Goto. That is how a zero-duration tween can finish at time
  // scale 0.
  if (step <= 0 && t.started()) return;
  t.Advance(step);
  if (t.complete()) t.Kill();
}

void TweenManager::Update(float gameDelta, float realDelta) {
  ++busy_;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();  // entries stay put while callbacks run (new ones go to pending_)
    if (t && !t->killed()) Step(*t, gameDelta, realDelta);
    if (!t || t->killed()) dirty_ = true;
  }
  --busy_;
  Merge();
}

void TweenManager::Merge() {
  // A kill made from a callback inside Update raises busy_ from 1 to 2 and back to 1, so its Merge
  // stops here and Update's own does the work.
  if (busy_ > 0) return;
  if (dirty_) {
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->killed(); });
    std::erase_if(pending_, [](const std::unique_ptr<Tween>& t) { return !t; });
    dirty_ = false;
  }
  // A tween killed while pending is moved over too; the next Update marks it dirty and frees it.
  for (auto& t : pending_) tweens_.push_back(std::move(t));
  pending_.clear();
}

template <typename Fn>
int TweenManager::KillWhere(Fn&& match, bool complete) {
  int n = 0;
  ++busy_;
  for (auto* list : {&tweens_, &pending_}) {
    // The size is read again on each pass, so tweens that completion callbacks add to pending_ are
    // tested as well.
    for (std::size_t i = 0; i < list->size(); ++i) {
      Tween* t = (*list)[i].get();  // by index: a completion callback may add tweens
      if (!t || t->killed() || !match(*t)) continue;
      if (complete && t->TargetsAlive()) t->Complete();
      t->Kill();
      dirty_ = true;
      ++n;
    }
  }
  --busy_;
  Merge();
  return n;
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  // Tweens never given an id hold an empty one, and two empty ids compare equal, so an empty id is
  // turned away before matching.
  if (id.empty()) return 0;
  return KillWhere([&](const Tween& t) { return t.Matches(id); }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenId& id) const {
  for (auto* list : {&tweens_, &pending_})
    for (const auto& t : *list)
      if (t && !t->killed() && t->TargetsAlive() && t->Matches(id)) return true;
  return false;
}

std::size_t TweenManager::count() const {
  std::size_t n = 0;
  for (auto* list : {&tweens_, &pending_})
    for (const auto& t : *list) n += (t && !t->killed()) ? 1 : 0;
  return n;
}

void TweenManager::Reserve(std::size_t n) {
  tweens_.reserve(n);
  pending_.reserve(n);
}

}  // namespace engine
