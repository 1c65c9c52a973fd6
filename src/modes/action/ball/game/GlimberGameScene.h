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
// and with `autoplay` the ball's autoplayer. A subclass of the controller (the challenge's)
// gets the same scene through BuildGlimberGameSceneAs. Main thread only.
#pragma once

#include <functional>
#include <type_traits>

#include "battle/controller/GameScene.h"
#include "battle/health/HealthBar.h"
#include "modes/action/ball/game/GlimberGameController.h"

namespace game::Glimber {

inline constexpr const char* kRingTemplate = "BallRing";
/// Bars behind the road.
inline constexpr int kSpectrumBars = 16;

GlimberGameController& BuildGlimberGameScene(engine::Scene& scene, const GameSceneOptions& options = {});
/// The same with the scene base `makeBase` builds (its controller a GlimberGameController).
GlimberGameController& BuildGlimberGameScene(engine::Scene& scene, const GameSceneOptions& options,
                                             const std::function<scenes::SceneBase(engine::Scene&)>& makeBase);
template <typename Controller>
Controller& BuildGlimberGameSceneAs(engine::Scene& scene, const GameSceneOptions& options = {}) {
  static_assert(std::is_base_of_v<GlimberGameController, Controller>);
  return static_cast<Controller&>(BuildGlimberGameScene(scene, options, GameScenePartsOf<Controller, HealthBar>().base));
}

}  // namespace game::Glimber
