#include "engine/render/SoftwareCopy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/SoftwareBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The stretcher's fixed point: 16 fraction bits for positions, 7 for the blend weights.
constexpr int kWeightBits = 7;
constexpr int kWeightOne = 1 << kWeightBits;

// Where one output pixel samples along an axis: between source pixels `a` and `b`, `weight`
// (0..kWeightOne) of the way. Outside the source's pixel centres both are the edge pixel.
struct Sample {
  int a, b, weight;
};

// The stretcher's walk along one axis: the first output pixel's centre mapped into the source
// (rounded to nearest in fixed point), then one step per pixel; samples before the first
// source centre or past the last but one clamp to the edge.
Sample SampleAt(int srcN, int dstN, int i) {
  const int step = static_cast<int>((static_cast<uint32_t>(srcN) << 16) / static_cast<uint32_t>(dstN));
  const int64_t start = ((static_cast<int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
  const int64_t pos = start + static_cast<int64_t>(step) * i;
  if (pos < 0) return {0, 0, 0};
  const int index = static_cast<int>(static_cast<uint64_t>(pos) >> 16);
  if (index > srcN - 2) return {srcN - 1, srcN - 1, 0};
  return {index, index + 1, static_cast<int>((static_cast<uint64_t>(pos) >> (16 - kWeightBits)) & (kWeightOne - 1))};
}

// One channel (at bit `shift`) of the bilinear blend: down first, kept at full precision,
// then across, as the SIMD path does.
inline uint32_t Channel(uint32_t a0, uint32_t b0, uint32_t a1, uint32_t b1, int across, int down, int shift) {
  const uint32_t up = static_cast<uint32_t>(kWeightOne - down);
  const uint32_t left = ((a0 >> shift) & 0xff) * up + ((a1 >> shift) & 0xff) * static_cast<uint32_t>(down);
  const uint32_t right = ((b0 >> shift) & 0xff) * up + ((b1 >> shift) & 0xff) * static_cast<uint32_t>(down);
  const uint32_t v =
      (left * static_cast<uint32_t>(kWeightOne - across) + right * static_cast<uint32_t>(across)) >> (2 * kWeightBits);
  return v << shift;
}

inline uint32_t Bilinear(uint32_t a0, uint32_t b0, uint32_t a1, uint32_t b1, int across, int down) {
  return Channel(a0, b0, a1, b1, across, down, 0) | Channel(a0, b0, a1, b1, across, down, 8) |
         Channel(a0, b0, a1, b1, across, down, 16) | Channel(a0, b0, a1, b1, across, down, 24);
}

// One output pixel between two neighbouring source pixels (`top` and `bottom` rows, columns
// a and a + 1), all four channels at once.
inline uint32_t Between(const uint32_t* top, const uint32_t* bottom, int a, int across, int down) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i up = _mm_set1_epi16(static_cast<short>(kWeightOne - down));
  const __m128i dn = _mm_set1_epi16(static_cast<short>(down));
  const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + a)), zero);
  const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + a)), zero);
  const __m128i column = _mm_add_epi16(_mm_mullo_epi16(t, up), _mm_mullo_epi16(b, dn));  // both columns, 4 channels
  const __m128i pairs = _mm_unpacklo_epi16(column, _mm_unpackhi_epi64(column, column));  // (left, right) per channel
  const short l = static_cast<short>(kWeightOne - across), r = static_cast<short>(across);
  __m128i v = _mm_madd_epi16(pairs, _mm_set_epi16(r, l, r, l, r, l, r, l));
  v = _mm_srli_epi32(v, 2 * kWeightBits);
  v = _mm_packs_epi32(v, v);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
#else
  return Bilinear(top[a], top[a + 1], bottom[a], bottom[a + 1], across, down);
#endif
}

bool IsRgba8888(uint32_t format) {
  return format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// Surfaces that renderers made by SDL_CreateSoftwareRenderer draw into (main thread only).
std::vector<std::pair<SDL_Renderer*, SDL_Surface*>>& KnownTargets() {
  static std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> targets;
  return targets;
}

// The surface a software renderer draws into now, when it can be reached: a window's surface
// or one registered; nullptr while a texture is the target (its pixels are SDL's own).
SDL_Surface* TargetSurface(SDL_Renderer* renderer) {
  if (SDL_GetRenderTarget(renderer)) return nullptr;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer)) return SDL_GetWindowSurface(window);
  for (const auto& [r, surface] : KnownTargets())
    if (r == renderer) return surface;
  return nullptr;
}

