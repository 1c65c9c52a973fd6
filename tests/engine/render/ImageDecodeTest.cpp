// Image::Decode and Image::DecodeRows read PNG files with libpng straight into the picture: every
// colour type and bit depth, interlaced or not, with a transparent colour or not, gives the
// pixels its samples stand for (those SDL2_image's surface gave); rows handed over one by one are the same picture; a
// picture decoded smaller as its rows come equals the whole one resized; broken bytes are
// refused.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Image;
using engine::Rgba8;

struct PngCase {
  std::string name;
  int colourType;
  int bitDepth;
  bool interlaced = false;
  bool transparentColour = false;  // a tRNS chunk (a colour, or palette alphas)
  int width = 37, height = 23;
};

/// Bytes written to memory by libpng.
void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

/// Sample `i` of pixel (x, y) at `depth` bits: a pattern that reaches both ends of the range.
unsigned Sample(int x, int y, int i, int depth) {
  const unsigned max = (1u << depth) - 1;
  return static_cast<unsigned>(x * 7 + y * 13 + i * 29 + x * y) % (max + 1);
}

/// Palette entry `i` and its alpha (with a tRNS chunk).
png_color PaletteColour(unsigned i) {
  return {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11), static_cast<png_byte>(i * 5)};
}
png_byte PaletteAlpha(unsigned i) { return static_cast<png_byte>(i * 97); }

/// Sample `i` of the pixel written at (x, y): every fifth pixel repeats the first one's, so
/// the transparent colour shows more than once.
unsigned Written(int x, int y, int i, int depth) { return x % 5 == 4 ? Sample(0, 0, i, depth) : Sample(x, y, i, depth); }

/// The RGBA pixel a case's (x, y) stands for, worked out from its samples.
Rgba8 Expected(const PngCase& c, int x, int y) {
  auto eight = [&](unsigned v) {  // a sample widened or narrowed to 8 bits
    if (c.bitDepth == 16) return static_cast<uint8_t>(v >> 8);
    return static_cast<uint8_t>(v * 255 / ((1u << c.bitDepth) - 1));
  };
  auto keyed = [&](bool grey) {  // the transparent colour
    if (!c.transparentColour) return false;
    for (int i = 0; i < (grey ? 1 : 3); ++i)
      if (Written(x, y, i, c.bitDepth) != Sample(0, 0, i, c.bitDepth)) return false;
    return true;
  };
  switch (c.colourType) {
    case PNG_COLOR_TYPE_GRAY: {
      const uint8_t v = eight(Written(x, y, 0, c.bitDepth));
      return {v, v, v, static_cast<uint8_t>(keyed(true) ? 0 : 255)};
    }
    case PNG_COLOR_TYPE_GRAY_ALPHA: {
      const uint8_t v = eight(Written(x, y, 0, c.bitDepth));
      return {v, v, v, eight(Written(x, y, 1, c.bitDepth))};
    }
    case PNG_COLOR_TYPE_RGB:
      return {eight(Written(x, y, 0, c.bitDepth)), eight(Written(x, y, 1, c.bitDepth)), eight(Written(x, y, 2, c.bitDepth)),
              static_cast<uint8_t>(keyed(false) ? 0 : 255)};
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return {eight(Written(x, y, 0, c.bitDepth)), eight(Written(x, y, 1, c.bitDepth)), eight(Written(x, y, 2, c.bitDepth)),
              eight(Written(x, y, 3, c.bitDepth))};
    default: {
      const unsigned i = Written(x, y, 0, c.bitDepth);
      const png_color colour = PaletteColour(i);
      return {colour.red, colour.green, colour.blue, c.transparentColour ? PaletteAlpha(i) : uint8_t{255}};
    }
  }
}

