// Copies on the software renderer that stretch only what shows: the part computed alone is
// SDL's whole stretch to the bit, and a copy through SoftwareCopier leaves the target exactly
// as SDL's own copy of the whole rectangle does (scaled up and down, flipped, partly off the
// target, with a clip rectangle, a viewport offset and a tint).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCopy.h"
#include "engine/render/Texture.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture with every channel varying and partly transparent pixels, so rounding and
// blending differences show.
engine::Image Fixture(int w, int h, uint32_t seed) {
  // The same size and seed give the same picture on each run, so a failure repeats exactly and two
  // textures built from one picture hold equal pixels.
  engine::Image img(w, h);
  uint32_t s = seed;
  // A linear congruential step that wraps modulo 2^32. The top byte is returned because the low
  // bits of such a generator repeat after very short periods.
  auto next = [&] {
    s = s * 1664525u + 1013904223u;
    return static_cast<uint8_t>(s >> 24);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // One pixel in five is fully transparent, a third of the others opaque, and the rest take a
      // random alpha. On row 0, x = 5 gives 0, x = 3 gives 255 (21 % 3 == 0) and x = 1 draws from
      // the generator.
      const uint8_t a = (x + y) % 5 == 0 ? 0 : (x * 7 + y) % 3 == 0 ? 255 : next();
      // Braced initialisers are evaluated left to right, so the three draws reach red, green and
      // blue in the same order with every compiler; ordinary function arguments would not promise
      // that.
      img.set(x, y, {next(), next(), next(), a});
    }
  return img;
}

// Depends on nothing but its arguments, so two calls with the same ones give two targets that
// start out identical. Alpha runs from 128 to 255 across x, which makes a wrongly blended target
// alpha visible in formats that store one.
SurfacePtr Backdrop(int w, int h, uint32_t format) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format), &SDL_FreeSurface);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint32_t v = SDL_MapRGBA(s->format, static_cast<uint8_t>(x * 9), static_cast<uint8_t>(y * 5),
                                     static_cast<uint8_t>((x ^ y) * 3), static_cast<uint8_t>(128 + x % 128));
      // Rows are stepped by pitch, not by w * 4, because SDL may pad them.
      std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4, &v, 4);
    }
  return s;
}

// Compares w * 4 bytes of each row, so padding is ignored and the two pitches may differ. Both
// surfaces must have 4-byte pixels, and b must be at least as large as a. Stops at the first row
// that differs and names it in where, which stays untouched when all rows match.
bool SamePixels(const SDL_Surface* a, const SDL_Surface* b, std::string& where) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const uint8_t*>(a->pixels) + y * a->pitch,
                    static_cast<const uint8_t*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0) {
      where = "row " + std::to_string(y);
      return false;
    }
  return true;
}