// SDL's clipping of a scaled blit to the target's clip rectangle: the source rectangle cut in
// proportion in doubles, both rounded to whole pixels, then cut to their surfaces again.
void ClipScaled(const SDL_Rect& src, int texW, int texH, const SDL_Rect& dst, const SDL_Rect& clip, SDL_Rect& finalSrc,
                SDL_Rect& finalDst) {
  const double scaleW = static_cast<double>(dst.w) / src.w, scaleH = static_cast<double>(dst.h) / src.h;
  double sx0 = src.x, sy0 = src.y, sx1 = src.x + src.w, sy1 = src.y + src.h;
  double dx0 = dst.x - clip.x, dy0 = dst.y - clip.y, dx1 = dst.x + dst.w - clip.x, dy1 = dst.y + dst.h - clip.y;
  if (dx0 < 0) {
    sx0 -= dx0 / scaleW;
    dx0 = 0;
  }
  if (dx1 > clip.w) {
    sx1 -= (dx1 - clip.w) / scaleW;
    dx1 = clip.w;
  }
  if (dy0 < 0) {
    sy0 -= dy0 / scaleH;
    dy0 = 0;
  }
  if (dy1 > clip.h) {
    sy1 -= (dy1 - clip.h) / scaleH;
    dy1 = clip.h;
  }
  dx0 += clip.x;
  dx1 += clip.x;
  dy0 += clip.y;
  dy1 += clip.y;
  finalSrc = {static_cast<int>(std::round(sx0)), static_cast<int>(std::round(sy0)), static_cast<int>(std::round(sx1 - sx0)),
              static_cast<int>(std::round(sy1 - sy0))};
  finalDst = {static_cast<int>(std::round(dx0)), static_cast<int>(std::round(dy0)), static_cast<int>(std::round(dx1 - dx0)),
              static_cast<int>(std::round(dy1 - dy0))};
  const SDL_Rect texture{0, 0, texW, texH};
  if (!SDL_IntersectRect(&texture, &finalSrc, &finalSrc)) finalSrc.w = finalSrc.h = 0;
  if (!SDL_IntersectRect(&clip, &finalDst, &finalDst)) finalDst.w = finalDst.h = 0;
}


// The stretch of one copy, row by row: the columns' samples are worked out once.
class Stretch {
 public:
  Stretch(const uint32_t* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, SDL_Rect part, int flip,
          bool swapRedBlue)
      : base_(reinterpret_cast<const uint8_t*>(src)),
        srcPitch_(srcPitch),
        srcH_(srcH),
        dstW_(dstW),
        dstH_(dstH),
        part_(part),
        acrossFlipped_((flip & SDL_FLIP_HORIZONTAL) != 0),
        downFlipped_((flip & SDL_FLIP_VERTICAL) != 0),
        swap_(swapRedBlue),
        same_(srcW == dstW && srcH == dstH) {
    if (same_) return;
    columns_.resize(static_cast<std::size_t>(part.w));
    first_ = srcW;
    int last = 0;
    for (int x = 0; x < part.w; ++x) {
      const int ox = part.x + x;
      const Sample c = SampleAt(srcW, dstW, acrossFlipped_ ? dstW - 1 - ox : ox);
      columns_[static_cast<std::size_t>(x)] = c;
      first_ = std::min(first_, c.a);
      last = std::max(last, c.b);
    }
#if defined(__SSE2__)
    // Blending the two source rows once per source column pays unless far more columns are
    // passed over than used.
    span_ = last - first_ + 1;
    if (span_ <= 2 * part.w) down_.resize(static_cast<std::size_t>(span_) + 1);
#endif
  }

