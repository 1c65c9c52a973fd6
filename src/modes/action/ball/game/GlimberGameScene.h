// The scene "GlimberGame": the battle's scene (GameScene.h) with the bouncing-ball controller
// and music controller, and on top of it the ball's 3D world:
//   the road's camera (perspective, depth 0)  the sky, the spectrum bars and the backdrop
//                                              pieces behind the road, the road, the ball
//   the stage's camera (orthographic, depth 1) the stage, its sprites masked into a window at
//                                              the top of the screen ("StageWindow") with its
//                                              frame; it sees only the stage's layers
//   the canvas                                 the battle's HUD: score, health bar, pause
// plus the manager (GlimberGameManager, with the ring pool), the theme's bindings (GameTheme),
// the spectrum analysis of the instrumental, the score and star display (Glimber::GameUI),
// and with `autoplay` the ball's autoplayer. Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace game::Glimber {

class GlimberGameController;

inline constexpr const char* kRingTemplate = "BallRing";
/// Bars behind the road.
inline constexpr int kSpectrumBars = 16;

GlimberGameController& BuildGlimberGameScene(engine::Scene& scene, const GameSceneOptions& options = {});

}  // namespace game::Glimber
