/*
 * Pins the percent shown while a pack downloads: fractions are cut, out-of-range progress is held
 * to 0..100, and NaN counts as 0.
 */
#include "songdata/packs/PackProgressText.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PackProgressText, WholePercentIsTruncatedNotRounded) {
  const struct {
    float progress;
    int percent;
  } cases[] = {{0, 0}, {0.4567f, 45}, {0.999f, 99}, {1, 100}, {-0.2f, 0}, {1.5f, 100}, {NAN, 0}};
  for (const auto& c : cases) EXPECT_EQ(game::PackDownloadPercent(c.progress), c.percent) << c.progress;
  EXPECT_EQ(game::PackDownloadText(0.4567f), "Downloading data...45%");
}
