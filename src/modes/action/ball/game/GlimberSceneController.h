// GlimberSceneController: the scene controller of the bouncing-ball mode's screens. It adds
// nothing to SceneController; the game scene's own controller is GlimberGameController (a
// scene has one scene controller), so this one stays for screens of the mode without a
// battle. Main thread only.
#pragma once

#include "frame/scenes/SceneController.h"

namespace game {

class GlimberSceneController : public SceneController {};

}  // namespace game
