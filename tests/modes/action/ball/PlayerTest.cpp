/*
 * Checks how the player moves the ball: hop height and squash, landing on the right frame,
 * steering by drag, and the ways a run stops or starts again. The root carries the ball forward in
 * z, while the jumping part below it holds the height and the sideways offset. After StartMoving()
 * two frames pick the current and target platforms; from then on the root's z between them gives
 * the hop's progress, and reaching the target lands. Tests drive this through the host's music
 * time and state, the pointer and Step(), and often replace the overlap test so that each landing
 * is a hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "BallWorldSupport.h"
#include "engine/physics/Rigidbody3D.h"
#include "frame/ui/effects/IdleMotions.h"
#include "support/LogCapture.h"

namespace {

using balltest::BallWorldTest;
using game::BallPointer;
using game::Player;

// The rows fit an arch of sin(t * pi) * jump * distance * 0.1, cut off at maxJumpHeight. With jump
// 5, a distance of 3 peaks at 5 * 3 * 0.1 = 1.5, and 20 would peak at 10 and is cut to 4. At a
// quarter the sine and the cosine are equal.
TEST(PlayerHop, HeightTable) {
  struct Row {
    float t, distance, expected;
  } rows[] = {
      {0, 3, 0},
      {0.25f, 3, std::cos(0.25f * engine::kPi) * 5 * 3 * 0.1f},
      {0.5f, 3, 1.5f},
      {1, 3, 0},
      {0.5f, 20, Player::maxJumpHeight},    // 10 unclamped
      {0.25f, 100, Player::maxJumpHeight},  // far platforms never lift the ball above 4
  };
  for (const Row& r : rows)
    EXPECT_NEAR(Player::HopHeight(r.t, r.distance, 5), r.expected, 1e-5f) << "t " << r.t << " distance " << r.distance;
}

// The width is base - distance kept within 0.4 and 2, and the length is base + distance with a
// ceiling of 3. At distance 0.8 and base 1 the width would be 0.2 and is raised to 0.4, while the
// length is 1.8.
TEST(PlayerSquash, ScaleBounds) {
  struct Row {
    float distance, base;
    engine::Vec3 expected;
  } rows[] = {
      {0, 1, {1, 1, 1}},
      {0.25f, 1, {0.75f, 0.75f, 1.25f}},
      {0.8f, 1, {0.4f, 0.4f, 1.8f}},  // a at its floor
      {5, 1, {0.4f, 0.4f, 3}},        // b at its ceiling
      {0, 2.5f, {2, 2, 2.5f}},        // a at its ceiling
      {3, 0.2f, {0.4f, 0.4f, 3}},
  };
  for (const Row& r : rows) {
    const engine::Vec3 s = Player::SquashScale(r.distance, r.base, 1);
    EXPECT_NEAR(s.x, r.expected.x, 1e-5f) << r.distance << " " << r.base;
    EXPECT_EQ(s.x, s.y);
    EXPECT_NEAR(s.z, r.expected.z, 1e-5f) << r.distance << " " << r.base;
  }
}

TEST_F(BallWorldTest, HopLiftsTheJumpingPartBetweenPlatforms) {
  Build(Spaced(8, 0.2f));
  PickPlatforms();
  engine::GameObject& from = *player().currentPlatform.get();
  engine::GameObject& to = *player().targetPlatform.get();
  const float z0 = from.transform().position().z, z1 = to.transform().position().z;
  // The height depends on the full distance between the platforms, including the sideways part, so
  // the z difference alone would not do.
  const float distance = (to.transform().position() - from.transform().position()).length();
  player().sidewaysOffset = 1.5f;
  // Stops short of 1, because a hop that reaches 1 lands and changes the target.
  for (float t : {0.f, 0.25f, 0.5f, 0.75f}) {
    engine::Vec3 root = player().transform().position();
    // Placing the root at a fraction of the way in z is all that Hop() needs to find its progress;
    // no time has to pass.
    root.z = z0 + t * (z1 - z0);
    player().transform().SetPosition(root);
    player().Hop();
    const engine::Vec3 local = player().jumpingPart->transform().localPosition();
    EXPECT_NEAR(player().hopProgress, t, 1e-4f);
    EXPECT_NEAR(local.y, Player::HopHeight(t, distance, 5), 1e-4f) << t;
    EXPECT_FLOAT_EQ(local.x, 1.5f);
    EXPECT_EQ(player().targetPlatform.get(), &to) << "no landing before t = 1";
  }
}

TEST_F(BallWorldTest, LandsOnTheFirstFrameThatReachesTheTarget) {
  Build(Spaced(8, 0.5f));
  player().platformOverlap = [](engine::Vec3, float) { return true; };
  host().musicTime = 0.001;
  player().StartMoving();
  // Without these two frames there is no target yet to measure against.
  Step(2);  // the two frames that pick the current and target platforms
  engine::GameObject* target = player().targetPlatform.get();
  ASSERT_NE(target, nullptr);
  const float z = target->transform().position().z;
  int frames = 0;
  // Landing replaces the target, which ends the loop. The frame limit covers a ball that never
  // lands, and the last check then fails.
  while (player().targetPlatform.get() == target && frames < 200) {
    const float before = player().transform().position().z;
    Step(1);
    ++frames;
    const float after = player().transform().position().z;
    if (after < z) {
      EXPECT_EQ(host().hits, 0) << "landed early at frame " << frames;
    } else {
      // Together with after >= z this pins the landing to the one frame that crosses the target's
      // z, neither earlier nor later.
      EXPECT_LT(before, z);
      EXPECT_EQ(host().hits, 1) << "the frame that reaches the target lands";
    }
  }
  EXPECT_EQ(player().currentPlatform.get(), target);
}

// Seen through the mode's camera (following the ball, 540x960), the ball is drawn on the
// platform it lands on in the frame of each landing, whatever the hop's length (between two
// landings it flies up to maxJumpHeight above the road, well above the platform ahead).
class BallLandingTest : public BallWorldTest, public testing::WithParamInterface<float> {};

TEST_P(BallLandingTest, AtEachLandingTheBallIsDrawnOnThePlatformItLandsOn) {
  Build(Spaced(6, GetParam()));
  player().platformOverlap = [](engine::Vec3, float) { return true; };
  host().musicTime = 0.001;
  player().StartMoving();
  int landings = 0;
  float highest = 0;
  for (int frame = 0; frame < 600 && landings < 5; ++frame) {
    // Taken before the step, so that a difference afterwards marks this frame as a landing.
    const int hits = host().hits;
    // Steered straight onto the platform ahead, as the autoplayer steers.
    if (const engine::GameObject* target = player().targetPlatform.get())
      player().sidewaysOffset = target->transform().position().x;
    Step(1);
    // The world position is needed here, as the local one lacks the root's way along the road.
    const engine::Vec3 ball = player().jumpingPart->transform().position();
    highest = std::max(highest, ball.y);
    if (host().hits == hits) continue;
    ++landings;
    const engine::GameObject* landed = player().currentPlatform.get();
    ASSERT_NE(landed, nullptr);
    // The ball rests on the platform's top face, not at its centre, so the top's height is added
    // before projecting.
    const engine::Vec3 top = landed->transform().position() + engine::Vec3{0, game::ball::kPlatformTop, 0};
    const engine::Vec3 drawn = camera().WorldToScreenPoint(ball), onTop = camera().WorldToScreenPoint(top);
    // A quarter of the ball's drawn radius: the frame's step may carry it a little past the
    // platform's middle.
    const float tolerance = 0.25f * camera().PixelsPerUnit(drawn.z) * 0.55f;
    EXPECT_NEAR(drawn.x, onTop.x, tolerance) << "landing " << landings;
    EXPECT_NEAR(drawn.y, onTop.y, tolerance) << "landing " << landings;
  }
  EXPECT_EQ(landings, 5);
  // Guards against a ball that passes the other checks by sliding along the road without hopping.
  EXPECT_GT(highest, game::ball::kBallRootY + 1) << "the hops lift the ball";
}

INSTANTIATE_TEST_SUITE_P(NoteGaps, BallLandingTest, testing::Values(0.25f, 0.5f, 1.0f),
                         [](const testing::TestParamInfo<float>& info) {
                           // Test names may not hold a decimal point, so 0.25 becomes
                           // Gap25Hundredths. The three gaps are exact in binary, so the cast does
                           // not cut one down to the number below.
                           return "Gap" + std::to_string(static_cast<int>(info.param * 100)) + "Hundredths";
                         });

TEST_F(BallWorldTest, SteeringFollowsTheDragFromItsPressPoint) {
  Build(Spaced(4, 0.5f));
  player().StartMoving();
  player().isMoving = false;  // steering only
  const float sensitivity = player().sensitivity;
  ASSERT_FLOAT_EQ(sensitivity, 2.7f);
  const engine::Vec2 press{270, 800}, drag{330, 800};
  // Steering works on points of the ground under the pointer rather than on pixels, so the
  // expected aim is computed from the same points.
  const auto pressGround = GroundUnder(press), dragGround = GroundUnder(drag);
  ASSERT_TRUE(pressGround && dragGround);

  pointer_ = BallPointer{press, true, false};
  Step(1);
  EXPECT_TRUE(player().isPointerHeld);
  EXPECT_NEAR(player().pressPoint.x, pressGround->x, 1e-4f);
  // The aim is the distance dragged since the press, which is zero in the press frame wherever the
  // finger goes down.
  EXPECT_NEAR(player().sidewaysOffset, 0, 1e-5f) << "the press frame aims at its own point";

  pointer_ = BallPointer{drag, false, false};
  Step(1);
  const float aim = (dragGround->x - pressGround->x) * sensitivity;
  // Each frame closes 0.4 of what is left to the aim: 0.4 of it after one frame, then 0.4 + 0.4 *
  // 0.6 = 0.64 after two.
  EXPECT_NEAR(player().sidewaysOffset, 0.4f * aim, 1e-4f);
  Step(1);
  EXPECT_NEAR(player().sidewaysOffset, 0.4f * aim + 0.4f * (aim - 0.4f * aim), 1e-4f);

  // Far to the side: the offset stops at 5.
  pointer_ = BallPointer{{530, 800}, false, false};
  for (int i = 0; i < 30; ++i) {
    Step(1);
    EXPECT_LE(player().sidewaysOffset, 5.f);
  }
  // The raw aim lies well beyond the limit, so the offset is cut to exactly 5 and does not just
  // creep towards it.
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 5.f);

  // Above the horizon the ray finds no ground: nothing changes, not even a release.
  pointer_ = BallPointer{{100, 100}, false, true};
  Step(1);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 5.f);
  EXPECT_TRUE(player().isPointerHeld);

  // Released, then a new drag starts from its own press point: back towards 0.
  pointer_ = BallPointer{drag, false, true};
  Step(1);
  EXPECT_FALSE(player().isPointerHeld);
  // The frame of the release does not steer, although the pointer has moved back to an earlier
  // point.
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 5.f);
  pointer_ = BallPointer{{10, 800}, true, false};
  Step(1);
  // A new press aims at 0, not at the present offset, so the ball drifts back at once: 5 - 0.4 * 5
  // = 3.
  EXPECT_NEAR(player().sidewaysOffset, 5.f * 0.6f, 1e-4f);

  // A drag to the far left stops at -5.
  pointer_ = BallPointer{{530, 800}, true, false};
  Step(1);
  pointer_ = BallPointer{{10, 800}, false, false};
  Step(40);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, -5.f);
}

TEST_F(BallWorldTest, SteeringWaitsWithoutCameraOrOutsidePlay) {
  Build(Spaced(4, 0.5f));
  player().StartMoving();
  player().isMoving = false;
  // The press has to be taken while playing. Only with a held drag would the moves below steer the
  // ball, so an unchanged offset means something.
  pointer_ = BallPointer{{270, 800}, true, false};
  Step(1);
  pointer_ = BallPointer{{400, 800}, false, false};
  host().state = game::BallHost::GameState::PAUSE;
  // Moving is switched on so that the pause alone must hold the ball still.
  player().isMoving = true;
  host().musicTime = 0.001;
  const engine::Vec3 at = player().transform().position();
  Step(3);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 0);
  EXPECT_EQ(player().transform().position(), at) << "nothing moves in a pause";
  player().isMoving = false;
  host().state = game::BallHost::GameState::GAME_OVER;
  Step(3);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 0);
  host().state = game::BallHost::GameState::PLAYING;
  // Play has resumed here, so the lack of a camera is the only thing left that stops the steering.
  player().mainCamera = nullptr;
  Step(3);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 0);
}

TEST_F(BallWorldTest, PerspectiveRaysMeetTheGroundWhereTheRoadIsDrawn) {
  Build(Spaced(4, 0.5f));
  for (const engine::Vec3 world : {engine::Vec3{0, 0, 10}, engine::Vec3{4, 0, 20}, engine::Vec3{-4, 0, 40}}) {
    // A round trip: the world point is projected to the screen, and the ray through that pixel
    // must come back to the same spot on the ground. Steering relies on this to keep the ball
    // under the finger.
    const engine::Vec3 screen = camera().WorldToScreenPoint(world);
    const auto ground = GroundUnder({screen.x, screen.y});
    ASSERT_TRUE(ground) << world.x << " " << world.z;
    EXPECT_NEAR(ground->x, world.x, 1e-2f);
    EXPECT_NEAR(ground->z, world.z, 5e-2f);
    EXPECT_NEAR(ground->y, 0, 1e-4f);
  }
}

TEST_F(BallWorldTest, ReviveMidHopGoesBackToThePlatformItLeft) {
  Build(Spaced(8, 0.6f));
  player().platformOverlap = [](engine::Vec3, float) { return true; };
  host().musicTime = 0.001;
  player().StartMoving();
  Step(2);
  // Land once so that the platform left is a note platform, then fly half way on.
  for (int i = 0; i < 200 && host().hits == 0; ++i) Step(1);
  ASSERT_EQ(host().hits, 1);
  engine::GameObject* left = player().currentPlatform.get();
  // Gives the platform a running side-to-side motion, to see that Revive() switches it off;
  // otherwise the platform could slide away from under the waiting ball.
  auto& mover = left->AddComponent<game::MovingLoop>();
  Step(10);
  ASSERT_GT(player().hopProgress, 0.1f);
  // A wrong offset put in on purpose; Revive() must replace it with the platform's own x.
  player().sidewaysOffset = -3;
  player().Revive();
  const engine::Vec3 at = left->transform().position();
  EXPECT_FALSE(player().isMoving);
  EXPECT_FLOAT_EQ(player().transform().position().z, at.z);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, at.x);
  EXPECT_EQ(player().jumpingPart->transform().localPosition(), (engine::Vec3{at.x, 0, 0}));
  EXPECT_FALSE(mover.enabled());
  // The song goes back to the platform's note together with the ball, so that both start again
  // from the same moment.
  EXPECT_DOUBLE_EQ(host().musicTime, PlatformOf(left).timePlay);
  // Kinematic again, so that gravity does not pull the ball down while it waits.
  EXPECT_TRUE(player().jumpingBody->isKinematic);
  const float z = player().transform().position().z;
  Step(5);
  EXPECT_FLOAT_EQ(player().transform().position().z, z) << "still until it starts moving again";
}

TEST_F(BallWorldTest, ResetPutsTheBallOnTheFirstPlatform) {
  Build(Spaced(8, 0.5f));
  host().musicTime = 0.001;
  player().StartMoving();
  Step(30);
  player().Reset();
  engine::Transform* first = road().GetSpecificPlatform(0);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(player().isMoving);
  // Both platforms are cleared rather than set to the first ones, as the next start picks them
  // afresh.
  EXPECT_EQ(player().currentPlatform.get(), nullptr);
  EXPECT_EQ(player().targetPlatform.get(), nullptr);
  EXPECT_FLOAT_EQ(player().transform().position().z, first->position().z);
  EXPECT_FLOAT_EQ(player().sidewaysOffset, 0);
  EXPECT_FLOAT_EQ(player().jumpingPart->transform().localPosition().x, first->position().x);
  // Left over from the old run, the previous position would count as a huge movement in the first
  // frame.
  EXPECT_EQ(player().previousPosition, engine::Vec3{});
}

TEST_F(BallWorldTest, StopMovingLetsTheBallFlyOffAndFall) {
  Build(Spaced(8, 0.5f));
  host().musicTime = 0.001;
  player().StartMoving();
  Step(20);
  // Read before StopMoving(), which clears the frame movement after turning it into the body's
  // velocity.
  const engine::Vec3 forward = player().frameMovement.normalized();
  player().StopMoving();
  engine::Rigidbody3D& body = *player().jumpingBody.get();
  EXPECT_FALSE(player().isMoving);
  EXPECT_FALSE(body.isKinematic);
  EXPECT_NEAR(body.velocity.z, forward.z * 15, 1e-4f);
  // Only the direction comes from the last frame; the length is the road speed of 15, however
  // short that frame's step was.
  EXPECT_NEAR(body.velocity.length(), 15, 1e-4f);
  EXPECT_EQ(player().frameMovement, engine::Vec3{});
  const engine::Vec3 start = player().jumpingPart->transform().position();
  Step(30);
  const engine::Vec3 later = player().jumpingPart->transform().position();
  // At 15 a second the ball covers more than 5 units in these frames, so it flies on instead of
  // dropping where it stopped.
  EXPECT_GT(later.z, start.z + 5);
  EXPECT_LT(body.velocity.y, forward.y * 15 - 3) << "gravity pulls it down";
  EXPECT_LT(later.y, start.y);
  // The frame movement is zero by now, so a second call has no direction to give; the body must
  // stay with the physics.
  player().StopMoving();  // once stopped, again changes nothing
  EXPECT_FALSE(body.isKinematic);
}

TEST_F(BallWorldTest, BadSpeedOrTimeLeavesTheBallWhereItIs) {
  Build(Spaced(8, 0.5f));
  host().musicTime = 0.001;
  player().StartMoving();
  Step(3);
  testsupport::LogCapture log;
  // The first round spoils the speed and the second the music time. Both are put back after their
  // round, so that the second shows the effect of the time alone.
  for (int spoil = 0; spoil < 2; ++spoil) {
    const float speed = player().SpeedMoving;
    const double time = host().musicTime;
    if (spoil == 0) player().SpeedMoving = NAN;
    else host().musicTime = INFINITY;
    const engine::Vec3 at = player().jumpingPart->transform().position();
    Step(5);
    EXPECT_EQ(player().jumpingPart->transform().position(), at);
    player().SpeedMoving = speed;
    host().musicTime = time;
  }
  // One message covers both rounds and their ten frames, so a lasting fault does not flood the
  // log.
  EXPECT_EQ(log.Count("is not a number; the ball waits"), 1) << "said once";

  // ChangeSpeed refuses a speed that is not a number.
  player().ChangeSpeed(NAN, 1);
  // The old speed stays in force when the new one is refused, so the ball can keep moving.
  EXPECT_FLOAT_EQ(player().SpeedMoving, 15);
  player().ChangeSpeed(5, 1.5f);
  EXPECT_FLOAT_EQ(player().SpeedMoving, 30);
}

TEST_F(BallWorldTest, WithoutARoadTheBallWaits) {
  Build(Spaced(8, 0.5f));
  testsupport::LogCapture log;
  // Platforms and back planes are paired by index, so both lists are emptied together.
  road().platforms.clear();
  road().platformBacks.clear();
  player().Reset();
  host().musicTime = 0.001;
  player().StartMoving();
  const float z = player().transform().position().z;
  Step(10);
  EXPECT_FLOAT_EQ(player().transform().position().z, z);
  // Reset(), StartMoving() and ten frames all run without a road, yet the message appears just
  // once.
  EXPECT_EQ(log.Count("the road has no first platform yet"), 1);
}

}  // namespace
