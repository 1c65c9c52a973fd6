// A small character for tests: a controller with only the four basic sing triggers, two miss
// triggers, the long-note triggers of lanes 0-3, "Idle" and "IdleSpeed", and clips "idle"
// (1 s), "hey" and "hey-loop" (0.5 s each), built in code with texture-less frames.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Character.h"
#include "support/EngineFixture.h"

namespace chartest {

inline engine::SpritePtr Frame(float w = 100, float h = 200) {
  return engine::Sprite::Create(nullptr, {0, 0, w, h}, {0.5f, 0.0f}, 100);
}

inline engine::AnimationClip Clip(std::string name, int frames, float rate) {
  engine::AnimationClip c;
  c.name = std::move(name);
  for (int i = 0; i < frames; ++i) c.frames.push_back(Frame());
  c.frameRate = rate;
  c.loop = false;
  return c;
}

inline engine::AnimatorControllerPtr FixtureController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddParameter("Idle", engine::ParameterType::Trigger);
  c->AddParameter("IdleSpeed", engine::ParameterType::Float, 1);
  for (int n = 0; n < 4; ++n) {
    c->AddParameter("Sing" + std::to_string(n), engine::ParameterType::Trigger);
    c->AddParameter("SingLongStart" + std::to_string(n), engine::ParameterType::Trigger);
    c->AddParameter("SingLongEnd" + std::to_string(n), engine::ParameterType::Trigger);
  }
  c->AddParameter("MissNote0", engine::ParameterType::Trigger);
  c->AddParameter("MissNote1", engine::ParameterType::Trigger);
  const int idle = c->AddClip(Clip("idle", 4, 4));  // 1 s
  const int hey = c->AddClip(Clip("hey", 6, 12));   // 0.5 s
  const int heyLoop = c->AddClip(Clip("hey-loop", 6, 12));
  c->AddState("Idle", idle);
  c->AddState("hey", hey);
  c->AddState("hey-loop", heyLoop);
  c->defaultState = 0;
  return c;
}

/// A character object with the fixture controller (no transitions: triggers stay set until
/// reset, so a test reads exactly which were pulled).
class CharacterTest : public testsupport::EngineTest {
 public:
  game::Character& MakeCharacter(bool swap = false) {
    auto& o = scene().Create("Hero");
    auto& r = o.AddComponent<engine::SpriteRenderer>(Frame());
    r.sortingOrder = 3;
    auto& a = o.AddComponent<engine::Animator>(FixtureController());
    a.target = &r;
    auto& c = o.AddComponent<game::Character>();
    c.isSwapCharacter = swap;
    c.idleClip = a.controller()->clips[0];
    return c;
  }

  static engine::Animator& AnimatorOf(game::Character& c) { return *c.animator; }

  /// The names of every trigger now set.
  static std::vector<std::string> SetTriggers(game::Character& c) {
    std::vector<std::string> out;
    for (const auto& p : c.animator->controller()->parameters)
      if (p.type == engine::ParameterType::Trigger && c.animator->IsTriggerSet(p.name)) out.push_back(p.name);
    return out;
  }
};

}  // namespace chartest
