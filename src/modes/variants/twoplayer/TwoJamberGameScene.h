// The scene "GameTwoJamber": the lane battle's scene (GameScene.h) with the two-player
// controller and health bar, split at world y = 0:
//   bottom half   the battle's container, lanes and exit line; its line at -"TFLINEPY"
//   top half      "BoxsContainer2", the lanes "Lane2_0".."Lane2_3" (mirrored in x, as the
//                 person opposite sees them) below the middle, the exit line "Bottom2" above
//                 the view; its line at +"TFLINEPY", turned 180 degrees
//   "SplitMask"   covers the top half: top notes show inside it, bottom notes outside
//   the score bar (TwoJamberHealthBar) on the split, clear of both lines
// Main thread only.
#pragma once

#include "battle/controller/GameScene.h"

namespace game {

class TwoJamberGameController;

TwoJamberGameController& BuildTwoJamberGameScene(engine::Scene& scene, const GameSceneOptions& options = {});

}  // namespace game
