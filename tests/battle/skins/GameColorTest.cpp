/*
 * Checks that scaling a colour multiplies red, green and blue and leaves alpha alone.
 */
#include <gtest/gtest.h>

#include "battle/skins/GameColor.h"

namespace {

TEST(GameColorTest, ScaleMultipliesColourNotAlpha) {
  struct Row {
    game::GameColor in;
    float factor;
    game::GameColor out;
  };
  // The second row expects 0.6 * 2 = 1.2, so a channel may exceed 1 without being clamped.
  const Row rows[] = {{{1, 0.8f, 0.6f, 1}, 0.5f, {0.5f, 0.4f, 0.3f, 1}},
                      {{0.2f, 0.4f, 0.6f, 0.25f}, 2, {0.4f, 0.8f, 1.2f, 0.25f}},
                      {{1, 1, 1, 0.5f}, 0, {0, 0, 0, 0.5f}}};
  for (const Row& r : rows) {
    const game::GameColor c = r.in.Scale(r.factor);
    SCOPED_TRACE(r.factor);
    EXPECT_FLOAT_EQ(c.r, r.out.r);
    EXPECT_FLOAT_EQ(c.g, r.out.g);
    EXPECT_FLOAT_EQ(c.b, r.out.b);
    EXPECT_FLOAT_EQ(c.a, r.out.a);
  }
}

}  // namespace
