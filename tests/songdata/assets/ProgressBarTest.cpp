/*
 * Checks the label text of a progress bar: 0.4567 becomes 45.7%, and a megabyte count of zero
 * drops the size part.
 */
#include "songdata/assets/ProgressBar.h"

#include <gtest/gtest.h>

TEST(ProgressBar, LabelShowsOneDecimalAndTheSizeWhenKnown) {
  const struct {
    float fraction;
    int megabytes;
    const char* label;
  } cases[] = {
      {0.4567f, 0, "45.7%"}, {0.4567f, 12, "45.7% - 12MB"}, {0, 0, "0.0%"}, {1, 0, "100.0%"}, {1, 3, "100.0% - 3MB"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::ProgressBar::Label(c.fraction, c.megabytes), c.label) << c.fraction;
}
