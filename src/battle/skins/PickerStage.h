// The world side of the note-skin picker:
//  - CoverCameraView keeps a sprite (the menu backdrop) centred on the camera and scaled to
//    cover all it sees, at the picture's own aspect ratio, on any window shape.
//  - FitPreviewInto scales and moves its object (the preview stand) so everything drawn under
//    it fits the screen area of a canvas rectangle (the preview window), with `margin` of it
//    left free on each side and never bigger than `maxScale`: a tall long-note preview stays
//    inside the window. It refits when the preview object or the window changes, not every
//    frame (animated frames of changing size would make it wobble).
// Both need the camera; without one they leave things as they are. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

class CoverCameraView final : public engine::Component {
 public:
  engine::Handle<engine::Camera> camera;
  void LateUpdate() override;
};

class FitPreviewInto final : public engine::Component {
 public:
  engine::Handle<engine::Camera> camera;
  engine::Handle<engine::ui::RectTransform> window;
  float margin = 0.08f;
  float maxScale = 1.6f;

  void LateUpdate() override;
  /// Fits now, whatever changed.
  void Fit();
  /// The world rectangle the window covers (empty without camera or window).
  engine::Rect WindowInWorld() const;

 private:
  const engine::GameObject* fittedPreview_ = nullptr;
  engine::Rect fittedWindow_{};
};

}  // namespace game
