// Test fixture of the ball's world: the real world (ball, camera, ground, road with its
// pools) over a small chart, 3D physics and tweens running, a recording host and a pointer
// the test moves. The road's lane steps take their low end and no platform moves, so every
// road is known in advance.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "BallTestSupport.h"
#include "engine/physics/CameraRays.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/road/Platform.h"
#include "modes/action/ball/world/BallGeometry.h"
#include "modes/action/ball/world/BallWorld.h"
#include "modes/action/ball/world/Player.h"
#include "modes/action/ball/world/RecordingBallHost.h"
#include "support/EngineFixture.h"

namespace balltest {

class BallWorldTest : public testsupport::EngineTest {
 protected:
  BallWorldTest() : physics_(eng()), tweens_(eng()) {}

  /// Builds the world over `notes` (start at music time 0), steps one frame so that
  /// everything has started, then lays the road and puts the ball on it.
  void Build(const std::vector<NoteSpec>& notes) {
    chart_ = MakeChart(scene(), notes);
    world_ = game::ball::BuildBallWorld(scene());
    road().music = chart_.music;
    road().movingPlatforms = false;
    road().random = [](int lo, int hi) { return hi == 100 ? 99 : lo; };
    player().gameController = &host_;
    player().SpeedMoving = 15;
    player().pointer = [this] { return pointer_; };
    Step(1);
    road().laneConfig = game::LevelGenerator::LaneConfigFor(0);
    road().Init();
    player().Reset();
  }

  /// Notes `gap` seconds apart from t = 1, ids cycling 0..3.
  static std::vector<NoteSpec> Spaced(int n, float gap) {
    std::vector<NoteSpec> notes;
    for (int i = 0; i < n; ++i) notes.emplace_back(1 + gap * i, i % 4, true);
    return notes;
  }

  game::Player& player() { return *world_.player; }
  game::LevelGenerator& road() { return *world_.road; }
  engine::Camera& camera() { return *world_.camera; }
  game::RecordingBallHost& host() { return host_; }
  game::Platform& PlatformOf(engine::GameObject* o) { return *o->GetComponent<game::Platform>(); }
  game::Platform& Target() { return PlatformOf(player().targetPlatform.get()); }

  /// The hop steps of the first moving frames: they pick the current platform, the target
  /// and the target's back plane.
  void PickPlatforms() {
    player().Hop();
    player().Hop();
    player().Hop();
    ASSERT_TRUE(player().currentPlatform.get() && player().targetPlatform.get());
  }

  /// The ground point under a screen point, if any.
  std::optional<engine::Vec3> GroundUnder(engine::Vec2 screen) {
    auto hit = physics_.Raycast(engine::ScreenPointToRay(camera(), screen), 100,
                                engine::LayerBit(game::ball::kGroundLayer));
    return hit ? std::optional<engine::Vec3>(hit->point) : std::nullopt;
  }

  engine::Physics3DWorld physics_;
  engine::TweenManager tweens_;
  ChartObject chart_{};
  game::ball::BallWorld world_;
  game::RecordingBallHost host_;
  std::optional<game::BallPointer> pointer_;
};

}  // namespace balltest
