// The shapes and layers of the bouncing-ball world, shared by its templates, the ball and
// the tests. World units: z forward (music time maps to it), x sideways, y up. A platform's
// origin is the middle of its bottom face; its top is kPlatformTop higher, where the ball's
// centre is when it lands.
#pragma once

#include <cstdint>

#include "engine/physics/Ray.h"

namespace game::ball {

inline constexpr int kGroundLayer = 8;
inline constexpr int kPlatformLayer = 9;
inline constexpr int kPlatformBackLayer = 10;
inline constexpr int kPlayerLayer = 11;

inline constexpr float kPlatformWidth = 1.8f;
inline constexpr float kPlatformDepth = 1.8f;
inline constexpr float kPlatformTop = 0.3f;   // also the raise of the landing distance
inline constexpr float kBallRadius = 0.5f;    // the landing overlap sphere
inline constexpr float kBallRootY = kPlatformTop;
inline constexpr float kRoadHalfWidth = 5.4f;  // the drawn road strip
inline constexpr float kSteerRayLength = 100;

// Sorting orders of the world's renderers: all on the default layer, far to near within one
// order, lower orders under higher ones.
inline constexpr int kRoadOrder = 0;  // the sky just under it
inline constexpr int kBackPlaneOrder = 1;
inline constexpr int kPlatformOrder = 2;
inline constexpr int kBallOrder = 4;
inline constexpr int kEffectOrder = 5;

}  // namespace game::ball