  /// Row `y` of the part (0 is its top) into `out`, part.w pixels.
  void Row(int y, uint32_t* out) {
    const int oy = part_.y + y;
    if (same_) {  // stretched to its own size, a picture is itself
      const auto* from = Line(downFlipped_ ? dstH_ - 1 - oy : oy);
      for (int x = 0; x < part_.w; ++x) {
        const int ox = part_.x + x;
        out[x] = Swapped(from[acrossFlipped_ ? dstW_ - 1 - ox : ox]);
      }
      return;
    }
    const Sample row = SampleAt(srcH_, dstH_, downFlipped_ ? dstH_ - 1 - oy : oy);
    const uint32_t* top = Line(row.a);
    const uint32_t* bottom = Line(row.b);
#if defined(__SSE2__)
    if (!down_.empty()) {
      RowFromColumns(top, bottom, row.weight, out);
      return;
    }
#endif
    for (int x = 0; x < part_.w; ++x) {
      const Sample& c = columns_[static_cast<std::size_t>(x)];
      // A column clamped to an edge has no neighbour to read (it may lie outside the picture).
      const uint32_t p = c.b != c.a ? Between(top, bottom, c.a, c.weight, row.weight)
                                    : Bilinear(top[c.a], top[c.a], bottom[c.a], bottom[c.a], 0, row.weight);
      out[x] = Swapped(p);
    }
  }

 private:
#if defined(__SSE2__)
  // The row through the columns blended down once: each source column's four channels as
  // top * (1 - down) + bottom * down at full precision (16 bits a channel), then across per
  // output pixel, the same sums in the same order as Between.
  void RowFromColumns(const uint32_t* top, const uint32_t* bottom, int down, uint32_t* out) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i up = _mm_set1_epi16(static_cast<short>(kWeightOne - down));
    const __m128i dn = _mm_set1_epi16(static_cast<short>(down));
    auto* columns = reinterpret_cast<__m128i*>(down_.data());
    int i = 0;
    for (; i + 4 <= span_; i += 4) {  // four source pixels: two registers of two
      const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + first_ + i));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + first_ + i));
      _mm_storeu_si128(columns + i / 2, _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), up),
                                                     _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), dn)));
      _mm_storeu_si128(columns + i / 2 + 1, _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), up),
                                                         _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), dn)));
    }
    for (; i < span_; ++i) {
      const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(top[first_ + i])), zero);
      const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bottom[first_ + i])), zero);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(&down_[static_cast<std::size_t>(i)]),
                       _mm_add_epi16(_mm_mullo_epi16(t, up), _mm_mullo_epi16(b, dn)));
    }
    down_[static_cast<std::size_t>(span_)] = down_[static_cast<std::size_t>(span_) - 1];  // a clamped edge's neighbour
    for (int x = 0; x < part_.w; ++x) {
      const Sample& c = columns_[static_cast<std::size_t>(x)];
      // Both columns (a clamped one has weight 0 across), then (left, right) pairs per channel.
      const __m128i pair = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&down_[static_cast<std::size_t>(c.a - first_)]));
      const __m128i pairs = _mm_unpacklo_epi16(pair, _mm_unpackhi_epi64(pair, pair));
      const int weights = (c.weight << 16) | (kWeightOne - c.weight);
      __m128i v = _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_set1_epi32(weights)), 2 * kWeightBits);
      v = _mm_packs_epi32(v, v);
      out[x] = Swapped(static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v))));
    }
  }
#endif
  const uint32_t* Line(int y) const {
    return reinterpret_cast<const uint32_t*>(base_ + static_cast<std::ptrdiff_t>(y) * srcPitch_);
  }
  uint32_t Swapped(uint32_t p) const {
    return swap_ ? (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu) : p;
  }

  const uint8_t* base_;
  int srcPitch_, srcH_, dstW_, dstH_;
  SDL_Rect part_;
  bool acrossFlipped_, downFlipped_, swap_, same_;
  std::vector<Sample> columns_;
  int first_ = 0, span_ = 0;     // the source columns the part reads
  std::vector<uint64_t> down_;  // those columns blended down (empty: blend per pixel)
};

}  // namespace

