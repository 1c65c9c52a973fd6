// The desktop's pointers turned into the touch step's input.
//
//  - Touch path: fingers, lane keys and injected touches. The left mouse button is also
//    reported as finger 0; that finger is left out here because the mouse path handles it, so
//    a click is judged once. Touches outside the screen and points that do not turn into
//    finite world points (a broken camera size) are left out, so they neither press nor count
//    as wrong presses; a note they held ends at the end of the frame.
//  - Lane keys (the input system's bindings: D F J K and the arrows): each key held is a touch
//    at its lane's anchor x and the perfect line's height, made in the frame that reads it
//    from the key's state, so zoom and shake of the camera never move a key press off its
//    lane or off the line. The input system's own touches for those keys are left out here;
//    LaneKeyPositions gives them the same point on the screen for anyone else reading them.
//  - Mouse path: the left button's press, hold and lift, at the mouse's world point.
// Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "battle/input/TouchStep.h"
#include "engine/input/LaneKeys.h"
#include "engine/input/Touch.h"

namespace engine {
class Camera;
class InputSystem;
}  // namespace engine

namespace game {

/// Where the lanes meet the line: the anchors' world x and the line's world height.
struct LaneLine {
  std::span<const float> anchorX;
  float lineY = 0;
  /// Per lane, when the lanes meet different lines (a split screen); empty: `lineY` for all.
  std::span<const float> laneLineY{};
  float LineYOf(std::size_t lane) const { return lane < laneLineY.size() ? laneLineY[lane] : lineY; }
};

/// This frame's touches of the touch path in world units (see the top); `out` is cleared.
void CollectStepTouches(const engine::InputSystem& input, const engine::Camera& camera, const LaneLine& lanes,
                        std::vector<StepTouch>& out);

/// The mouse path's input of this frame.
MouseStep ReadMouseStep(const engine::InputSystem& input, const engine::Camera& camera);

/// A provider for InputSystem::SetLanePositionProvider: the screen point of (anchor x of
/// `lane`, line height) through `camera()`. While `camera` or `lanes` give nothing, or the
/// lane has no anchor, the input system's default columns are used.
engine::LanePositionProvider LaneKeyPositions(std::function<const engine::Camera*()> camera,
                                              std::function<std::optional<LaneLine>()> lanes);

}  // namespace game
