// Animator: plays an AnimatorController on the SpriteRenderer of its object (or `target`).
//
// Each LateUpdate (after every Update, like the engines we follow, so a trigger set in any
// Update is seen the same frame): the current state's time advances by the frame's delta
// times the state speed, its speed parameter and the animator's `speed`; events of frames
// passed are sent; then transitions are tested, any-state transitions first, then those of
// the current state, in declaration order; the first whose conditions all hold (and whose
// exit time is reached, when it has one) fires, consuming the triggers it tested. Triggers
// stay set until a transition consumes them or ResetTrigger clears them. Transitions are
// instant (sprite animation has no blending). Finally the renderer shows the state's frame.
//
// Setting or reading a parameter that the controller does not have is logged once per name
// and ignored (HasParameter tells beforehand). Main thread only.
#pragma once

#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class SpriteRenderer;

struct AnimatorStateInfo {
  std::string name;
  /// Passes through the clip so far (1.5: halfway through the second loop).
  float normalizedTime = 0;
  /// Seconds of one pass of the state's clip.
  float length = 0;
  /// Effective speed (state speed x speed parameter x animator speed).
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller) { SetController(std::move(controller)); }

  /// Where frames are shown; the object's own SpriteRenderer when left empty.
  Handle<SpriteRenderer> target;
  /// Multiplies every state's speed; 0 freezes playback (a pose set by Play stays).
  float speed = 1;
  /// Advance on unscaled time (menus animating while the game is paused).
  bool unscaledTime = false;

  void Awake() override;
  void LateUpdate() override;

  /// Replaces the controller: parameters take its defaults, the default state starts.
  void SetController(AnimatorControllerPtr controller);
  const AnimatorControllerPtr& controller() const { return controller_; }

  bool HasParameter(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  /// A trigger is set and not yet consumed.
  bool IsTriggerSet(std::string_view name) const { return GetBool(name); }

  /// Switches to `state` now. `normalizedTime` in passes of its clip; left at -infinity it
  /// keeps the time when the state is already playing and starts at 0 otherwise. Returns
  /// false (logged) for an unknown state. `layer` is accepted for callers that name one;
  /// there is one layer.
  bool Play(std::string_view state, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  bool HasState(std::string_view state) const;

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  /// The current state's clip (null without one) and the index of the frame it shows.
  const AnimationClip* currentClip() const { return clip(); }
  int currentFrame() const;
  /// The controller's clips (names and lengths).
  std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

  /// Advances by `dt` seconds now (LateUpdate calls it with the frame delta).
  void Tick(float dt);

  /// Raised for every animation event reached; the event's function is also sent as a
  /// message to the object's components.
  Event<const AnimationEvent&> events;
  /// Raised after each state change with the new state's name.
  Event<const std::string&> stateChanged;

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  int Param(std::string_view name, const char* what) const;
  bool ConditionHolds(const AnimatorCondition& c) const;
  bool TryTransitions();
  void Enter(int state, float normalizedTime);
  float StateSpeed() const;
  const AnimationClip* clip() const;
  void FireEvents(float from, float to);
  void Show();

  AnimatorControllerPtr controller_;
  std::vector<Value> values_;
  int state_ = -1;
  float time_ = 0;  // seconds into the state, unwrapped
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
