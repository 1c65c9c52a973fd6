// Stage-side pieces the frame and the song data name: the show/hide tween of a UI object
// (ShowAnimation.h) and the marker on intro, ending and lose objects.
#pragma once

#include "engine/core/Component.h"
#include "frame/views/characters/ShowAnimation.h"

namespace game {

/// Marker on the stage's start, end and lose animation objects: whether the player may skip
/// it and whether it has played. The battle reads and sets both.
class InGameAnimationControl : public engine::Component {
 public:
  bool canIgnore = true;
  bool isPlayed = false;
};

}  // namespace game
