/*
 * Builds a picking ray by unprojecting one screen point at the near and far clip depths; the
 * direction keeps the length between those two points and is not normalised.
 */
#include "engine/physics/CameraRays.h"

#include "engine/render/Camera.h"

namespace engine {

Ray3D ScreenPointToRay(const Camera& camera, Vec2 screenPixels) {
  const Vec3 from = camera.ScreenToWorldPoint({screenPixels.x, screenPixels.y, camera.nearClipPlane});
  const Vec3 to = camera.ScreenToWorldPoint({screenPixels.x, screenPixels.y, camera.farClipPlane});
  return {from, to - from};
}

Ray3D MainCameraRay(Vec2 screenPixels) {
  const Camera* camera = Camera::main();
  if (!camera) return {{}, {0, 0, 0}};
  return ScreenPointToRay(*camera, screenPixels);
}

}  // namespace engine
