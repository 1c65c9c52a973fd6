// The code-built templates of the tutorial:
//   "tutorial-hand"            a pulsing hand (the "hand" icon) whose fingertip points at the
//                              spot it is placed on: the lane's tap spot
//   "tutorial-warning"         a pulsing warning marker (the "warning" icon)
//   "tutorial-opponent-note"   a story dialogue box ("DialogueBox") carrying its own script,
//                              "maps/tutorial-opponent-note"; the long-note and wrong-tap
//                              explanations reuse it with another script
//   "maps/TutorialWinDialogCanvas", "maps/TutorialLoseDialogCanvas"
//                              the boxes that close the first-launch run of the tutorial song
//                              after a win or a loss ("maps/tutorial-win", "maps/tutorial-lose")
// Hints are world objects drawn over the notes; without a renderer (tests) they have no picture
// but keep their place. Register after the dialogue box template, which the boxes are built from.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Templates;
}

namespace game {

inline constexpr const char* kTutorialOpponentNoteScript = "tutorial-opponent-note";
inline constexpr const char* kTutorialWinScript = "tutorial-win";
inline constexpr const char* kTutorialLoseScript = "tutorial-lose";

/// Breathes its object's scale around the scale it started with.
class HintPulse final : public engine::Component {
 public:
  static constexpr float kPeriod = 0.8f;
  static constexpr float kAmount = 0.12f;
  void Start() override;
  void Update() override;

 private:
  engine::Vec3 base_{1, 1, 1};
  float time_ = 0;
};

void RegisterTutorialTemplates(engine::Templates& templates);

}  // namespace game