/// A PNG of the case, its samples from Written (palette indices too, over a palette of
/// 2^depth entries at most 256).
std::vector<uint8_t> WritePng(const PngCase& c) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, &Append, nullptr);
  png_set_IHDR(png, info, c.width, c.height, c.bitDepth, c.colourType,
               c.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (c.colourType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(1u << c.bitDepth);
    std::vector<png_byte> alphas(palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i) {
      palette[i] = PaletteColour(static_cast<unsigned>(i));
      alphas[i] = PaletteAlpha(static_cast<unsigned>(i));
    }
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (c.transparentColour) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  } else if (c.transparentColour) {
    png_color_16 key{};
    key.red = key.gray = static_cast<png_uint_16>(Sample(0, 0, 0, c.bitDepth));
    key.green = static_cast<png_uint_16>(Sample(0, 0, 1, c.bitDepth));
    key.blue = static_cast<png_uint_16>(Sample(0, 0, 2, c.bitDepth));
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  const int channels = png_get_channels(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(c.height), std::vector<png_byte>(rowBytes));
  for (int y = 0; y < c.height; ++y) {
    png_byte* row = rows[static_cast<std::size_t>(y)].data();
    int bit = 0;
    for (int x = 0; x < c.width; ++x)
      for (int i = 0; i < channels; ++i) {
        const unsigned v = Written(x, y, i, c.bitDepth);
        if (c.bitDepth == 16) {
          row[bit / 8] = static_cast<png_byte>(v >> 8);
          row[bit / 8 + 1] = static_cast<png_byte>(v);
        } else if (c.bitDepth == 8) {
          row[bit / 8] = static_cast<png_byte>(v);
        } else {
          row[bit / 8] |= static_cast<png_byte>(v << (8 - c.bitDepth - bit % 8));
        }
        bit += c.bitDepth;
      }
  }
  std::vector<png_bytep> pointers;
  for (auto& r : rows) pointers.push_back(r.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

/// The picture as SDL2_image's surface gives it.
std::optional<Image> ThroughSurface(const std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_Load_RW(rw, 1), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  return Image::FromSurface(surface.get());
}

/// The picture a case stands for.
Image ExpectedPicture(const PngCase& c) {
  Image image(c.width, c.height);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) image.set(x, y, Expected(c, x, y));
  return image;
}

/// Pixels that differ between two pictures of one size (every pixel when the sizes differ).
int Differing(const Image& a, const Image& b) {
  if (a.width() != b.width() || a.height() != b.height()) return std::max(a.width() * a.height(), 1);
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.at(x, y) == b.at(x, y) ? 0 : 1;
  return n;
}

const std::vector<PngCase>& Cases() {
  static const std::vector<PngCase> cases = {
      {"grey 1 bit", PNG_COLOR_TYPE_GRAY, 1},
      {"grey 2 bits", PNG_COLOR_TYPE_GRAY, 2},
      {"grey 4 bits", PNG_COLOR_TYPE_GRAY, 4},
      {"grey 8 bits", PNG_COLOR_TYPE_GRAY, 8},
      {"grey 16 bits", PNG_COLOR_TYPE_GRAY, 16},
      {"grey with a transparent level", PNG_COLOR_TYPE_GRAY, 8, false, true},
      {"grey and alpha 8 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"grey and alpha 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
      {"RGB 8 bits", PNG_COLOR_TYPE_RGB, 8},
      {"RGB 16 bits", PNG_COLOR_TYPE_RGB, 16},
      {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"RGBA 8 bits", PNG_COLOR_TYPE_RGB_ALPHA, 8},
      {"RGBA 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16},
      {"RGBA interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
      {"palette 1 bit", PNG_COLOR_TYPE_PALETTE, 1},
      {"palette 4 bits", PNG_COLOR_TYPE_PALETTE, 4},
      {"palette 8 bits", PNG_COLOR_TYPE_PALETTE, 8},
      {"palette with alphas", PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {"palette interlaced", PNG_COLOR_TYPE_PALETTE, 4, true, true},
      {"a big RGBA picture (coverage cells)", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, 300, 200},
  };
  return cases;
}

TEST(ImageDecode, EveryPngColourTypeGivesThePixelsItsSamplesStandFor) {
  for (const PngCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = WritePng(c);
    ASSERT_FALSE(bytes.empty());
    const Image reference = ExpectedPicture(c);
    const std::optional<Image> decoded = Image::Decode(bytes, c.name);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), c.width);
    EXPECT_EQ(decoded->height(), c.height);
    EXPECT_EQ(Differing(*decoded, reference), 0);
    // SDL2_image's surface, which decoded them before, gives the same pixels (but a grey picture
    // with a transparent level, which it makes a 16-bit colour one of: ours keeps every level).
    const std::optional<Image> surface = ThroughSurface(bytes);
    ASSERT_TRUE(surface);
    if (!(c.colourType == PNG_COLOR_TYPE_GRAY && c.transparentColour)) {
      EXPECT_EQ(Differing(*surface, reference), 0);
    }

    // Row by row: one size first, then every row from the top, the same pixels.
    Image rows;
    int begun = 0, next = 0;
    const bool ok = Image::DecodeRows(
        bytes, c.name,
        [&](int w, int h) {
          ++begun;
          rows = Image(w, h);
        },
        [&](int y, const uint8_t* row) {
          EXPECT_EQ(y, next++);
          std::memcpy(rows.data() + static_cast<std::size_t>(y) * rows.width() * 4, row, static_cast<std::size_t>(rows.width()) * 4);
        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(next, c.height);
    EXPECT_EQ(Differing(rows, reference), 0);
  }
}

// The texture cache decodes a scaled picture a row at a time: the small picture and the
// coverage are those of the whole picture resized and scanned.
TEST(ImageDecode, APictureDecodedSmallerAsItsRowsComeIsTheWholeOneResized) {
  for (const PngCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = WritePng(c);
    const std::optional<Image> whole = Image::Decode(bytes, c.name);
    ASSERT_TRUE(whole);
    for (const float scale : {0.37f, 0.5f, 0.9f}) {
      const engine::TextureCache::Decoded d = engine::TextureCache::Decode(bytes, c.name, scale);
      ASSERT_TRUE(d.image);
      EXPECT_EQ(d.width, c.width);
      EXPECT_EQ(d.height, c.height);
      const Image expected = whole->Resized(static_cast<int>(std::lround(c.width * scale)),
                                            static_cast<int>(std::lround(c.height * scale)));
      EXPECT_EQ(Differing(*d.image, expected), 0) << scale;
      const engine::TextureCoverage coverage(*whole);
      EXPECT_EQ(d.coverage.opaque(), coverage.opaque());
      ASSERT_EQ(d.coverage.hasGrid(), coverage.hasGrid());
      std::vector<SDL_FRect> got, want;
      const SDL_FRect all{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
      d.coverage.VisibleParts(all, got);
      coverage.VisibleParts(all, want);
      ASSERT_EQ(got.size(), want.size());
      for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(std::memcmp(&got[i], &want[i], sizeof got[i]) == 0);
    }
  }
}

TEST(ImageDecode, BrokenBytesAreRefused) {
  const std::vector<uint8_t> good = WritePng({"rgba", PNG_COLOR_TYPE_RGB_ALPHA, 8});
  std::vector<uint8_t> corrupt = good;
  for (std::size_t i = good.size() / 2; i < good.size() / 2 + 16; ++i) corrupt[i] ^= 0x5a;
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
      {"cut in the middle", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"cut after the signature", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
      {"corrupt pixel data", corrupt},
      {"not a picture", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
      {"empty", {}},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(Image::Decode(bytes, name));
    EXPECT_FALSE(Image::DecodeRows(bytes, name, [](int, int) {}, [](int, const uint8_t*) {}));
    EXPECT_FALSE(engine::TextureCache::Decode(bytes, name, 0.5f).image);
  }
}

}  // namespace
