// TweenManager: the engine service that runs every tween once a frame, in the Tweens phase
// (after routines, before LateUpdate; see Engine.h). The app installs one for the engine's
// life (`engine::TweenManager tweens(eng);`); without one, the first tween made creates one
// that lives until the engine quits. Tweens made before the Tweens phase move in the same
// frame; tweens made by a tween callback start in the next frame. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Engine;

class TweenManager {
 public:
  /// Hooks into `engine`'s frame and becomes the current manager (only one at a time; one
  /// made on first use is replaced, its tweens carried over).
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// The current manager, or null when none exists.
  static TweenManager* Current();
  /// The current manager, made on first use for the running engine (and freed when it quits);
  /// null when no engine runs or it is quitting.
  static TweenManager* Instance();

  /// Takes `tween` into the running set and returns its handle.
  TweenHandle Add(std::unique_ptr<Tween> tween);
  /// Gives a running-set tween up (to become a sequence's child); null when `tween` is not
  /// here, already started or killed.
  std::unique_ptr<Tween> Release(const Tween* tween);

  /// One step: game-clock tweens move by `gameDelta`, real-clock ones by `realDelta`. The
  /// frame hook calls it with the frame's scaled and unscaled deltas.
  void Update(float gameDelta, float realDelta);

  /// Kills every running tween whose id is `id`, or whose target is the object `id` names;
  /// with `complete` each first jumps to its end and calls back. Returns how many.
  int Kill(const TweenId& id, bool complete = false);
  int KillAll(bool complete = false);
  /// A running tween has this id (or this object as target).
  bool IsTweening(const TweenId& id) const;
  /// Running tweens (not yet killed or completed); sequence children are not counted.
  std::size_t count() const;
  /// Room for `n` tweens, so that making them later allocates nothing but the tweens.
  void Reserve(std::size_t n);

 private:
  void Step(Tween& t, float gameDelta, float realDelta);
  void Merge();
  template <typename Fn>
  int KillWhere(Fn&& match, bool complete);

  std::vector<std::unique_ptr<Tween>> tweens_;
  std::vector<std::unique_ptr<Tween>> pending_;  // made while busy
  Connection hook_;
  Connection quit_;  // only for the manager made on first use
  int busy_ = 0;  // inside Update or a kill: new tweens wait in pending_, nothing is freed
  bool dirty_ = false;  // some entry is killed or released
};

}  // namespace engine
