// Where on screen a drag must go to steer the ball: a drag pressed on the screen's middle
// column of a row and moved along that row aims the ball at world x = (ground x under the
// pointer - ground x under the press) x sensitivity. The ground under a row is the same at
// every point of the road (the camera follows the ball), so the map is linear. Used by the
// autoplayer and the developer bench. Main thread only.
#pragma once

namespace game {

class Player;

/// Screen x on row `rowY` (pixels) that aims the ball at sideways offset `x`, for a press at
/// the middle column of that row; the middle column when the ground cannot be found.
float SteeringScreenX(const Player& player, float x, float rowY);

}  // namespace game
