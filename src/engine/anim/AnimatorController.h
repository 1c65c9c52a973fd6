// AnimatorController: the data an Animator plays: parameters, clips, states and the
// transitions between them. Built in code or read from JSON:
//
// {
//   "parameters": [ {"name": "Sing0", "type": "trigger"},
//                   {"name": "IdleSpeed", "type": "float", "default": 1},
//                   {"name": "Hits", "type": "int"}, {"name": "Dead", "type": "bool"} ],
//   "clips": [ {"name": "idle", "prefix": "idle", "frameRate": 24, "loop": true,
//               "events": [ {"frame": 3, "function": "Step", "string": "", "float": 0, "int": 0} ]},
//              {"name": "pose", "frames": ["pose0000", "pose0001"], "frameRate": 12, "loop": false},
//              {"name": "hold", "prefix": "hold", "loopFrom": 2} ],
//   "states": [ {"name": "Idle", "clip": "idle", "speed": 1, "speedParameter": "IdleSpeed"} ],
//   "defaultState": "Idle",
//   "transitions": [
//     {"from": "any", "to": "Sing0", "conditions": [ {"parameter": "Sing0"} ], "canTransitionToSelf": true},
//     {"from": "Sing0", "to": "Idle", "hasExitTime": true, "exitTime": 1},
//     {"from": "Idle", "to": "Hurt", "conditions": [ {"parameter": "Hits", "mode": "greater", "threshold": 2} ]} ]
// }
//
// A clip's frames come from a sprite sheet: "prefix" takes the sheet's animation of that
// prefix, "frames" names frames one by one, "frameCount" gives a clip of that many frames
// without pictures (a rig's clips: SkeletonRig poses its parts by the frame shown). "loopFrom" is the frame a looping clip goes
// back to after its last. Condition modes: "if" (default: trigger or bool
// set), "ifNot", "greater", "less", "equals", "notEqual" (int and float against
// "threshold"). Unknown names (a state's clip, a transition's state, a condition's
// parameter, a missing frame) are reported in the result's error and the whole controller
// is refused, so a typo is found when the file loads, not when a character freezes.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/render/SpriteSheet.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  /// Normalised time of the source state from which the transition may fire.
  float exitTime = 1;
  /// Normalised time the destination starts at.
  float offset = 0;
  /// Any-state transitions only: may fire while already in the destination.
  bool canTransitionToSelf = true;
};

struct AnimatorState {
  std::string name;
  int clip = -1;  // -1: a state without a clip (holds the current sprite)
  float speed = 1;
  /// Float parameter multiplying the speed; -1 when none.
  int speedParameter = -1;
};

class AnimatorController {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  /// Reads the JSON above; frames are looked up in `sheet`.
  static LoadResult<AnimatorController> FromJson(const nlohmann::json& json, const SpriteSheet& sheet,
                                                 std::string name = "controller");
  /// Parses `text` as JSON first; malformed JSON is an error result.
  static LoadResult<AnimatorController> FromJsonText(std::string_view text, const SpriteSheet& sheet,
                                                     std::string name = "controller");

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  int FindClip(std::string_view name) const;

  /// Adds pieces in code (returns the new index).
  int AddParameter(std::string name, ParameterType type, float defaultValue = 0);
  int AddClip(AnimationClip clip);
  int AddState(std::string name, int clip, float speed = 1);
  AnimatorTransition& AddTransition(int from, int to);
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
