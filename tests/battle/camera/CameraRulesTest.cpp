/*
 * Checks the camera's arithmetic without an engine or a scene. Most tests walk a table of inputs
 * and expected results, with the row's input in the trace so that a failure names its row. An
 * empty optional in a table means the rule must refuse the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/camera/CameraRules.h"
#include "frame/views/BeatLength.h"

namespace {

using game::CameraZoomSize;
using game::MapZoomScale;
using game::ParseShakeSpec;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CameraZoomSize, DividesTheBaseSizeAndRefusesZoomsAtOrBelowMinusOne) {
  struct Case {
    float zoom;
    std::optional<float> size;  // of a base size of 6
  };
  // 6 / (1 + zoom) doubles the size at -0.5. At -1 the divisor is zero and below it negative, so
  // both are refused, as are zooms that are not finite.
  const Case cases[] = {
      {0.4f, 6 / 1.4f}, {0, 6.0f}, {-0.5f, 12.0f},
      {-1, std::nullopt}, {-2, std::nullopt}, {kNaN, std::nullopt}, {kInf, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    const auto size = CameraZoomSize(6, c.zoom);
    // Fatal on purpose: if only one side had a value, the comparison below could read an empty
    // optional.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
      EXPECT_FLOAT_EQ(*size, *c.size);
    }
  }
}

// The float next to -1 leaves a divisor of 2^-24, so 6 becomes 100663296: huge, but still finite.
TEST(CameraZoomSize, ZoomsJustAboveMinusOneStayFinite) {
  // A zoom a hair above -1 still gives a finite size or is refused; never an infinite one.
  const auto size = CameraZoomSize(6, std::nextafter(-1.0f, 0.0f));
  if (size) {
    EXPECT_TRUE(std::isfinite(*size));
  }
  // The base size is held to the same rule: an infinite one is refused even at zoom 0.
  EXPECT_FALSE(CameraZoomSize(kInf, 0).has_value());
}

TEST(MapZoomScale, ScalesFromTheBaseScale) {
  struct Case {
    float zoom;
    std::optional<float> scale;  // of a base scale of 1.5
  };
  // From -1 upwards the base is multiplied by 1 + zoom: 1.5 x 0.5 = 0.75 at -0.5, and 0 at -1.
  // Below -1 it is divided by the distance from -1: 1.5 / 2 = 0.75 at -3. Unlike the camera's
  // size, a scale of 0 is a valid result.
  const Case cases[] = {
      {1, 3.0f}, {0, 1.5f}, {-0.5f, 0.75f}, {-1, 0.0f}, {-2, 1.5f}, {-3, 0.75f},
      {kNaN, std::nullopt}, {kInf, std::nullopt}, {-kInf, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoom);
    const auto scale = MapZoomScale(1.5f, c.zoom);
    ASSERT_EQ(scale.has_value(), c.scale.has_value());
    if (scale) {
      EXPECT_FLOAT_EQ(*scale, *c.scale);
    }
  }
  EXPECT_FALSE(MapZoomScale(kNaN, 0).has_value());
}

TEST(ShakeSpec, ParsesTrimmedPartsAndCountsBadOnesAsZero) {
  struct Case {
    const char* spec;
    float duration, strength;
    bool shakes;
  };
  // A part that is missing, has trailing letters or is not finite counts as 0, and the other part
  // is still used. Negative numbers are kept as written: a negative duration does not shake, while
  // a negative strength does.
  const Case cases[] = {
      {"0.5,0", 0.5f, 0, false},
      {",0.2", 0, 0.2f, false},
      {" 0.4 , 0.2 ", 0.4f, 0.2f, true},
      {"abc,1", 0, 1, false},
      {"1", 1, 0, false},
      {"", 0, 0, false},
      {"-1,0.3", -1, 0.3f, false},
      {"0.3,-0.1", 0.3f, -0.1f, true},
      {"0.3x,1", 0, 1, false},
      {"nan,1", 0, 1, false},
      {"0.2,inf", 0.2f, 0, false},
      {"+2,1e-1", 2, 0.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec);
    const game::ShakeSpec spec = ParseShakeSpec(c.spec);
    EXPECT_FLOAT_EQ(spec.duration, c.duration);
    EXPECT_FLOAT_EQ(spec.strength, c.strength);
    EXPECT_EQ(spec.Shakes(), c.shakes);
  }
}

// One unit of strength is 90 degrees, so 0.2 gives 18. The ids differ by target number and by
// kind, so a position shake and a rotation shake of one target have separate names.
TEST(ShakeSpec, RotationStrengthIsAQuarterTurnPerUnitAndIdsNameTargetAndKind) {
  EXPECT_FLOAT_EQ(game::ShakeRotationDegrees(ParseShakeSpec(" 0.4 , 0.2 ").strength), 18.0f);
  EXPECT_EQ(game::ShakeTweenId(0, game::ShakeKind::Position), "ScreenShake0position");
  EXPECT_EQ(game::ShakeTweenId(1, game::ShakeKind::Rotation), "ScreenShake1rotation");
  EXPECT_EQ(game::ShakeTweenId(1, game::ShakeKind::Scale), "ScreenShake1scale");
}

TEST(FocusPoint, SideAndHeightOfTheStageTarget) {
  // The singer on the right is framed by its left position, the one on the left by its right.
  EXPECT_TRUE(game::FocusUsesLeftPosition(2, -2));
  EXPECT_FALSE(game::FocusUsesLeftPosition(-2, 2));
  // Equal positions count as not being on the right.
  EXPECT_FALSE(game::FocusUsesLeftPosition(1, 1));
  // The x is the first argument less the third: 0.5 - 2 = -1.5. A last argument of 0 keeps y at 0
  // and ignores the 0.7; with 1.2 it is 0.7 - 1.2 = -0.5.
  const game::StageTarget flat = game::StageTargetFor(0.5f, 0.7f, 2, 0);
  EXPECT_FLOAT_EQ(flat.x, -1.5f);
  EXPECT_FLOAT_EQ(flat.y, 0);
  const game::StageTarget raised = game::StageTargetFor(0.5f, 0.7f, 2, 1.2f);
  EXPECT_FLOAT_EQ(raised.y, 0.7f - 1.2f);
}

// At 120 beats a minute a beat lasts 0.5 seconds, and 2.5 of them make 1.25. A tempo of 0 uses
// whatever length BeatLength gives for it.
TEST(OpeningZoom, LastsTwoAndAHalfBeatsAndStaysFiniteWithoutATempo) {
  EXPECT_DOUBLE_EQ(game::OpeningZoomSeconds(120), 1.25);
  EXPECT_DOUBLE_EQ(game::OpeningZoomSeconds(0), 2.5 * game::BeatLength(0));
  EXPECT_TRUE(std::isfinite(game::OpeningZoomSeconds(-5)));
}

TEST(LookAhead, NeedsBothTimeAndDistance) {
  struct Case {
    float now, last, nextHeight, height;
    bool allowed;
  };
  const Case cases[] = {
      {3, 1, 5, 2, true},     // 2 s and 3 units
      {1.5f, 1, 5, 2, false}, // too soon
      {3, 1, 2.5f, 2, false}, // too close above
      {2, 1, 5, 2, false},    // exactly the minimum time is not more than it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    // The two 1s are the minimum time and the minimum distance. Each refused row breaks just one
    // of the two conditions, so neither can stand in for the other.
    EXPECT_EQ(game::LookAheadAllowed(c.now, c.last, 1, c.nextHeight, c.height, 1), c.allowed);
  }
}

}  // namespace
