// Image::FromSurface: whatever pixel format a decoder hands over (RGB without alpha, a palette,
// a transparent colour key, RGBA in another byte order), the picture holds the same RGBA pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

using engine::Image;
using engine::Rgba8;

// Lets a unique_ptr own the surface, so an ASSERT that returns early from a test still frees it.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Width and height differ, so swapped axes would show; the 15 pixels fit an 8-bit palette with one
// entry each.
constexpr int kW = 5, kH = 3;

/// The colour of pixel (x, y) in every case (alpha aside).
Rgba8 Colour(int x, int y) {
  // Red runs 10 to 170 and green 5 to 145, so nothing overflows a byte and no two pixels share a
  // colour. Pixel (2, 1) is {90, 75, 3}.
  return {static_cast<uint8_t>(40 * x + 10), static_cast<uint8_t>(70 * y + 5), static_cast<uint8_t>(x * y + 1), 255};
}

struct Case {
  std::string name;
  uint32_t format;
  // Runs on the finished surface, since a palette or a key needs its format; null when the format
  // needs neither.
  std::function<void(SDL_Surface*)> prepare;  // palette, colour key
  std::function<Rgba8(int, int)> expected;
};

// An indexed surface takes palette positions, row by row: (2, 1) becomes 1 * 5 + 2 = 7. Other
// formats take the colour packed by SDL_MapRGBA, which drops alpha where the format has none.
void Paint(SDL_Surface* s, bool indexed) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Rgba8 c = Colour(x, y);
      const SDL_Rect px{x, y, 1, 1};
      const uint32_t value = indexed ? static_cast<uint32_t>(y * kW + x) : SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a);
      SDL_FillRect(s, &px, value);
    }
}

TEST(ImageFromSurface, EveryFormatGivesTheSameRgbaPixels) {
  // As colours are unique, this key matches pixel (2, 1) alone, which should keep its colour and
  // get alpha 0.
  const Rgba8 keyed = Colour(2, 1);
  const std::vector<Case> cases = {
      {"rgba", SDL_PIXELFORMAT_RGBA32, nullptr, Colour},
      {"argb, another byte order", SDL_PIXELFORMAT_ARGB8888, nullptr, Colour},
      {"rgb without alpha", SDL_PIXELFORMAT_RGB24, nullptr, Colour},
      {"bgr without alpha", SDL_PIXELFORMAT_BGR24, nullptr, Colour},
      {"rgb with a transparent colour", SDL_PIXELFORMAT_RGB24,
       [keyed](SDL_Surface* s) { SDL_SetColorKey(s, SDL_TRUE, SDL_MapRGB(s->format, keyed.r, keyed.g, keyed.b)); },
       [keyed](int x, int y) { return x == 2 && y == 1 ? Rgba8{keyed.r, keyed.g, keyed.b, 0} : Colour(x, y); }},
      {"palette", SDL_PIXELFORMAT_INDEX8,
       [](SDL_Surface* s) {
         std::vector<SDL_Color> colours;
         for (int i = 0; i < kW * kH; ++i) {
           // Undoes the numbering in Paint: entry 7 is Colour(7 % 5, 7 / 5), that is Colour(2, 1).
           const Rgba8 c = Colour(i % kW, i / kW);
           colours.push_back({c.r, c.g, c.b, 255});
         }
         SDL_SetPaletteColors(s->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
       },
       Colour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, SDL_BITSPERPIXEL(c.format), c.format));
    ASSERT_TRUE(s) << SDL_GetError();
    // Calling an empty std::function would throw.
    if (c.prepare) c.prepare(s.get());
    Paint(s.get(), SDL_ISPIXELFORMAT_INDEXED(c.format));
    const Image image = Image::FromSurface(s.get());
    // A wrong size ends the test before any pixel is read, while a wrong pixel below is reported
    // and the loop goes on.
    ASSERT_EQ(image.width(), kW);
    ASSERT_EQ(image.height(), kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Rgba8 want = c.expected(x, y), got = image.at(x, y);
        // The casts print channels as numbers; 8-bit values would stream as characters.
        EXPECT_TRUE(got == want) << "pixel " << x << "," << y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b) << " "
            << int(got.a);
      }
  }
  EXPECT_TRUE(Image::FromSurface(nullptr).empty());
}

// A PNG without alpha (how the full-screen backgrounds are stored) decodes to opaque pixels.
TEST(ImageFromSurface, APngWithoutAlphaDecodesOpaque) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 24, SDL_PIXELFORMAT_RGB24));
  ASSERT_TRUE(s);
  Paint(s.get(), false);
  // The process id keeps test processes running at once from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("rgb-" + std::to_string(::getpid()) + ".png");
  ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
  const auto image = Image::Load(path);
  // Removed before the assertion, which returns on a failed load and would leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(image);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const Rgba8 got = image->at(x, y), want = Colour(x, y);
      EXPECT_TRUE(got == want) << x << "," << y;
    }
}

}  // namespace
