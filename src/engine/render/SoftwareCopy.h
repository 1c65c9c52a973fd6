// SoftwareCopy: rectangle copies on SDL's software renderer drawn by our own loops, straight
// into the surface the renderer draws into, with SDL's pixels.
//
// SDL stretches the whole destination rectangle of a flipped copy, or of an unflipped scaled
// copy reaching past the target's edges, into a zero-filled temporary surface (and a flipped
// one into a second), then blends only the part inside the clip rectangle; an unflipped
// scaled copy inside the target it clips first (rounding the cut rectangles its own way),
// stretches into a temporary surface and blends that. `StretchPart` computes single pixels of
// SDL's bilinear stretch: each depends on the whole rectangles' sizes and its own place in
// them, so the part that shows can be computed alone and matches the whole stretch to the bit.
// When the target surface can be reached (a window's surface, or one named by
// `SetSoftwareTarget`, and no texture set as the render target), `SoftwareCopier` flushes the
// renderer's queue, stretches what shows row by row and blends each row into the target with
// SDL's own sums for the texture's blend mode and tint (SoftwareBlend.h); plain unscaled
// copies too. Otherwise it stretches the part into a scratch texture and lets SDL blend it.
// Copies it cannot take (other renderers, a render scale, nearest sampling, textures it cannot
// read, other blend modes or formats) it declines, and the caller draws them through SDL.
// Main thread only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels of the bilinear stretch of a 32-bit `srcW` x `srcH` picture to `dstW` x `dstH`, as
/// SDL's software stretcher (its SIMD path) computes them, mirrored by `flip` (SDL_FLIP_*
/// bits) after stretching. Writes the rectangle `part` of the result (in the result's own
/// coordinates, inside 0..dstW x 0..dstH) to `out`, row by row. `swapRedBlue` exchanges the
/// first and third byte of each pixel (between RGBA and BGRA byte orders). Pitches in bytes.
void StretchPart(const uint32_t* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, SDL_Rect part, int flip,
                 bool swapRedBlue, uint32_t* out, int outPitch);

/// Tells the copiers which surface `renderer`, made by SDL_CreateSoftwareRenderer, draws into
/// (a window's renderer is known by its window); a null surface forgets it.
void SetSoftwareTarget(SDL_Renderer* renderer, SDL_Surface* surface);

struct BlitRule;

class SoftwareCopier {
 public:
  SoftwareCopier() = default;
  ~SoftwareCopier();
  SoftwareCopier(const SoftwareCopier&) = delete;
  SoftwareCopier& operator=(const SoftwareCopier&) = delete;

  /// Draws what SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, flip) would,
  /// with the renderer's current viewport and clip rectangle and the texture's blend mode and
  /// tint, when it can (see above); false (nothing drawn) otherwise.
  /// `dst` in whole pixels.
  bool Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, int flip);
  /// Frees the scratch textures (before their renderer goes; Copy makes them again).
  void Release();

 private:
  struct Scratch {
    SDL_Texture* texture = nullptr;
    uint32_t format = 0;
    int w = 0, h = 0;
  };
  SDL_Texture* ScratchFor(SDL_Renderer* renderer, uint32_t format, int w, int h);
  bool DrawInto(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture, const BlitRule& rule, bool swapRedBlue,
                const SDL_Rect& src, int tw, int th, const SDL_Rect& placed, const SDL_Rect& shown, int flip);

  SDL_Renderer* renderer_ = nullptr;
  std::vector<Scratch> scratch_;
  std::vector<uint32_t> row_;  // one stretched row on its way into the target
};

}  // namespace engine
