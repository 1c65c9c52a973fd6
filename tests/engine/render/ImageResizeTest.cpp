// Image::Resized: each new pixel is the average of the area it covers, colours weighted by
// alpha (a transparent neighbour darkens nothing), whatever the factor.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Image.h"

namespace {

using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kClear{0, 0, 0, 0};

/// `w` x `h` image, pixel (x, y) from `pick(x, y)`.
template <typename Pick>
Image Made(int w, int h, Pick pick) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.set(x, y, pick(x, y));
  return image;
}

struct Case {
  std::string name;
  Image source;
  int width, height;
  std::vector<std::pair<std::pair<int, int>, Rgba8>> expected;  // (x, y) -> pixel
};

TEST(ImageResizeTest, EachPixelIsTheAlphaWeightedAverageOfWhatItCovers) {
  const std::vector<Case> cases = {
      // 2x2 blocks halved: each block's colour exactly.
      {"blocks halved", Made(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; }), 2, 1,
       {{{0, 0}, kRed}, {{1, 0}, kBlue}}},
      // Red beside a transparent (black) pixel: half as opaque, still pure red.
      {"edge into transparency", Made(2, 1, [](int x, int) { return x == 0 ? kRed : kClear; }), 1, 1,
       {{{0, 0}, {255, 0, 0, 128}}}},
      // 3 to 2: the middle pixel is split between both new ones (2/3 + 1/3 each).
      {"three into two", Made(3, 1, [](int x, int) { return x == 1 ? kBlue : kRed; }), 2, 1,
       {{{0, 0}, {170, 0, 85, 255}}, {{1, 0}, {170, 0, 85, 255}}}},
      // Down one axis only: rows averaged, columns kept.
      {"rows only", Made(2, 2, [](int x, int y) { return (x + y) % 2 ? kBlue : kRed; }), 2, 1,
       {{{0, 0}, {128, 0, 128, 255}}, {{1, 0}, {128, 0, 128, 255}}}},
      // Nothing at all under a pixel stays transparent.
      {"all clear", Image(4, 4), 2, 2, {{{1, 1}, kClear}}},
  };
  for (const Case& c : cases) {
    const Image out = c.source.Resized(c.width, c.height);
    ASSERT_EQ(out.width(), c.width) << c.name;
    ASSERT_EQ(out.height(), c.height) << c.name;
    for (const auto& [at, pixel] : c.expected) {
      const Rgba8 got = out.at(at.first, at.second);
      EXPECT_NEAR(got.r, pixel.r, 1) << c.name;
      EXPECT_NEAR(got.g, pixel.g, 1) << c.name;
      EXPECT_NEAR(got.b, pixel.b, 1) << c.name;
      EXPECT_NEAR(got.a, pixel.a, 1) << c.name;
    }
  }
}

TEST(ImageResizeTest, NoSizeOrNoPicturesGivesAnEmptyImage) {
  EXPECT_TRUE(Image(4, 4, kRed).Resized(0, 2).empty());
  EXPECT_TRUE(Image(4, 4, kRed).Resized(2, -1).empty());
  EXPECT_TRUE(Image().Resized(2, 2).empty());
}

}  // namespace
