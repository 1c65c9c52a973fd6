// Rays from the render module's cameras, for touches on boxes and 3D steering rays.
#pragma once

#include "engine/physics/Ray.h"

namespace engine {

class Camera;

/// From the camera's near plane through the screen point (pixels, top-left origin) towards
/// its far plane; works for orthographic and perspective cameras.
Ray3D ScreenPointToRay(const Camera& camera, Vec2 screenPixels);

/// Follows Camera::main() at every call; without a camera, a ray that hits nothing (zero
/// direction). The physics worlds use it until SetScreenRay installs another.
Ray3D MainCameraRay(Vec2 screenPixels);

}  // namespace engine
