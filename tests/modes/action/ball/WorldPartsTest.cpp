/*
 * Checks the parts of the ball world by stepping a small scene and reading back positions and
 * object counts. The camera and movement tests set a component's references by hand, then compare
 * transforms after Step; the star test adds a physics world and a tween manager and lets collider
 * contacts drive the result. Two tests call static helpers directly and need no engine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "modes/action/ball/world/BallWorld.h"
#include "modes/action/ball/world/CameraFollow.h"
#include "modes/action/ball/world/CameraShake.h"
#include "modes/action/ball/world/PlayerMoveController.h"
#include "modes/action/ball/world/Star.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using testsupport::EngineTest;

TEST_F(EngineTest, CameraFollowConvergesWithoutOvershoot) {
  engine::GameObject& target = scene().Create("target");
  engine::GameObject& rig = scene().Create("rig");
  rig.transform().SetPosition({1, 6, -10});
  auto& follow = rig.AddComponent<game::CameraFollow>();
  follow.target = &target;
  // This step must come before the target moves: the follow takes its offset here, from the rig at
  // (1, 6, -10) and the target at the origin. With the target later at (-2, 0, 30) the goal
  // becomes (-1, 6, 20).
  Step(1);
  EXPECT_EQ(follow.offset, (engine::Vec3{1, 6, -10}));
  target.transform().SetPosition({-2, 0, 30});
  float last = rig.transform().position().z;
  for (int i = 0; i < 240; ++i) {
    Step(1);
    const engine::Vec3 p = rig.transform().position();
    EXPECT_GE(p.z, last) << "frame " << i;
    EXPECT_LE(p.z, 20.0f + 1e-4f) << "never past the goal";
    EXPECT_GE(p.x, -1.0f - 1e-4f);
    last = p.z;
  }
  EXPECT_NEAR(rig.transform().position().z, 20, 1e-2f);
  EXPECT_NEAR(rig.transform().position().x, -1, 1e-2f);
  EXPECT_NEAR(rig.transform().position().y, 6, 1e-4f);
}

TEST_F(EngineTest, CameraShakeDecaysBackToRest) {
  engine::GameObject& cam = scene().Create("cam");
  cam.transform().SetLocalPosition({0, 1, -5});
  engine::GameObject& holder = scene().Create("shaker");
  // Kept inactive while camTransform is set, so that the component wakes with its camera already
  // known and reads the rest position from it on activation.
  holder.SetActive(false);
  auto& shake = holder.AddComponent<game::CameraShake>();
  shake.camTransform = &cam;
  holder.SetActive(true);
  EXPECT_EQ(shake.restPosition, (engine::Vec3{0, 1, -5}));
  shake.Shake(0.5f);
  float moved = 0;
  for (int i = 0; i < 20; ++i) {
    Step(1);
    moved = std::max(moved, (cam.transform().localPosition() - shake.restPosition).length());
    EXPECT_LE((cam.transform().localPosition() - shake.restPosition).length(), 0.7f * 0.5f + 1e-4f);
  }
  EXPECT_GT(moved, 0.01f);
  Step(20);
  // Forty frames have passed by now. Both values are compared exactly: a camera that stopped
  // merely near its rest position would drift with repeated shakes.
  EXPECT_EQ(shake.shakeDuration, 0);
  EXPECT_EQ(cam.transform().localPosition(), shake.restPosition);
}

TEST_F(EngineTest, CameraShakeTakesTheMainCameraWhenNoneIsGiven) {
  engine::GameObject& cam = scene().Create("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<engine::Camera>();
  // The capture must be open before AddComponent, since the message is written while the component
  // is being added.
  testsupport::LogCapture log;
  auto& shake = scene().Create("shaker").AddComponent<game::CameraShake>();
  EXPECT_TRUE(log.Contains("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform."));
  EXPECT_EQ(shake.camTransform.get(), &cam);
}

TEST(InsideUnitSphere, StaysInsideAndFillsIt) {
  engine::Random random(7);
  float longest = 0;
  for (int i = 0; i < 500; ++i) {
    const engine::Vec3 p = game::CameraShake::InsideUnitSphere(random);
    EXPECT_LE(p.length(), 1.0f + 1e-6f);
    longest = std::max(longest, p.length());
  }
  // In a uniform ball about 27% of the points lie beyond 0.9 (1 - 0.729), so 500 draws are all but
  // certain to reach there; points bunched near the centre would fail.
  EXPECT_GT(longest, 0.9f);
}

struct FixedStick : game::Joystick {
  float h = 0, v = 0;
  float Horizontal() const override { return h; }
  float Vertical() const override { return v; }
};

// Both axes are scaled by the same factor, so the direction keeps its angle: (-0.2, 0.8) divided
// by 0.8 gives (-0.25, 1). A centred stick has no larger axis to divide by and must give zero.
TEST(PlayerMoveDirection, LargerAxisIsOne) {
  struct Row {
    float h, v;
    engine::Vec3 expected;
  } rows[] = {
      {0, 0, {0, 0, 0}},       {1, 0, {1, 0, 0}},         {-1, 0.5f, {-1, 0.5f, 0}}, {0.5f, 0.25f, {1, 0.5f, 0}},
      {0.5f, -1, {0.5f, -1, 0}}, {0, -0.3f, {0, -1, 0}}, {-0.2f, 0.8f, {-0.25f, 1, 0}}, {0.5f, 0.5f, {1, 1, 0}},
  };
  for (const Row& r : rows) {
    const engine::Vec3 d = game::PlayerMoveController::Direction(r.h, r.v);
    EXPECT_NEAR(d.x, r.expected.x, 1e-6f) << r.h << "," << r.v;
    EXPECT_NEAR(d.y, r.expected.y, 1e-6f) << r.h << "," << r.v;
    EXPECT_EQ(d.z, 0);
  }
}

TEST_F(EngineTest, PlayerMoveControllerStepsAndStaysInBounds) {
  engine::GameObject& target = scene().Create("target");
  target.transform().SetPosition({0, 0, 3});
  engine::GameObject& low = scene().Create("low");
  low.transform().SetPosition({-7, -2, 0});
  engine::GameObject& high = scene().Create("high");
  high.transform().SetPosition({7, 2, 0});
  auto& stick = scene().Create("stick").AddComponent<FixedStick>();
  auto& mover = scene().Create("mover").AddComponent<game::PlayerMoveController>();
  mover.inputControl = &stick;
  mover.target = &target;
  mover.boundaryTransform1 = &low;
  mover.boundaryTransform2 = &high;
  struct Row {
    float h, v;
    engine::Vec3 after;
  } rows[] = {
      {1, 0, {5, 0, 3}},      // one step a frame, not scaled by time
      {1, 0.2f, {7, 1, 3}},   // x clamped at the upper bound
      {0, 1, {7, 2, 3}},      // y clamped
      {-1, -1, {2, -2, 3}},
      {0, 0, {2, -2, 3}},
  };
  // The rows build on each other, as the target is not put back between them. A full push moves it
  // 5: from x 5 the second row would reach 10 and is held at 7, while y gains 0.2 of 5, which is
  // 1. The z of 3 stays although both bounds have z 0.
  for (const Row& r : rows) {
    stick.h = r.h, stick.v = r.v;
    Step(1);
    EXPECT_EQ(target.transform().position(), r.after) << r.h << "," << r.v;
  }
  mover.canMove = false;
  stick.h = 1;
  Step(1);
  EXPECT_EQ(target.transform().position(), (engine::Vec3{2, -2, 3}));
}

class StarTest : public EngineTest {
 protected:
  StarTest() : physics_(eng()), tweens_(eng()) { game::ball::RegisterBallTemplates(eng()); }

  engine::GameObject& Toucher(const char* tag, engine::Vec3 at) {
    engine::GameObject& o = scene().Create("toucher");
    o.tag = tag;
    o.transform().SetPosition(at);
    // Kinematic, so that the test alone decides where it is and gravity does not pull it away from
    // the star.
    o.AddComponent<engine::Rigidbody3D>().isKinematic = true;
    o.AddComponent<engine::SphereCollider3D>().radius = 0.5f;
    return o;
  }

  int Count(const char* name) {
    int n = 0;
    for (engine::GameObject* o : scene().roots()) n += o->name() == name ? 1 : 0;
    return n;
  }

  engine::Physics3DWorld physics_;
  engine::TweenManager tweens_;
};

TEST_F(StarTest, APlayerContactCollectsItOthersDoNot) {
  engine::GameObject* star = eng().templates().Instantiate(game::ball::kStarTemplate, engine::Vec3{0, 0.3f, 5}, 0);
  ASSERT_NE(star, nullptr);
  // A handle reads as null once the star is destroyed, where the raw pointer would dangle.
  engine::Handle<engine::GameObject> starHandle = star;
  engine::GameObject& other = Toucher("Untagged", {0, 0.3f, 0});
  Step(2);
  other.transform().SetPosition({0, 0.3f, 5});
  Step(3);
  EXPECT_TRUE(starHandle.get()) << "only the ball collects it";
  EXPECT_EQ(Count(game::ball::kStarCollectedTemplate), 0);

  Toucher("Player", {0, 0.3f, 5.2f});
  Step(3);
  EXPECT_FALSE(starHandle.get());
  ASSERT_EQ(Count(game::ball::kStarCollectedTemplate), 1);
  Step(60 * 3 + 10);
  EXPECT_EQ(Count(game::ball::kStarCollectedTemplate), 0) << "the effect goes after 3 s";
}

}  // namespace
