#include "engine/render/SoftwareBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

inline uint32_t SwapRedBlue(uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); }

inline uint32_t Byte(uint32_t p, int k) { return (p >> (8 * k)) & 0xffu; }

uint32_t PlainPixel(uint32_t s, uint32_t d, const BlitRule& r) {
  if (r.swap) s = SwapRedBlue(s);
  if (!r.blend) {
    if (!r.modulated()) {
      if (r.targetAlpha) return s;
      return (s & 0x00ffffffu) | (r.swap ? d & 0xff000000u : 0u);
    }
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) out |= (Byte(s, k) * r.mod[k] / 255) << (8 * k);
    if (r.targetAlpha) out |= (Byte(s, 3) * r.mod[3] / 255) << 24;
    return out;
  }
  if (r.modulated()) {
    const uint32_t a = Byte(s, 3) * r.mod[3] / 255;
    uint32_t out = 0;
    for (int k = 0; k < 3; ++k) {
      const uint32_t c = Byte(s, k) * r.mod[k] / 255 * a / 255;
      out |= (c + (255 - a) * Byte(d, k) / 255) << (8 * k);
    }
    if (r.targetAlpha) out |= (a + (255 - a) * Byte(d, 3) / 255) << 24;
    return out;
  }
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  if (r.swap) {
    for (int k = 0; k < 3; ++k) out |= ((Byte(s, k) * a + Byte(d, k) * (256 - a)) >> 8) << (8 * k);
    out |= (a + ((Byte(d, 3) * (255 - a)) >> 8)) << 24;
  } else {
    for (int k = 0; k < 3; ++k) out |= (((Byte(s, k) * a) >> 8) + ((Byte(d, k) * (255 - a)) >> 8)) << (8 * k);
    out |= (((a * 255) >> 8) + ((Byte(d, 3) * (255 - a)) >> 8)) << 24;
  }
  return out;
}

#if defined(__SSE2__)

// x / 255 for every 16-bit x, as (x * 0x8081) >> 23.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }

// Each pixel's fourth 16-bit lane copied to all four of its lanes.
inline __m128i SpreadAlpha(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); }

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
  return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

inline __m128i SwapRedBlue4(__m128i p) {
  const __m128i keep = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm_set1_epi32(0xff);
  return _mm_or_si128(_mm_and_si128(p, keep),
                      _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low), _mm_slli_epi32(_mm_and_si128(p, low), 16)));
}

// The rule for two pixels unpacked to 16-bit lanes (`s` already in the target's order).
struct Blend2 {
  __m128i alphaLane;  // all ones in each pixel's fourth lane
  __m128i mod;
  bool swap, targetAlpha;

  __m128i Unmodulated(__m128i s, __m128i d) const {
    const __m128i a = SpreadAlpha(s);
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i rest = _mm_srli_epi16(_mm_mullo_epi16(d, inv), 8);
    if (swap) {
      const __m128i colour =
          _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), a))), 8);
      return Select(alphaLane, _mm_add_epi16(s, rest), colour);
    }
    const __m128i weight = Select(alphaLane, _mm_set1_epi16(255), a);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, weight), 8), rest);
  }
  __m128i Modulated(__m128i s, __m128i d) const {
    const __m128i m = Div255(_mm_mullo_epi16(s, mod));
    const __m128i a = SpreadAlpha(m);
    const __m128i colour = Select(alphaLane, a, Div255(_mm_mullo_epi16(m, a)));
    const __m128i out = _mm_add_epi16(colour, Div255(_mm_mullo_epi16(_mm_sub_epi16(_mm_set1_epi16(255), a), d)));
    return targetAlpha ? out : _mm_andnot_si128(alphaLane, out);
  }
  __m128i Copied(__m128i s) const {
    const __m128i out = Div255(_mm_mullo_epi16(s, mod));
    return targetAlpha ? out : _mm_andnot_si128(alphaLane, out);
  }
};

void BlitRowSse2(const uint32_t* src, uint32_t* dst, int n, const BlitRule& r) {
  const __m128i zero = _mm_setzero_si128();
  const Blend2 b{_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0),
                 _mm_set_epi16(r.mod[3], r.mod[2], r.mod[1], r.mod[0], r.mod[3], r.mod[2], r.mod[1], r.mod[0]),
                 r.swap, r.targetAlpha};
  const bool modulated = r.modulated();
  const __m128i alphaByte = _mm_set1_epi32(static_cast<int>(0xff000000u));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    if (r.swap) s = SwapRedBlue4(s);
    __m128i out;
    if (!r.blend) {
      if (modulated) {
        out = _mm_packus_epi16(b.Copied(_mm_unpacklo_epi8(s, zero)), b.Copied(_mm_unpackhi_epi8(s, zero)));
      } else if (r.targetAlpha) {
        out = s;
      } else {
        out = _mm_or_si128(_mm_andnot_si128(alphaByte, s), r.swap ? _mm_and_si128(d, alphaByte) : zero);
      }
    } else if (modulated) {
      out = _mm_packus_epi16(b.Modulated(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                             b.Modulated(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    } else {
      const __m128i a = _mm_srli_epi32(s, 24);
      const __m128i clear = _mm_cmpeq_epi32(a, zero), full = _mm_cmpeq_epi32(a, _mm_set1_epi32(255));
      const int clearBits = _mm_movemask_epi8(clear), fullBits = _mm_movemask_epi8(full);
      if (clearBits == 0xffff) continue;  // nothing shows: the target stays
      if (fullBits == 0xffff) {
        out = s;
      } else {
        out = _mm_packus_epi16(b.Unmodulated(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                               b.Unmodulated(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        out = Select(clear, d, Select(full, s, out));
      }
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
  for (; i < n; ++i) dst[i] = PlainPixel(src[i], dst[i], r);
}

#endif

uint32_t RedShift(uint32_t format) {
  switch (format) {
    case SDL_PIXELFORMAT_ABGR8888: return 0;
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGB888: return 16;
    default: return 1;  // not one of ours
  }
}

}  // namespace

bool RuleFor(uint32_t srcFormat, uint32_t dstFormat, SDL_BlendMode blend, SDL_Color mod, BlitRule& rule) {
  if (srcFormat != SDL_PIXELFORMAT_ABGR8888 && srcFormat != SDL_PIXELFORMAT_ARGB8888) return false;
  if (dstFormat != SDL_PIXELFORMAT_ABGR8888 && dstFormat != SDL_PIXELFORMAT_ARGB8888 && dstFormat != SDL_PIXELFORMAT_RGB888)
    return false;
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) return false;
  rule.blend = blend == SDL_BLENDMODE_BLEND;
  rule.swap = RedShift(srcFormat) != RedShift(dstFormat);
  rule.targetAlpha = dstFormat != SDL_PIXELFORMAT_RGB888;
  const bool redFirst = RedShift(dstFormat) == 0;
  rule.mod[0] = redFirst ? mod.r : mod.b;
  rule.mod[1] = mod.g;
  rule.mod[2] = redFirst ? mod.b : mod.r;
  rule.mod[3] = mod.a;
  return true;
}

void BlitRowPlain(const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule) {
  for (int i = 0; i < n; ++i) dst[i] = PlainPixel(src[i], dst[i], rule);
}

void BlitRow(const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule) {
#if defined(__SSE2__)
  BlitRowSse2(src, dst, n, rule);
#else
  BlitRowPlain(src, dst, n, rule);
#endif
}

}  // namespace engine
