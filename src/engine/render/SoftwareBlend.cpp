#include "engine/render/SoftwareBlend.h"

#if defined(__SSE2__)
#include <immintrin.h>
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

// The vector operations the row loop takes, over 128-bit registers (four pixels) and, where
// the processor has AVX2, 256-bit ones (eight). Unpacking and packing work within 128-bit
// halves in both, so the same loop gives the same pixels in the same places.
namespace sse2 {

struct V {
  using R = __m128i;
  static constexpr int kPixels = 4;
  static R Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(uint32_t* p, R v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static R Zero() { return _mm_setzero_si128(); }
  static R Set16(short v) { return _mm_set1_epi16(v); }
  static R Set32(int v) { return _mm_set1_epi32(v); }
  static R Lanes16(short a, short b, short c, short d) { return _mm_set_epi16(d, c, b, a, d, c, b, a); }
  static R Lo8(R v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
  static R Hi8(R v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
  static R Pack(R lo, R hi) { return _mm_packus_epi16(lo, hi); }
  static R Mul16(R a, R b) { return _mm_mullo_epi16(a, b); }
  static R MulHi16(R a, R b) { return _mm_mulhi_epu16(a, b); }
  static R Add16(R a, R b) { return _mm_add_epi16(a, b); }
  static R Sub16(R a, R b) { return _mm_sub_epi16(a, b); }
  template <int n>
  static R Srl16(R v) { return _mm_srli_epi16(v, n); }
  template <int n>
  static R Srl32(R v) { return _mm_srli_epi32(v, n); }
  template <int n>
  static R Sll32(R v) { return _mm_slli_epi32(v, n); }
  static R And(R a, R b) { return _mm_and_si128(a, b); }
  static R Or(R a, R b) { return _mm_or_si128(a, b); }
  static R AndNot(R a, R b) { return _mm_andnot_si128(a, b); }
  static R Eq32(R a, R b) { return _mm_cmpeq_epi32(a, b); }
  static bool AllSet(R v) { return _mm_movemask_epi8(v) == 0xffff; }
  static R SpreadAlpha(R v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff); }
};

#include "engine/render/SoftwareBlendLanes.inl"

}  // namespace sse2

#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {

struct V {
  using R = __m256i;
  static constexpr int kPixels = 8;
  static R Load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static void Store(uint32_t* p, R v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static R Zero() { return _mm256_setzero_si256(); }
  static R Set16(short v) { return _mm256_set1_epi16(v); }
  static R Set32(int v) { return _mm256_set1_epi32(v); }
  static R Lanes16(short a, short b, short c, short d) {
    return _mm256_set_epi16(d, c, b, a, d, c, b, a, d, c, b, a, d, c, b, a);
  }
  static R Lo8(R v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
  static R Hi8(R v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }
  static R Pack(R lo, R hi) { return _mm256_packus_epi16(lo, hi); }
  static R Mul16(R a, R b) { return _mm256_mullo_epi16(a, b); }
  static R MulHi16(R a, R b) { return _mm256_mulhi_epu16(a, b); }
  static R Add16(R a, R b) { return _mm256_add_epi16(a, b); }
  static R Sub16(R a, R b) { return _mm256_sub_epi16(a, b); }
  template <int n>
  static R Srl16(R v) { return _mm256_srli_epi16(v, n); }
  template <int n>
  static R Srl32(R v) { return _mm256_srli_epi32(v, n); }
  template <int n>
  static R Sll32(R v) { return _mm256_slli_epi32(v, n); }
  static R And(R a, R b) { return _mm256_and_si256(a, b); }
  static R Or(R a, R b) { return _mm256_or_si256(a, b); }
  static R AndNot(R a, R b) { return _mm256_andnot_si256(a, b); }
  static R Eq32(R a, R b) { return _mm256_cmpeq_epi32(a, b); }
  static bool AllSet(R v) { return _mm256_movemask_epi8(v) == -1; }
  static R SpreadAlpha(R v) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xff), 0xff);
  }
};

#include "engine/render/SoftwareBlendLanes.inl"

}  // namespace avx2
#pragma GCC pop_options


bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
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

bool BlitRowWith(BlitInstructions instructions, const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule) {
  switch (instructions) {
    case BlitInstructions::Plain:
      for (int i = 0; i < n; ++i) dst[i] = PlainPixel(src[i], dst[i], rule);
      return true;
#if defined(__SSE2__)
    case BlitInstructions::Sse2:
      sse2::BlitRowVector(src, dst, n, rule);
      return true;
    case BlitInstructions::Avx2:
      if (!HasAvx2()) return false;
      avx2::BlitRowVector(src, dst, n, rule);
      return true;
#endif
    default:
      return false;
  }
}

void BlitRow(const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule) {
#if defined(__SSE2__)
  if (HasAvx2())
    avx2::BlitRowVector(src, dst, n, rule);
  else
    sse2::BlitRowVector(src, dst, n, rule);
#else
  BlitRowWith(BlitInstructions::Plain, src, dst, n, rule);
#endif
}

}  // namespace engine
