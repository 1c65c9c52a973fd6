// BallWorld: the 3D view of the bouncing-ball mode put together in a scene: the perspective
// camera on a follow rig (with the shake), the ground (the steering rays' plane) with the
// road strip and the sky behind it, the road generator with its three pools, the ball with
// its jumping part, its kinematic body tagged "Player", its picture and the hit particles.
// The templates "BallPlatform", "BallMovingPlatform", "BallPlatformBack", "BallStar" and
// "BallStarCollected" are registered once.
//
// The caller wires the music (road.music), the controller (player.gameController) and the
// song's start, then builds the road (road.Init) and puts the ball on it (player.Reset).
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class CameraFollow;
class LevelGenerator;
class Player;

namespace ball {

inline constexpr const char* kPlatformTemplate = "BallPlatform";
inline constexpr const char* kMovingPlatformTemplate = "BallMovingPlatform";
inline constexpr const char* kPlatformBackTemplate = "BallPlatformBack";
inline constexpr const char* kStarTemplate = "BallStar";
inline constexpr const char* kStarCollectedTemplate = "BallStarCollected";

/// The tints a theme gives the world ("_Color" of the platforms, "_TintColor" of the back
/// planes' flash, the road's colour).
struct BallTints {
  engine::Color platform{0.45f, 0.95f, 0.85f, 1};
  engine::Color backPlane{1.0f, 0.25f, 0.3f, 1};
  engine::Color road{1, 1, 1, 1};
  std::string platformArt = "platform_neon";  // the platform's front face
};

struct BallWorld {
  engine::Camera* camera = nullptr;
  engine::GameObject* rig = nullptr;  // the camera's parent, moved by CameraFollow
  CameraFollow* follow = nullptr;
  engine::GameObject* ground = nullptr;
  LevelGenerator* road = nullptr;
  Player* player = nullptr;
};

void RegisterBallTemplates(engine::Engine& engine);
/// The tints the platform templates use from now on (platforms already made keep theirs).
void SetBallTints(const BallTints& tints);
const BallTints& CurrentBallTints();

/// Builds the world in `scene` (templates registered when they are not yet).
BallWorld BuildBallWorld(engine::Scene& scene);

}  // namespace ball
}  // namespace game
