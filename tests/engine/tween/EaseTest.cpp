#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Ease;

struct Row {
  Ease ease;
  float atHalf;
};

// Values at t = 0.5 from the usual definitions of each curve.
constexpr Row kRows[] = {
    {Ease::Linear, 0.5f},
    {Ease::InQuad, 0.25f},          {Ease::OutQuad, 0.75f},        {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},        {Ease::OutCubic, 0.875f},      {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},       {Ease::OutQuart, 0.9375f},     {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},      {Ease::OutQuint, 0.96875f},    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},       {Ease::OutExpo, 0.96875f},     {Ease::InOutExpo, 0.5f},
    {Ease::InSine, 0.2928932f},     {Ease::OutSine, 0.7071068f},   {Ease::InOutSine, 0.5f},
    {Ease::InCirc, 0.1339746f},     {Ease::OutCirc, 0.8660254f},   {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},    {Ease::OutBack, 1.0876975f},   {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.015625f},  {Ease::OutElastic, 1.015625f}, {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},    {Ease::OutBounce, 0.765625f},  {Ease::InOutBounce, 0.5f},
};

TEST(Ease, TableAtZeroHalfAndOne) {
  static_assert(std::size(kRows) == engine::kEaseCount, "every ease has a row");
  for (const Row& r : kRows) {
    SCOPED_TRACE(engine::EaseName(r.ease));
    EXPECT_NEAR(engine::Evaluate(r.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Evaluate(r.ease, 0.5f), r.atHalf, 1e-5f);
    EXPECT_NEAR(engine::Evaluate(r.ease, 1.0f), 1.0f, 1e-5f);
  }
}

// In, Out and InOut of one family are the same curve turned round: Out(t) = 1 - In(1 - t),
// InOut(t) = 1 - InOut(1 - t), and InOut's first half is In at double speed (except Back,
// whose InOut overshoots a little further, as the usual curve does).
TEST(Ease, FamiliesAreMirrorImages) {
  for (int f = 1; f + 2 < engine::kEaseCount; f += 3) {
    const auto in = static_cast<Ease>(f), out = static_cast<Ease>(f + 1), inOut = static_cast<Ease>(f + 2);
    SCOPED_TRACE(engine::EaseName(in));
    for (float t = 0.05f; t < 1.0f; t += 0.1f) {
      EXPECT_NEAR(engine::Evaluate(out, t), 1 - engine::Evaluate(in, 1 - t), 2e-5f) << "t=" << t;
      EXPECT_NEAR(engine::Evaluate(inOut, t), 1 - engine::Evaluate(inOut, 1 - t), 2e-5f) << "t=" << t;
      if (t < 0.5f && in != Ease::InBack) {
        EXPECT_NEAR(engine::Evaluate(inOut, t), engine::Evaluate(in, 2 * t) / 2, 2e-5f) << "t=" << t;
      }
    }
  }
}

TEST(Ease, ProgressOutsideTheTweenIsClamped) {
  for (int e = 0; e < engine::kEaseCount; ++e) {
    SCOPED_TRACE(engine::EaseName(static_cast<Ease>(e)));
    EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), -0.5f), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::Evaluate(static_cast<Ease>(e), 7.0f), 1.0f, 1e-5f);
  }
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
