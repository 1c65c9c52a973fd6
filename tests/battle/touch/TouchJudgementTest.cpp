// Rating windows by speed and the offset text of a press.
#include <gtest/gtest.h>

#include "battle/input/TouchJudgement.h"
#include "frame/config/GameConfig.h"

namespace {

using game::BonusState;

// Each row's fraction is multiplied by the capped ratio, so the windows must stretch with the
// speed and stop at twice their base size. At speed x3 the ratio is 2, so 0.9 * 2 = 1.8 is still
// COOL and 0.91 * 2 = 1.82 is BAD. The first three limits belong to their own window, and the sign
// of the distance makes no difference.
TEST(TouchJudgement, WindowsGrowWithTheSpeedUpToTheCap) {
  const float base = 6.25f;
  const struct { float fraction; BonusState rating; } windows[] = {
      {0.5f, BonusState::PERFECT}, {0.6f, BonusState::GOOD}, {0.9f, BonusState::COOL}, {0.91f, BonusState::BAD}};
  for (float speedRatio : {0.8f, 1.0f, 2.0f, 3.0f}) {
    const float r = game::TouchSpeedRatio(base * speedRatio, base);
    EXPECT_FLOAT_EQ(r, std::min(speedRatio, 2.0f)) << "capped by MAXMTTAREA";
    for (const auto& w : windows)
      for (float side : {1.0f, -1.0f}) {
        const float distance = side * w.fraction * std::min(speedRatio, 2.0f);
        EXPECT_EQ(game::RateTouchDistance(distance, r), w.rating)
            << "speed x" << speedRatio << " distance " << distance;
      }
  }
}

// A base of zero or below gives ratio 1 whatever the speed, so the windows keep their base size.
TEST(TouchJudgement, SpeedRatioWithoutABaseSpeedIsOne) {
  EXPECT_FLOAT_EQ(game::TouchSpeedRatio(5, 0), 1.0f);
  EXPECT_FLOAT_EQ(game::TouchSpeedRatio(5, -1), 1.0f);
}

TEST(TouchJudgement, OffsetTextCountsEveryTermOfTheLineTime) {
  // These settings are static and shared with the other tests, so they are put back at the end.
  // The checks between are EXPECTs, which let the test run on to that point.
  const float savedDelay = game::GameConfig::musicDelay, savedOffset = game::GameConfig::touchTimingOffset;
  game::GameConfig::musicDelay = 0.05f;
  game::GameConfig::touchTimingOffset = 0.175f;
  // Note at 10 s, delay setting 20 ms: it meets the line at 10.245 s.
  const double start = 10.0, delayMs = 20.0;
  // The two settings are stored as floats, so they are widened from float here too; plain 0.05 and
  // 0.175 would give a slightly different line time.
  const double line = 10.0 + double(0.05f) + double(0.175f) + 0.020;
  const struct { double music; const char* text; } rows[] = {
      {line + 0.012345, "12.34ms"}, {line - 0.003, "-3ms"}, {line, "0ms"}, {line + 0.1, "100ms"}};
  for (const auto& r : rows)
    EXPECT_EQ(game::TimingOffsetText(game::NoteTimingOffset(r.music, start, delayMs)), r.text) << r.music;
  // An offset that is not a number still gives readable text.
  EXPECT_EQ(game::TimingOffsetText(std::numeric_limits<double>::quiet_NaN()), "0ms");
  game::GameConfig::musicDelay = savedDelay;
  game::GameConfig::touchTimingOffset = savedOffset;
}

}  // namespace