void StretchPart(const uint32_t* src, int srcPitch, int srcW, int srcH, int dstW, int dstH, SDL_Rect part, int flip,
                 bool swapRedBlue, uint32_t* out, int outPitch) {
  if (srcW <= 0 || srcH <= 0 || dstW <= 0 || dstH <= 0 || part.w <= 0 || part.h <= 0) return;
  Stretch stretch(src, srcPitch, srcW, srcH, dstW, dstH, part, flip, swapRedBlue);
  for (int y = 0; y < part.h; ++y)
    stretch.Row(y, reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out) + static_cast<std::ptrdiff_t>(y) * outPitch));
}

SoftwareCopier::~SoftwareCopier() { Release(); }

void SoftwareCopier::Release() {
  for (Scratch& s : scratch_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  scratch_.clear();
  renderer_ = nullptr;
}

SDL_Texture* SoftwareCopier::ScratchFor(SDL_Renderer* renderer, uint32_t format, int w, int h) {
  if (renderer != renderer_) {
    Release();
    renderer_ = renderer;
  }
  auto it = std::find_if(scratch_.begin(), scratch_.end(), [&](const Scratch& s) { return s.format == format; });
  if (it != scratch_.end() && it->w >= w && it->h >= h) return it->texture;
  if (it == scratch_.end()) it = scratch_.insert(scratch_.end(), Scratch{nullptr, format, 0, 0});
  if (it->texture) SDL_DestroyTexture(it->texture);
  it->w = std::max(w, it->w);
  it->h = std::max(h, it->h);
  it->texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, it->w, it->h);
  if (!it->texture) {
    scratch_.erase(it);
    return nullptr;
  }
  return it->texture;
}

void SetSoftwareTarget(SDL_Renderer* renderer, SDL_Surface* surface) {
  auto& targets = KnownTargets();
  std::erase_if(targets, [&](const auto& t) { return t.first == renderer; });
  if (renderer && surface) targets.emplace_back(renderer, surface);
}

bool SoftwareCopier::Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dstf,
                          int flip) {
  if (!renderer || !texture) return false;
  // The renderer keeps whole pixels by cutting the fractions off, as here.
  const SDL_Rect dst{static_cast<int>(dstf.x), static_cast<int>(dstf.y), static_cast<int>(dstf.w),
                     static_cast<int>(dstf.h)};
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return false;
  const bool scaled = src.w != dst.w || src.h != dst.h;

  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) == 0) return false;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  if (scaleX != 1.0f || scaleY != 1.0f) return false;
  uint32_t format = 0;
  int access = 0, tw = 0, th = 0;
  SDL_ScaleMode sampling = SDL_ScaleModeNearest;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      !IsRgba8888(format) || SDL_GetTextureScaleMode(texture, &sampling) != 0 || SDL_GetTextureBlendMode(texture, &blend) != 0)
    return false;
  if (sampling == SDL_ScaleModeNearest && scaled) return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > tw || src.y + src.h > th) return false;
  // A flipped copy without blending takes a masked path of its own: left to SDL.
  if (flip != SDL_FLIP_NONE && blend == SDL_BLENDMODE_NONE) return false;

  SDL_Rect viewport{};
  SDL_RenderGetViewport(renderer, &viewport);
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return false;
  const SDL_Rect placed{dst.x + viewport.x, dst.y + viewport.y, dst.w, dst.h};
  const bool inside = placed.x >= 0 && placed.y >= 0 && placed.x + placed.w <= outW && placed.y + placed.h <= outH;

  // SDL blends a flipped copy from a stretched surface of its own in ARGB order, an unflipped
  // one from the texture or a surface in its order; the same blitter's sums run here.
  const uint32_t fromFormat = flip != SDL_FLIP_NONE ? static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888) : format;
  SDL_Color mod{255, 255, 255, 255};
  SDL_GetTextureColorMod(texture, &mod.r, &mod.g, &mod.b);
  SDL_GetTextureAlphaMod(texture, &mod.a);
  SDL_Surface* target = TargetSurface(renderer);
  BlitRule rule;
  const bool direct = target && !SDL_MUSTLOCK(target) && target->w == outW && target->h == outH &&
                      RuleFor(fromFormat, target->format->format, blend, mod, rule);
  if (!direct) {
    if (!scaled && flip == SDL_FLIP_NONE) return false;  // a plain blit already touches only what shows
    // An unflipped scaled copy inside the target is clipped by SDL before it stretches.
    if (flip == SDL_FLIP_NONE && inside) return false;
  }

  SDL_Rect shown{0, 0, outW, outH};
  SDL_IntersectRect(&shown, &viewport, &shown);
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    clip.x += viewport.x;
    clip.y += viewport.y;
    if (!SDL_IntersectRect(&shown, &clip, &shown)) return true;
  }
  if (direct) return DrawInto(renderer, target, texture, rule, fromFormat != format, src, tw, th, placed, shown, flip);
  SDL_Rect visible{};
  if (!SDL_IntersectRect(&shown, &placed, &visible)) return true;  // SDL would stretch it all and show nothing

  // The scratch takes the order SDL's own surface has, so that the same blitter runs.
  const uint32_t scratchFormat = fromFormat;
  SDL_Texture* scratch = ScratchFor(renderer, scratchFormat, outW, outH);
  if (!scratch) return false;
  void* srcPixels = nullptr;
  int srcPitch = 0;
  if (SDL_LockTexture(texture, nullptr, &srcPixels, &srcPitch) != 0) return false;
  const SDL_Rect area{0, 0, visible.w, visible.h};
  void* outPixels = nullptr;
  int outPitch = 0;
  if (SDL_LockTexture(scratch, &area, &outPixels, &outPitch) != 0) {
    SDL_UnlockTexture(texture);
    return false;
  }
  const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(srcPixels) +
                                                       static_cast<std::ptrdiff_t>(src.y) * srcPitch) +
                     src.x;
  StretchPart(from, srcPitch, src.w, src.h, dst.w, dst.h, {visible.x - placed.x, visible.y - placed.y, visible.w, visible.h},
              flip, scratchFormat != format, static_cast<uint32_t*>(outPixels), outPitch);
  SDL_UnlockTexture(scratch);
  SDL_UnlockTexture(texture);

  SDL_SetTextureColorMod(scratch, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(scratch, mod.a);
  SDL_SetTextureBlendMode(scratch, blend);
  const SDL_Rect to{visible.x - viewport.x, visible.y - viewport.y, visible.w, visible.h};
  SDL_RenderCopy(renderer, scratch, &area, &to);
  return true;
}

