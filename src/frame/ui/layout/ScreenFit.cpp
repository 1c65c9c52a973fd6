/*
 * Places world objects against the main camera's view, once, in Start, so a later window change
 * does not move them again. One component scales its object until a given point reaches the
 * screen's side; the other moves its object to the place AnchoredWorldPosition works out from the
 * screen's corners.
 */
#include "frame/ui/layout/ScreenFit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

void FitLeftPointToScreen::Start() {
  const engine::Camera* camera = engine::Camera::main();
  const engine::GameObject* left = leftPoint.get();
  if (!camera || !left) {
    engine::Log().warn("FitLeftPointToScreen on '{}' needs a main camera and a left point", gameObject().name());
    return;
  }
  // The distance is measured from world x = 0, so the point meets the screen's edge only with a
  // camera centred there.
  const float reach = padding + std::fabs(left->transform().position().x);
  const float height = static_cast<float>(camera->outputHeight());
  if (reach <= 0 || height <= 0) {
    engine::Log().warn("FitLeftPointToScreen on '{}': left point at the centre; not scaled", gameObject().name());
    return;
  }
  // Half the view's width divided by the reach: an orthographic size of 5 at 1920 x 1080 gives
  // about 8.89, and with a reach of 10 the factor is about 0.89.
  const float factor = camera->orthographicSize * static_cast<float>(camera->outputWidth()) / height / reach;
  transform().SetLocalScale(transform().localScale() * factor);
}

engine::Vec3 AnchoredWorldPosition(const engine::Camera& camera, ScreenAnchor anchor, engine::Vec2 offset,
                                   engine::Vec3 current) {
  // Screen points here are top-left based: the top edge is y = 0.
  const float w = static_cast<float>(camera.outputWidth());
  const float h = static_cast<float>(camera.outputHeight());
  auto world = [&](float x, float y) { return camera.ScreenToWorldPoint({x, y, 0}); };
  // Starting from the current position keeps z and whichever axis the chosen case does not write.
  engine::Vec3 p = current;
  switch (anchor) {
    // The offset is subtracted for every anchor, whichever side it is on: a corner at (-8, 5) with
    // offset (1, 1) gives (-9, 4), further left and lower.
    case ScreenAnchor::TOP_LEFT: p.x = world(0, 0).x - offset.x; p.y = world(0, 0).y - offset.y; break;
    case ScreenAnchor::TOP_RIGHT: p.x = world(w, 0).x - offset.x; p.y = world(w, 0).y - offset.y; break;
    case ScreenAnchor::BOTTOM_LEFT: p.x = world(0, h).x - offset.x; p.y = world(0, h).y - offset.y; break;
    case ScreenAnchor::BOTTOM_RIGHT: p.x = world(w, h).x - offset.x; p.y = world(w, h).y - offset.y; break;
    // The centre anchors of the top and bottom edges set y alone; x stays where the object was and
    // is not centred. The middle anchors on the left and right do the same with x alone.
    case ScreenAnchor::TOP_CENTER: p.y = world(0, 0).y - offset.y; break;
    case ScreenAnchor::BOTTOM_CENTER: p.y = world(0, h).y - offset.y; break;
    case ScreenAnchor::MIDDLE_LEFT: p.x = world(0, 0).x - offset.x; break;
    case ScreenAnchor::MIDDLE_RIGHT: p.x = world(w, 0).x - offset.x; break;
    case ScreenAnchor::MIDDLE_CENTER: break;
  }
  return p;
}

void WorldObjectPositionController::Start() {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::Log().warn("WorldObjectPositionController on '{}' has no main camera", gameObject().name());
    return;
  }
  transform().SetPosition(AnchoredWorldPosition(*camera, anchor, offsetPosition, transform().position()));
}

}  // namespace game
