// A ray in world space and the function that turns a screen point into one (the camera's
// job). Screen points are pixels with the origin at the top-left and y down, like touches.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

struct Ray3D {
  Vec3 origin{};
  /// Need not be normalised; hit distances are measured along its normalised direction.
  Vec3 direction{0, 0, 1};
  Vec3 GetPoint(float distance) const { return origin + direction.normalized() * distance; }
};

/// Screen pixels (top-left origin) -> world ray. Empty when there is no camera.
using ScreenRayFn = std::function<Ray3D(Vec2 screenPixels)>;

/// Bit n set: objects on layer n (GameObject::layer) take part.
inline constexpr uint32_t kAllLayers = 0xffffffffu;
inline constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
inline constexpr float kInfiniteDistance = std::numeric_limits<float>::infinity();

}  // namespace engine