// SDL stretches the whole picture once as the reference; StretchPart then computes pieces of the
// same stretch, which must equal the reference at their own positions.
TEST(SoftwareCopyTest, APartOfTheStretchIsSdlsWholeStretchThere) {
  struct Case {
    const char* name;
    int srcW, srcH, dstW, dstH;
  };
  // Besides ordinary scaling, the sizes cover the extremes: a single source row or column, which
  // has no neighbour to interpolate with, a single target pixel, and a reduction of about 43 to 1
  // (300 to 7).
  const Case cases[] = {
      {"up", 23, 17, 61, 40},       {"down", 90, 70, 31, 22},   {"same size", 20, 12, 20, 12},
      {"one column", 1, 9, 5, 20},  {"one row", 9, 1, 20, 3},   {"to one pixel", 30, 30, 1, 1},
      {"two pixels", 2, 2, 57, 3},  {"far down", 300, 8, 7, 8}, {"up across, down", 5, 64, 80, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Image pic = Fixture(c.srcW, c.srcH, 7);
    // The surface borrows the picture's memory instead of copying it, so pic has to outlive src.
    // The const_cast only satisfies SDL's signature: src is just read from.
    SurfacePtr src(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pic.data()), c.srcW, c.srcH, 32, c.srcW * 4,
                                                      SDL_PIXELFORMAT_RGBA32),
                   &SDL_FreeSurface);
    SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, c.dstW, c.dstH, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    ASSERT_EQ(SDL_SoftStretchLinear(src.get(), nullptr, whole.get(), nullptr), 0) << SDL_GetError();
    // Every pixel alone, and the lower right quarter as one part.
    const SDL_Rect quarter{c.dstW / 2, c.dstH / 2, c.dstW - c.dstW / 2, c.dstH - c.dstH / 2};
    // The halves round down, so the quarter is never empty: 61 x 40 gives a part of 31 x 20 at
    // (30, 20), and 1 x 1 gives the one pixel itself.
    std::vector<uint32_t> part(static_cast<std::size_t>(quarter.w * quarter.h));
    engine::StretchPart(reinterpret_cast<const uint32_t*>(pic.data()), c.srcW * 4, c.srcW, c.srcH, c.dstW, c.dstH,
                        quarter, SDL_FLIP_NONE, false, part.data(), quarter.w * 4);
    // Mismatches are counted and checked once per case, so a broken stretch reports one number
    // instead of a failure for each pixel.
    int wrong = 0;
    for (int y = 0; y < c.dstH; ++y)
      for (int x = 0; x < c.dstW; ++x) {
        uint32_t one = 0;
        // A part of one pixel cannot lean on anything worked out for its neighbours, so this shows
        // that the result does not depend on where a part begins.
        engine::StretchPart(reinterpret_cast<const uint32_t*>(pic.data()), c.srcW * 4, c.srcW, c.srcH, c.dstW, c.dstH,
                            {x, y, 1, 1}, SDL_FLIP_NONE, false, &one, 4);
        uint32_t sdl = 0;
        std::memcpy(&sdl, static_cast<uint8_t*>(whole->pixels) + y * whole->pitch + x * 4, 4);
        wrong += one != sdl;
        if (x >= quarter.x && y >= quarter.y)
          wrong += part[static_cast<std::size_t>((y - quarter.y) * quarter.w + (x - quarter.x))] != sdl;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Each case runs on two identical targets: one is drawn through the copier, with SDL stepping in
// when it declines, the other by SDL alone. The surfaces must end up equal byte for byte.
TEST(SoftwareCopyTest, ACopyOfWhatShowsLeavesTheTargetAsSdlsWholeCopy) {
  constexpr int kW = 64, kH = 48;
  struct Case {
    const char* name;
    uint32_t target;
    SDL_Rect src;
    SDL_FRect dst;
    int flip;
    SDL_Rect viewport;  // {0,0,0,0}: the whole target
    bool clip;
    // Relative to the viewport, as SDL takes it: clip (3, 2) in a viewport at (8, 6) starts at
    // target pixel (11, 8).
    SDL_Rect clipRect;
    // The first three values become the texture's colour modulation, the fourth its alpha
    // modulation.
    SDL_Color tint;
    bool taken;  // drawn by the copier through a scratch texture (else left to SDL)
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  };
  // The tints separate the two modulations: faded changes alpha alone, coloured changes colour
  // alone, tinted changes both and plain neither.
  const SDL_Color plain{255, 255, 255, 255}, tinted{200, 120, 255, 170}, faded{255, 255, 255, 90},
      coloured{30, 255, 140, 255};
  const uint32_t xrgb = SDL_PIXELFORMAT_RGB888;  // a window's surface
  // In this table, taken is true for copies that are flipped, or that are scaled and reach past
  // the edge of the viewport. The first case spans x -40..57 and y 20..81 on a 64 x 48 target, so
  // much of its stretch would never show.
  const Case cases[] = {
      {"up, off the left and bottom", SDL_PIXELFORMAT_ARGB8888, {3, 2, 30, 20}, {-40, 20, 97, 61}, 0, {}, false, {},
       plain, true},
      {"down, off the right", SDL_PIXELFORMAT_ARGB8888, {0, 0, 80, 60}, {40, 5, 33, 25}, 0, {}, false, {}, plain, true},
      {"flipped across, inside", SDL_PIXELFORMAT_ARGB8888, {5, 5, 40, 30}, {4, 6, 50, 33}, SDL_FLIP_HORIZONTAL, {},
       false, {}, plain, true},
      {"flipped down, off the top, tinted", SDL_PIXELFORMAT_ARGB8888, {0, 0, 80, 60}, {10, -30, 45, 70},
       SDL_FLIP_VERTICAL, {}, false, {}, tinted, true},
      {"flipped both ways, clipped", SDL_PIXELFORMAT_ARGB8888, {10, 4, 50, 50}, {-10, -10, 90, 80},
       SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, {}, true, {12, 9, 30, 20}, tinted, true},
      {"flipped, same size", SDL_PIXELFORMAT_ARGB8888, {7, 3, 30, 25}, {20, 30, 30, 25}, SDL_FLIP_HORIZONTAL, {},
       false, {}, plain, true},
      {"viewport offset, clipped, off the edge", SDL_PIXELFORMAT_ARGB8888, {0, 0, 80, 60}, {-5, 10, 70, 50}, 0,
       {8, 6, 40, 30}, true, {3, 2, 30, 40}, tinted, true},
      {"viewport offset, flipped", SDL_PIXELFORMAT_ARGB8888, {2, 2, 60, 40}, {-20, -4, 50, 40},
       SDL_FLIP_HORIZONTAL, {10, 12, 50, 30}, false, {}, plain, true},
      {"into an RGBA target, flipped", SDL_PIXELFORMAT_RGBA32, {0, 0, 80, 60}, {-12, 3, 70, 52},
       SDL_FLIP_HORIZONTAL, {}, false, {}, tinted, true},
      {"into an RGBA target, off the edge", SDL_PIXELFORMAT_RGBA32, {1, 1, 30, 30}, {30, 30, 50, 50}, 0, {}, false,
       {}, tinted, true},
      {"nothing shows", SDL_PIXELFORMAT_ARGB8888, {0, 0, 80, 60}, {-100, 0, 90, 40}, SDL_FLIP_HORIZONTAL, {}, false,
       {}, plain, true},
      {"clip misses it", SDL_PIXELFORMAT_ARGB8888, {0, 0, 80, 60}, {-10, 0, 30, 40}, 0, {}, true, {40, 0, 10, 10},
       plain, true},
      {"scaled, inside: SDL clips it", SDL_PIXELFORMAT_ARGB8888, {0, 0, 80, 60}, {5, 5, 40, 30}, 0, {}, false, {},
       plain, false},
      {"same size, unflipped: a plain blit", SDL_PIXELFORMAT_ARGB8888, {0, 0, 40, 30}, {-5, -5, 40, 30}, 0, {},
       false, {}, plain, false},
      // The window's own format, and the copies only a copier drawing into the target takes.
      {"window, scaled up inside, clipped", xrgb, {3, 1, 23, 19}, {6, 4, 53, 37}, 0, {}, true, {12, 7, 27, 22},
       tinted, false},
      {"window, scaled down inside, viewport and clip", xrgb, {0, 0, 80, 60}, {2, 1, 37, 29}, 0, {5, 4, 50, 40},
       true, {3, 5, 21, 13}, faded, false},
      {"window, scaled inside, the clip misses", xrgb, {0, 0, 80, 60}, {2, 1, 37, 29}, 0, {}, true, {50, 40, 5, 5},
       plain, false},
      {"window, plain blit, clipped", xrgb, {4, 7, 50, 33}, {-9, 20, 50, 33}, 0, {}, true, {2, 22, 40, 30}, plain,
       false},
      {"window, plain blit, tinted, viewport", xrgb, {0, 0, 80, 60}, {-3, -2, 80, 60}, 0, {6, 5, 41, 30}, false, {},
       coloured, false},
      {"window, plain blit, faded", xrgb, {10, 10, 9, 9}, {30, 30, 9, 9}, 0, {}, false, {}, faded, false},
      {"window, flipped, tinted", xrgb, {0, 0, 80, 60}, {-7, 8, 61, 45}, SDL_FLIP_VERTICAL, {}, false, {}, tinted,
       true},
      {"window, off the edge", xrgb, {5, 0, 70, 60}, {20, -13, 61, 45}, 0, {}, false, {}, coloured, true},
      {"window, copied unblended, plain", xrgb, {4, 4, 40, 30}, {3, 9, 40, 30}, 0, {}, true, {0, 0, 30, 30}, plain,
       false, SDL_BLENDMODE_NONE},
      {"window, copied unblended, scaled, tinted", xrgb, {0, 0, 80, 60}, {1, 2, 59, 41}, 0, {}, true, {4, 3, 50, 36},
       tinted, false, SDL_BLENDMODE_NONE},
      {"window, copied unblended, off the edge", xrgb, {0, 0, 80, 60}, {-20, 9, 70, 52}, 0, {}, false, {}, plain,
       true, SDL_BLENDMODE_NONE},
      {"into an RGBA target, copied unblended, scaled", SDL_PIXELFORMAT_RGBA32, {0, 0, 80, 60}, {1, 2, 59, 41}, 0, {},
       false, {}, faded, false, SDL_BLENDMODE_NONE},
  };
  // Without the target known, the copier stretches into a scratch texture and SDL blends it;
  // with it known, it writes into the target itself and takes every copy here.
  for (const bool known : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (known ? ", into the target" : ", through a scratch"));
      SurfacePtr ours = Backdrop(kW, kH, c.target), sdls = Backdrop(kW, kH, c.target);
      // The software renderers draw into surfaces they do not own. The surfaces are declared first
      // and so are destroyed after the devices.
      engine::RenderDevice ourDevice(SDL_CreateSoftwareRenderer(ours.get()));
      engine::RenderDevice sdlDevice(SDL_CreateSoftwareRenderer(sdls.get()));
      ASSERT_TRUE(ourDevice.ok() && sdlDevice.ok());
      if (known) engine::SetSoftwareTarget(ourDevice.sdl(), ours.get());
      const engine::Image pic = Fixture(80, 60, 11);
      auto ourTexture = engine::Texture::FromImage(ourDevice, pic, "ours");
      auto sdlTexture = engine::Texture::FromImage(sdlDevice, pic, "sdl");
      ASSERT_TRUE(ourTexture && sdlTexture);
      for (engine::RenderDevice* d : {&ourDevice, &sdlDevice}) {
        // Something queued before the copy, which must land first.
        SDL_SetRenderDrawColor(d->sdl(), 40, 90, 200, 255);
        // Filled before the viewport is set, so the bar lies at y 20..28 of the target in all
        // cases.
        const SDL_Rect bar{0, 20, kW, 9};
        SDL_RenderFillRect(d->sdl(), &bar);
        if (c.viewport.w > 0) SDL_RenderSetViewport(d->sdl(), &c.viewport);
        if (c.clip) SDL_RenderSetClipRect(d->sdl(), &c.clipRect);
      }
      // Copy takes no tint or blend mode as arguments; they travel as state on the texture, so
      // both textures need the same settings.
      for (engine::Texture* t : {ourTexture.get(), sdlTexture.get()}) {
        SDL_SetTextureColorMod(t->sdl(), c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t->sdl(), c.tint.a);
        SDL_SetTextureBlendMode(t->sdl(), c.blend);
      }
      // A new copier for each case, so no scratch left by an earlier case can influence this one.
      engine::SoftwareCopier copier;
      const bool taken = copier.Copy(ourDevice.sdl(), ourTexture->sdl(), c.src, c.dst, c.flip);
      EXPECT_EQ(taken, known || c.taken);
      // The comparison below also covers declined copies: had the copier drawn something before
      // returning false, SDL's copy would land on top of it and blended pixels would differ.
      if (!taken)
        SDL_RenderCopyExF(ourDevice.sdl(), ourTexture->sdl(), &c.src, &c.dst, 0, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
      SDL_RenderCopyExF(sdlDevice.sdl(), sdlTexture->sdl(), &c.src, &c.dst, 0, nullptr,
                        static_cast<SDL_RendererFlip>(c.flip));
      // SDL may hold render commands in a queue; until the flush, the surfaces need not contain
      // the drawing.
      SDL_RenderFlush(ourDevice.sdl());
      SDL_RenderFlush(sdlDevice.sdl());
      copier.Release();
      // Drops the link between renderer and surface while both still exist.
      engine::SetSoftwareTarget(ourDevice.sdl(), nullptr);
      std::string where;
      EXPECT_TRUE(SamePixels(ours.get(), sdls.get(), where)) << where;
    }
}

// Starts from a copy that is accepted, then changes one property at a time, so each refusal has a
// single cause.
TEST(SoftwareCopyTest, CopiesItCannotReproduceAreLeftToSdl) {
  SurfacePtr target = Backdrop(32, 32, SDL_PIXELFORMAT_ARGB8888);
  engine::RenderDevice device(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(device.ok());
  const engine::Image pic = Fixture(16, 16, 3);
  auto readable = engine::Texture::FromImage(device, pic, "readable");
  auto target16 = engine::Texture::CreateTarget(device, 16, 16, "target");
  SDL_Texture* fixed = SDL_CreateTexture(device.sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 16, 16);
  ASSERT_TRUE(readable && target16 && fixed);
  const SDL_Rect src{0, 0, 16, 16};
  // Scaled from 16 x 16 to 40 x 20 and starting 10 pixels left of the target, which makes it a
  // copy the scratch route takes.
  const SDL_FRect offEdge{-10, 0, 40, 20};
  engine::SoftwareCopier copier;
  EXPECT_TRUE(copier.Copy(device.sdl(), readable->sdl(), src, offEdge, 0));
  EXPECT_FALSE(copier.Copy(device.sdl(), target16->sdl(), src, offEdge, 0));  // a render target
  EXPECT_FALSE(copier.Copy(device.sdl(), fixed, src, offEdge, 0));            // a static texture
  readable->SetSmooth(false);
  EXPECT_FALSE(copier.Copy(device.sdl(), readable->sdl(), src, offEdge, 0));  // nearest sampling
  // Smooth sampling is restored first, or the next refusal could still come from nearest sampling.
  readable->SetSmooth(true);
  SDL_SetTextureBlendMode(readable->sdl(), SDL_BLENDMODE_NONE);
  EXPECT_FALSE(copier.Copy(device.sdl(), readable->sdl(), src, offEdge, SDL_FLIP_HORIZONTAL));  // masked path
  SDL_SetTextureBlendMode(readable->sdl(), SDL_BLENDMODE_BLEND);
  // The scale belongs to the renderer and is not undone, so this check comes last.
  SDL_RenderSetScale(device.sdl(), 2, 2);
  EXPECT_FALSE(copier.Copy(device.sdl(), readable->sdl(), src, offEdge, 0));  // a render scale
  // Made directly through SDL, so it is freed by hand, and before the device goes: destroying a
  // renderer also frees its textures.
  SDL_DestroyTexture(fixed);
}

}  // namespace