bool SoftwareCopier::DrawInto(SDL_Renderer* renderer, SDL_Surface* target, SDL_Texture* texture, const BlitRule& rule,
                              bool swapRedBlue, const SDL_Rect& src, int tw, int th, const SDL_Rect& placed,
                              const SDL_Rect& shown, int flip) {
  const bool scaled = src.w != placed.w || src.h != placed.h;
  const bool inside = placed.x >= 0 && placed.y >= 0 && placed.x + placed.w <= target->w && placed.y + placed.h <= target->h;
  // `from` stretched to `to` is what SDL computes; `visible` is the part of `to` it writes.
  SDL_Rect from = src, to = placed, visible{};
  if (scaled && flip == SDL_FLIP_NONE && inside) {
    ClipScaled(src, tw, th, placed, shown, from, to);
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return true;
    visible = to;
  } else if (!SDL_IntersectRect(&shown, &placed, &visible)) {
    return true;
  }
  SDL_RenderFlush(renderer);  // what was drawn before lands first
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const auto* origin =
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(from.y) * pitch) +
      from.x;
  auto targetRow = [&](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                       static_cast<std::ptrdiff_t>(visible.y + y) * target->pitch) +
           visible.x;
  };
  if (!scaled && flip == SDL_FLIP_NONE) {
    for (int y = 0; y < visible.h; ++y) {
      const auto* line = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(origin) +
                                                           static_cast<std::ptrdiff_t>(visible.y - to.y + y) * pitch);
      BlitRow(line + (visible.x - to.x), targetRow(y), visible.w, rule);
    }
  } else {
    Stretch stretch(origin, pitch, from.w, from.h, to.w, to.h, {visible.x - to.x, visible.y - to.y, visible.w, visible.h},
                          flip, swapRedBlue);
    row_.resize(static_cast<std::size_t>(visible.w));
    for (int y = 0; y < visible.h; ++y) {
      stretch.Row(y, row_.data());
      BlitRow(row_.data(), targetRow(y), visible.w, rule);
    }
  }
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace engine
