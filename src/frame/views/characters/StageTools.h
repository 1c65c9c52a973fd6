// Stage-side bridges declared for the frame and the song data: the show/hide tween of a UI
// object and the marker on intro, ending and lose objects. Their behaviour comes with the
// battle and the character subsystem, which derive from these.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// Show and hide tween of a UI object.
class ShowAnimation : public engine::Component {
 public:
  int showAnimType = 0;
  /// The resting position move-in animations return to (read and written).
  engine::Vec3 DefaultPosition{};
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// Marker on intro, ending and lose objects.
class InGameAnimationControl : public engine::Component {
 public:
  bool isPlayed = false;
  bool canIgnore = false;
};

}  // namespace game
