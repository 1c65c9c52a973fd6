// The row blitters against SDL's own blit on real surfaces: every (source, target, alpha)
// combination of each channel, for each pair of byte orders, blended and not, with and
// without colour and alpha modulation, byte for byte (the unused fourth byte included).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/render/SoftwareBlend.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rows of an odd width, so that every row ends in a part shorter than the vector loops take.
constexpr int kWidth = 4099, kHeight = 4093;  // at least 2^24 pixels

struct Case {
  const char* name;
  uint32_t src, dst;
  SDL_BlendMode blend;
  SDL_Color mod;
};

const Case kCases[] = {
    {"rgba onto xrgb, blended", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
    {"rgba onto rgba, blended", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
    {"argb onto xrgb, blended", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
    {"argb onto rgba, blended", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
    {"rgba onto argb, blended", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
    {"rgba onto xrgb, tinted", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, {100, 200, 30, 255}},
    {"rgba onto xrgb, faded", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, {255, 255, 255, 128}},
    {"rgba onto xrgb, tinted and faded", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, {0, 1, 254, 77}},
    {"argb onto xrgb, tinted and faded", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_BLEND, {37, 255, 180, 254}},
    {"rgba onto rgba, tinted and faded", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_BLEND, {90, 10, 255, 1}},
    {"rgba onto xrgb, copied", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
    {"argb onto xrgb, copied", SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
    {"rgba onto rgba, copied", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
    {"rgba onto argb, copied", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
    {"rgba onto xrgb, copied tinted", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888, SDL_BLENDMODE_NONE, {100, 150, 200, 60}},
    {"rgba onto rgba, copied tinted", SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888, SDL_BLENDMODE_NONE, {100, 150, 200, 60}},
};

// Pixel i holds source value s = i & 255, target value d = (i >> 8) & 255 and source alpha
// a = (i >> 16) & 255, each channel through a different one-to-one map of s and d, so every
// channel meets every (s, d, a).
void Fill(SDL_Surface* src, SDL_Surface* dst) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t i = static_cast<uint32_t>(y * kWidth + x) & 0xffffffu;
      const uint32_t s = i & 255, d = (i >> 8) & 255, a = i >> 16;
      const uint32_t sp = SDL_MapRGBA(src->format, static_cast<uint8_t>(s), static_cast<uint8_t>(255 - s),
                                      static_cast<uint8_t>(s * 7), static_cast<uint8_t>(a));
      uint32_t dp = SDL_MapRGBA(dst->format, static_cast<uint8_t>(d), static_cast<uint8_t>(d * 3),
                                static_cast<uint8_t>(255 - d), static_cast<uint8_t>(d * 5));
      dp = (dp & 0x00ffffffu) | (((d * 5) & 255) << 24);  // something in an unused fourth byte too
      std::memcpy(static_cast<uint8_t*>(src->pixels) + y * src->pitch + x * 4, &sp, 4);
      std::memcpy(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch + x * 4, &dp, 4);
    }
}

class BlitRowMatchesSdl : public testing::TestWithParam<Case> {};

TEST_P(BlitRowMatchesSdl, EveryChannelValueAlphaAndTarget) {
  const Case& c = GetParam();
  SurfacePtr src(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, c.src), &SDL_FreeSurface);
  SurfacePtr sdls(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, c.dst), &SDL_FreeSurface);
  SurfacePtr ours(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, c.dst), &SDL_FreeSurface);
  ASSERT_TRUE(src && sdls && ours);
  Fill(src.get(), sdls.get());
  std::memcpy(ours->pixels, sdls->pixels, static_cast<std::size_t>(sdls->pitch) * kHeight);

  SDL_SetSurfaceBlendMode(src.get(), c.blend);
  SDL_SetSurfaceColorMod(src.get(), c.mod.r, c.mod.g, c.mod.b);
  SDL_SetSurfaceAlphaMod(src.get(), c.mod.a);
  ASSERT_EQ(SDL_BlitSurface(src.get(), nullptr, sdls.get(), nullptr), 0);

  engine::BlitRule rule;
  ASSERT_TRUE(engine::RuleFor(c.src, c.dst, c.blend, c.mod, rule));
  // Each instruction set the build has, on its own copy of the target, row by row.
  SurfacePtr row(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 1, 32, c.dst), &SDL_FreeSurface);
  auto* out = static_cast<uint32_t*>(row->pixels);
  for (const auto with : {engine::BlitInstructions::Plain, engine::BlitInstructions::Sse2}) {
    bool ran = true;
    for (int y = 0; y < kHeight && ran; ++y) {
      const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
      const auto* before = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(ours->pixels) + y * ours->pitch);
      const auto* want = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sdls->pixels) + y * sdls->pitch);
      std::memcpy(out, before, kWidth * 4);
      ran = engine::BlitRowWith(with, from, out, kWidth, rule);
      for (int x = 0; x < kWidth && ran; ++x)
        if (out[x] != want[x]) {
          const uint32_t i = static_cast<uint32_t>(y * kWidth + x) & 0xffffffu;
          FAIL() << c.name << " with instructions " << static_cast<int>(with) << ": s " << (i & 255) << " d "
                 << ((i >> 8) & 255) << " a " << (i >> 16) << ": SDL " << std::hex << want[x] << ", ours " << out[x];
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, BlitRowMatchesSdl, testing::ValuesIn(kCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return n;
});

}  // namespace
