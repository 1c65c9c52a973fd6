// Transform tweens: world and local moves (whole and one axis), scale, rotation the short way,
// beyond a turn and relative; shakes and punches (deterministic, back to the start).
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TransformTweens.h"

namespace tweentest {
namespace {

using engine::Ease;
using engine::RotateMode;
using engine::Vec3;
namespace tween = engine::tween;

// Compares each axis on its own, so a failure names the axis that is off. The tolerance is
// absolute, which suits the small coordinates used here. Exact results, such as the end of a
// shake, are checked with EXPECT_EQ instead.
void ExpectVec(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, eps);
  EXPECT_NEAR(actual.y, expected.y, eps);
  EXPECT_NEAR(actual.z, expected.z, eps);
}

// The child starts at world (10, 0, 0) because of its parent, so halfway to (0, 4, 0) is (5, 2,
// 0). Had the target been taken as local, the halfway world position would be (10, 2, 0). The end
// in local terms is the target minus the parent: (-10, 4, 0).
TEST_F(TweenTest, WorldMoveUnderAMovedParentSetsTheWorldPosition) {
  auto& parent = scene().Create("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  auto& child = scene().Create("child", &parent);
  tween::Move(child.transform(), {0, 4, 0}, 1).SetEase(Ease::Linear);
  Step(2);
  ExpectVec(child.transform().position(), {5, 2, 0});
  Step(2);
  ExpectVec(child.transform().position(), {0, 4, 0});
  ExpectVec(child.transform().localPosition(), {-10, 4, 0});
}

TEST_F(TweenTest, OneAxisTweensLeaveTheOtherAxesToOthers) {
  auto& go = scene().Create("box");
  go.transform().SetLocalPosition({1, 2, 3});
  tween::LocalMoveY(go.transform(), -0.18f, 0.5f).SetEase(Ease::Linear);
  tween::LocalMoveX(go.transform(), 5, 0.5f).SetEase(Ease::Linear);
  Step();
  // Writes z by hand between the two frames and passes x and y back as they are. A one-axis tween
  // that stored the whole vector at its start would put z back to 3 on the next frame.
  go.transform().SetLocalPosition({go.transform().localPosition().x, go.transform().localPosition().y, 9});
  Step();
  ExpectVec(go.transform().localPosition(), {5, -0.18f, 9});

  // Each row pairs a function that makes a tween with the getter that reads its result. The
  // expected vector is the start with just the tweened axis replaced by 7.
  struct Row {
    const char* name;
    // A plain function pointer fits only this exact signature, so changing a parameter or the
    // return type of a listed function stops the table from compiling.
    engine::TweenHandle (*make)(engine::Transform&, float, float);
    Vec3 (engine::Transform::*read)() const;
    Vec3 expected;
  };
  const Row rows[] = {
      {"MoveX", &tween::MoveX, &engine::Transform::position, {7, -0.18f, 9}},
      {"MoveY", &tween::MoveY, &engine::Transform::position, {5, 7, 9}},
      {"MoveZ", &tween::MoveZ, &engine::Transform::position, {5, -0.18f, 7}},
      {"LocalMoveZ", &tween::LocalMoveZ, &engine::Transform::localPosition, {5, -0.18f, 7}},
      {"ScaleX", &tween::ScaleX, &engine::Transform::localScale, {7, 1, 1}},
      {"ScaleY", &tween::ScaleY, &engine::Transform::localScale, {1, 7, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto& o = scene().Create(r.name);
    o.transform().SetLocalPosition({5, -0.18f, 9});
    // A quarter second is one frame, so just the end value is read and no ease needs to be set.
    r.make(o.transform(), 7, 0.25f);
    Step();
    ExpectVec((o.transform().*r.read)(), r.expected);
  }
}

// Halfway from 1 to 3 is 2, and z must scale along with x and y.
TEST_F(TweenTest, UniformScale) {
  auto& go = scene().Create("map");
  tween::Scale(go.transform(), 3, 1).SetEase(Ease::Linear);
  Step(2);
  ExpectVec(go.transform().localScale(), {2, 2, 2});
}

// The angles are read back unwrapped. From 350 to 10 the plain difference is -340; the short way
// is +20, so the tween passes 360 and ends at 370, not 10. From 10 to 350 it becomes -20 and ends
// at -10.
TEST_F(TweenTest, RotationModes) {
  struct Row {
    const char* name;
    float from, to;
    RotateMode mode;
    bool relative;
    float atHalf, atEnd;
  };
  const Row rows[] = {
      {"short way across 0", 350, 10, RotateMode::Fast, false, 360, 370},
      {"short way backward", 10, 350, RotateMode::Fast, false, 0, -10},
      {"beyond 360 turns the long way", 350, 10, RotateMode::Beyond360, false, 180, 10},
      {"two turns", 0, 720, RotateMode::Beyond360, false, 360, 720},
      {"fast mode reduces two turns to none", 0, 720, RotateMode::Fast, false, 0, 0},
      {"relative turns by the amount given", 30, 360, RotateMode::Fast, true, 210, 390},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto& go = scene().Create(r.name);
    go.transform().SetLocalEulerAngles({0, 0, r.from});
    auto h = tween::LocalRotate(go.transform(), {0, 0, r.to}, 1, r.mode).SetEase(Ease::Linear);
    // Set after the tween is made but before its first frame, so the target becomes an amount to
    // add: 30 + 360 = 390, with 210 at half. Fast mode must not reduce that full turn to nothing,
    // as it does for the absolute 720.
    if (r.relative) h.SetRelative();
    Step(2);
    EXPECT_NEAR(go.transform().localEulerAngles().z, r.atHalf, 1e-3f);
    Step(2);
    EXPECT_NEAR(go.transform().localEulerAngles().z, r.atEnd, 1e-3f);
  }
}

// The child begins at world 90 through its parent. Reaching world 180 leaves 180 - 90 = 90 as its
// local angle; a local rotation would have ended at local 180 instead.
TEST_F(TweenTest, WorldRotationUnderARotatedParent) {
  auto& parent = scene().Create("parent");
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  auto& child = scene().Create("child", &parent);
  tween::Rotate(child.transform(), {0, 0, 180}, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
  Step(4);
  EXPECT_NEAR(child.transform().eulerAngles().z, 180, 1e-3f);
  EXPECT_NEAR(child.transform().localEulerAngles().z, 90, 1e-3f);
}

// Ten frames are 2.5 s, or 2.5 turns of 360 = 900 degrees. Loops that restarted would read 180
// here, so the value shows that each loop builds on the last.
TEST_F(TweenTest, EndlessRelativeSpinKeepsTurning) {
  auto& go = scene().Create("spinner");
  tween::LocalRotate(go.transform(), {0, 0, 360}, 1, RotateMode::Beyond360)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
  Step(10);
  EXPECT_NEAR(go.transform().localEulerAngles().z, 900, 1e-2f);
}

// Runs one shake in an engine of its own, so that the seed and the sequence of calls alone decide
// the result. The fixture's shared engine could not be reseeded between runs.
std::vector<Vec3> ShakeTrace(uint64_t seed, engine::ShakeProperty property, Vec3 strength) {
  engine::Engine eng(TweenTest::MakeConfig(seed));
  eng.Frame();
  auto& go = eng.world().activeScene().Create("shaken");
  go.transform().SetLocalPosition({1, 2, 0});
  go.transform().SetLocalEulerAngles({0, 0, 30});
  engine::ShakeDef def;
  def.seconds = 2;
  def.strength = strength;
  tween::Shake(go.transform(), property, def);
  std::vector<Vec3> trace;
  // The 2 s shake takes eight frames; the ninth sample is taken after it has ended.
  for (int i = 0; i < 9; ++i) {
    eng.Frame();
    switch (property) {
      case engine::ShakeProperty::LocalPosition: trace.push_back(go.transform().localPosition()); break;
      case engine::ShakeProperty::LocalRotation: trace.push_back(go.transform().localEulerAngles()); break;
      case engine::ShakeProperty::LocalScale: trace.push_back(go.transform().localScale()); break;
    }
  }
  return trace;
}

TEST(TweenShake, SameSeedSameShakeAndItEndsWhereItStarted) {
  struct Row {
    engine::ShakeProperty property;
    // The start must repeat what ShakeTrace sets up, or the untouched scale of 1.
    Vec3 strength, start;
  };
  const Row rows[] = {
      {engine::ShakeProperty::LocalPosition, {0.5f, 0.5f, 0}, {1, 2, 0}},
      {engine::ShakeProperty::LocalRotation, {0, 0, 18}, {0, 0, 30}},
      {engine::ShakeProperty::LocalScale, {0.2f, 0.2f, 0}, {1, 1, 1}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.property));
    const auto a = ShakeTrace(77, r.property, r.strength);
    const auto b = ShakeTrace(77, r.property, r.strength);
    const auto c = ShakeTrace(78, r.property, r.strength);
    // Exact equality is intended: the same seed has to give the same floats, not just close ones.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    bool moved = false;
    // Leaves out the last sample, which is compared exactly below. Writing i + 1 also avoids the
    // unsigned wrap of size() - 1 on an empty trace.
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
      const Vec3 d = a[i] - r.start;
      moved = moved || d.length() > 1e-3f;
      // The strength limits each axis separately, so an axis with strength 0 has to stay put.
      EXPECT_LE(std::fabs(d.x), r.strength.x + 1e-4f);
      EXPECT_LE(std::fabs(d.y), r.strength.y + 1e-4f);
      EXPECT_LE(std::fabs(d.z), r.strength.z + 1e-4f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(a.back(), r.start) << "a finished shake leaves the start value exactly";
  }
}

TEST_F(TweenTest, ShakeJoltsFadeOutOrKeepTheirStrength) {
  // Four jolts a second for 2 s: one jolt exactly at every quarter-second frame.
  for (bool fadeOut : {true, false}) {
    SCOPED_TRACE(fadeOut);
    auto& go = scene().Create("shaken");
    tween::ShakePosition(go.transform(), 2, Vec3{0.8f, 0.8f, 0}, 4, 90, fadeOut);
    for (int k = 1; k < 8; ++k) {
      Step();
      // With fading, jolt 2 has length 0.8 * (1 - 2/8) = 0.6 and jolt 7 has 0.1. Length is
      // compared because the direction varies; it is 0.8, not the 1.13 of the diagonal (0.8, 0.8).
      const float expected = 0.8f * (fadeOut ? 1 - k / 8.0f : 1.0f);
      EXPECT_NEAR(go.transform().localPosition().length(), expected, 1e-4f) << "jolt " << k;
    }
    Step();
    EXPECT_EQ(go.transform().localPosition(), Vec3{});
  }
}

TEST_F(TweenTest, ShakeWithoutRandomnessGoesBackAndForthOnOneLine) {
  auto& go = scene().Create("shaken");
  tween::ShakePosition(go.transform(), 2, Vec3{1, 1, 0}, 4, 0, false);
  Step();
  Vec3 last = go.transform().localPosition();
  // Stops at jolt 7, since the eighth frame ends the shake at the start, where the dot product
  // would be 0 and not negative.
  for (int k = 2; k < 8; ++k) {
    Step();
    const Vec3 p = go.transform().localPosition();
    // The 2D cross product is zero when both offsets lie on one line through the start; the
    // negative dot product below then means they point opposite ways.
    EXPECT_NEAR(p.x * last.y - p.y * last.x, 0, 1e-4f) << "jolt " << k << " leaves the line";
    EXPECT_LT(p.dot(last), 0) << "jolt " << k << " goes the same way as the last";
    last = p;
  }
}

TEST_F(TweenTest, ShakeWithASingleStrengthMovesOnlyThe2DAxes) {
  auto& go = scene().Create("cam");
  tween::ShakeRotation(go.transform(), 1, 18.0f);
  tween::ShakePosition(go.transform(), 1, 0.3f);
  // Two frames are the middle of both 1 s shakes. After four, the rotation would be back at 0 and
  // the z check would fail.
  Step(2);
  EXPECT_EQ(go.transform().localEulerAngles().x, 0);
  EXPECT_EQ(go.transform().localEulerAngles().y, 0);
  EXPECT_NE(go.transform().localEulerAngles().z, 0);
  EXPECT_EQ(go.transform().localPosition().z, 0);
}

TEST_F(TweenTest, PunchSpringsBackAndElasticityZeroNeverCrossesTheStart) {
  for (float elasticity : {0.0f, 1.0f}) {
    SCOPED_TRACE(elasticity);
    auto& go = scene().Create("barrel");
    go.transform().SetLocalEulerAngles({10, 0, 0});
    tween::PunchRotation(go.transform(), {-5, 0, 0}, 2, 2, elasticity);
    // Both begin at the start angle, so a highest of 10 after the loop means that no frame rose
    // above it.
    float lowest = 10, highest = 10;
    for (int i = 0; i < 8; ++i) {
      Step();
      lowest = std::min(lowest, go.transform().localEulerAngles().x);
      highest = std::max(highest, go.transform().localEulerAngles().x);
    }
    EXPECT_FLOAT_EQ(go.transform().localEulerAngles().x, 10);
    EXPECT_LT(lowest, 9) << "pushed toward the punch";
    // The full punch of -5 from 10 bounds the swing at 5.
    EXPECT_GE(lowest, 5 - 1e-4f);
    if (elasticity == 0)
      EXPECT_FLOAT_EQ(highest, 10);
    else
      EXPECT_GT(highest, 10.1f);
  }
}

}  // namespace
}  // namespace tweentest
