// HealthFaceClearance: keeps the faces on the health bar clear of the HUD's corner buttons.
// The faces ride the bar's slider handle to the border between the two halves; at very low
// (or very high) health that border is at the bar's end, under the pause button. Every frame,
// after the layout, the handle is pushed back along the bar just far enough that neither face
// comes within `margin` of a button it shares rows with; the halves still show the true
// health. It follows whichever bar the battle uses (a map may swap in its own). Main thread
// only.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace game {

class GameController;

class HealthFaceClearance final : public engine::Component {
 public:
  engine::Handle<GameController> controller;
  /// The buttons the faces keep clear of.
  std::vector<engine::Handle<engine::GameObject>> keepClearOf;
  /// Screen pixels between a face and a button.
  float margin = 6;

  void LateUpdate() override;
  /// Applies the clearance now (lays the UI out first).
  void Apply();
};

/// How far (pixels, signed along x) to move `faces` so that it stays `margin` clear of each of
/// `obstacles` it overlaps in height: leftwards from one right of its centre, rightwards from
/// one on its left. 0 when nothing is in the way.
float FaceClearanceShift(const engine::Rect& faces, const std::vector<engine::Rect>& obstacles, float margin);

}  // namespace game
