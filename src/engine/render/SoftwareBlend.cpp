/*
 * Copies or blends rows of 32-bit pixels on the CPU. RuleFor turns a format pair, a blend mode and
 * a colour modulation into a BlitRule, or refuses the combination; the row functions then apply
 * that rule without checking it again. PlainPixel works on one pixel in integer arithmetic, and
 * the SSE2 path does four at once with the same truncation at the same steps, so both give
 * identical bytes. A change to the sums in one therefore has to be made in the other. No state is
 * kept between calls.
 */
#include "engine/render/SoftwareBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// Alpha and green stay put while the bytes at bits 0 and 16 trade places: 0x80112233 becomes
// 0x80332211.
inline uint32_t SwapRedBlue(uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); }

inline uint32_t Byte(uint32_t p, int k) { return (p >> (8 * k)) & 0xffu; }

uint32_t PlainPixel(uint32_t s, uint32_t d, const BlitRule& r) {
  // Done before anything else, so that byte k of s, of d and of r.mod all mean the same channel.
  if (r.swap) s = SwapRedBlue(s);
  if (!r.blend) {
    if (!r.modulated()) {
      if (r.targetAlpha) return s;
      // For a target without alpha the top byte is filler: a swapped copy keeps the target's, a
      // straight copy writes zero. The vector path makes the same distinction.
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
      // Evaluated left to right, truncating at both divisions. With s = 200, both modulations 128,
      // source alpha 255 and d = 100: a = 128, 200 * 128 / 255 = 100, then 100 * 128 / 255 = 50;
      // the target adds 127 * 100 / 255 = 49, giving 99.
      const uint32_t c = Byte(s, k) * r.mod[k] / 255 * a / 255;
      out |= (c + (255 - a) * Byte(d, k) / 255) << (8 * k);
    }
    if (r.targetAlpha) out |= (a + (255 - a) * Byte(d, 3) / 255) << 24;
    return out;
  }
  const uint32_t a = s >> 24;
  // The two ends need their own returns because the shifts below divide by 256, not 255: at a = 0
  // a target alpha of 255 would drop to 254, and at a = 255 so would a source channel of 255 over
  // black.
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  // The two orders round differently. For s = 200, a = 128, d = 100 the swapped sum is (25600 +
  // 12800) >> 8 = 150, while the straight one shifts each term by itself and gives 100 + 49 = 149.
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

// The vector operations the row loop takes, over 128-bit registers (four pixels).
namespace sse2 {

struct V {
  using R = __m128i;
  static constexpr int kPixels = 4;
  // The unaligned load and store let a row start at any pixel address.
  static R Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(uint32_t* p, R v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static R Zero() { return _mm_setzero_si128(); }
  static R Set16(short v) { return _mm_set1_epi16(v); }
  static R Set32(int v) { return _mm_set1_epi32(v); }
  // The intrinsic takes its highest lane first, so the arguments are reversed here to make `a` the
  // lowest lane, which holds a pixel's lowest byte.
  static R Lanes16(short a, short b, short c, short d) { return _mm_set_epi16(d, c, b, a, d, c, b, a); }
  static R Lo8(R v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
  static R Hi8(R v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
  static R Pack(R lo, R hi) { return _mm_packus_epi16(lo, hi); }
  static R Mul16(R a, R b) { return _mm_mullo_epi16(a, b); }
  // Has to be the unsigned multiply: Div255's factor 0x8081 would count as negative in a signed
  // one.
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
  // Inverts its first operand, not the second; Select and the alpha masking rely on that.
  static R AndNot(R a, R b) { return _mm_andnot_si128(a, b); }
  static R Eq32(R a, R b) { return _mm_cmpeq_epi32(a, b); }
  static bool AllSet(R v) { return _mm_movemask_epi8(v) == 0xffff; }
  // Copies the fourth lane of each pixel over all four of its lanes, so that alpha can multiply
  // every channel.
  static R SpreadAlpha(R v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff); }
};

// The rule over vectors of pixels unpacked to 16-bit lanes (`s` already in the target's order).
struct Lanes {
  using R = V::R;
  R alphaLane;  // all ones in each pixel's fourth lane
  R mod;
  bool swap, targetAlpha;

  // x / 255 for every 16-bit x, as (x * 0x8081) >> 23.
  static R Div255(R x) { return V::Srl16<7>(V::MulHi16(x, V::Set16(static_cast<short>(0x8081)))); }
  static R Select(R mask, R yes, R no) { return V::Or(V::And(mask, yes), V::AndNot(mask, no)); }

  R Unmodulated(R s, R d) const {
    const R a = V::SpreadAlpha(s);
    const R inv = V::Sub16(V::Set16(255), a);
    const R rest = V::Srl16<8>(V::Mul16(d, inv));
    if (swap) {
      // The weights add up to 256, so the sum is at most 255 * 256 = 65280 and still fits an
      // unsigned 16-bit lane.
      const R colour =
          V::Srl16<8>(V::Add16(V::Mul16(s, a), V::Mul16(d, V::Sub16(V::Set16(256), a))));
      return Select(alphaLane, V::Add16(s, rest), colour);
    }
    // Weighting the alpha lane by 255 instead of a yields (a * 255) >> 8 there, as PlainPixel
    // computes it.
    const R weight = Select(alphaLane, V::Set16(255), a);
    return V::Add16(V::Srl16<8>(V::Mul16(s, weight)), rest);
  }
  R Modulated(R s, R d) const {
    const R m = Div255(V::Mul16(s, mod));
    // Alpha is taken after modulation, so a faded modulation also lowers the weight of the colours
    // and lets more of the target through.
    const R a = V::SpreadAlpha(m);
    const R colour = Select(alphaLane, a, Div255(V::Mul16(m, a)));
    const R out = V::Add16(colour, Div255(V::Mul16(V::Sub16(V::Set16(255), a), d)));
    // Clears the fourth lane when the target has no alpha, matching the zero top byte of the plain
    // path.
    return targetAlpha ? out : V::AndNot(alphaLane, out);
  }
  R Copied(R s) const {
    const R out = Div255(V::Mul16(s, mod));
    return targetAlpha ? out : V::AndNot(alphaLane, out);
  }
};

void BlitRowVector(const uint32_t* src, uint32_t* dst, int n, const BlitRule& r) {
  using R = V::R;
  const Lanes b{V::Lanes16(0, 0, 0, -1), V::Lanes16(r.mod[0], r.mod[1], r.mod[2], r.mod[3]), r.swap, r.targetAlpha};
  const bool modulated = r.modulated();
  const R zero = V::Zero();
  const R alphaByte = V::Set32(static_cast<int>(0xff000000u));
  const R keep = V::Set32(static_cast<int>(0xff00ff00u)), low = V::Set32(0xff);
  // One vector of pixels; false when the target stays as it is.
  auto step = [&](const uint32_t* from, uint32_t* to) {
    R s = V::Load(from);
    const R d = V::Load(to);
    // The swap runs on whole 32-bit pixels, before unpacking, and leaves alpha in the top byte,
    // where the shift by 24 further down expects it.
    if (r.swap)
      s = V::Or(V::And(s, keep), V::Or(V::And(V::Srl32<16>(s), low), V::Sll32<16>(V::And(s, low))));
    R out;
    if (!r.blend) {
      if (modulated) {
        out = V::Pack(b.Copied(V::Lo8(s)), b.Copied(V::Hi8(s)));
      } else if (r.targetAlpha) {
        out = s;
      } else {
        out = V::Or(V::AndNot(alphaByte, s), r.swap ? V::And(d, alphaByte) : zero);
      }
    } else if (modulated) {
      out = V::Pack(b.Modulated(V::Lo8(s), V::Lo8(d)), b.Modulated(V::Hi8(s), V::Hi8(d)));
    } else {
      const R a = V::Srl32<24>(s);
      const R clear = V::Eq32(a, zero), full = V::Eq32(a, low);
      // Returning before the store leaves `to` untouched, which saves the work on fully
      // transparent stretches.
      if (V::AllSet(clear)) return;  // nothing shows: the target stays
      if (V::AllSet(full)) {
        out = s;
      } else {
        out = V::Pack(b.Unmodulated(V::Lo8(s), V::Lo8(d)), b.Unmodulated(V::Hi8(s), V::Hi8(d)));
        // In a mixed vector the blend ran for all four pixels; those with alpha 0 or 255 are
        // replaced here by d or s, the same exceptions PlainPixel makes.
        out = Lanes::Select(clear, d, Lanes::Select(full, s, out));
      }
    }
    V::Store(to, out);
  };
  int i = 0;
  for (; i + V::kPixels <= n; i += V::kPixels) step(src + i, dst + i);
  // With n = 7, one full vector is done and 3 pixels go through the padded buffers. Only those 3
  // are copied back, so nothing past the row's end is read or written.
  if (i < n) {  // the last few through the same sums, by way of a full vector's room
    uint32_t from[V::kPixels] = {}, to[V::kPixels] = {};
    const auto rest = static_cast<std::size_t>(n - i) * sizeof(uint32_t);
    std::memcpy(from, src + i, rest);
    std::memcpy(to, dst + i, rest);
    step(from, to);
    std::memcpy(dst + i, to, rest);
  }
}

}  // namespace sse2




#endif

// The bit position of red in a pixel. RuleFor has already refused other formats when it calls
// this, so the default is not reached from there.
uint32_t RedShift(uint32_t format) {
  switch (format) {
    case SDL_PIXELFORMAT_ABGR8888: return 0;
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGB888: return 16;
    default: return 1;  // not one of ours
  }
}

}  // namespace

// On false the rule has not been written to and the caller must draw some other way; on true the
// formats and blend mode are ones the row functions handle.
bool RuleFor(uint32_t srcFormat, uint32_t dstFormat, SDL_BlendMode blend, SDL_Color mod, BlitRule& rule) {
  if (srcFormat != SDL_PIXELFORMAT_ABGR8888 && srcFormat != SDL_PIXELFORMAT_ARGB8888) return false;
  if (dstFormat != SDL_PIXELFORMAT_ABGR8888 && dstFormat != SDL_PIXELFORMAT_ARGB8888 && dstFormat != SDL_PIXELFORMAT_RGB888)
    return false;
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) return false;
  rule.blend = blend == SDL_BLENDMODE_BLEND;
  rule.swap = RedShift(srcFormat) != RedShift(dstFormat);
  rule.targetAlpha = dstFormat != SDL_PIXELFORMAT_RGB888;
  // Modulation is stored in the target's byte order because pixels are swapped before they are
  // multiplied. An ABGR8888 source on an ARGB8888 target sets swap and puts mod.b first.
  const bool redFirst = RedShift(dstFormat) == 0;
  rule.mod[0] = redFirst ? mod.r : mod.b;
  rule.mod[1] = mod.g;
  rule.mod[2] = redFirst ? mod.b : mod.r;
  rule.mod[3] = mod.a;
  return true;
}

// Runs one chosen instruction set, returning false with dst untouched when this build lacks it;
// without SSE2 that case is not compiled and falls to the default.
bool BlitRowWith(BlitInstructions instructions, const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule) {
  switch (instructions) {
    case BlitInstructions::Plain:
      for (int i = 0; i < n; ++i) dst[i] = PlainPixel(src[i], dst[i], rule);
      return true;
#if defined(__SSE2__)
    case BlitInstructions::Sse2:
      sse2::BlitRowVector(src, dst, n, rule);
      return true;
#endif
    default:
      return false;
  }
}

// The choice is fixed when compiling, not by asking the processor at run time.
void BlitRow(const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule) {
#if defined(__SSE2__)
  sse2::BlitRowVector(src, dst, n, rule);
#else
  BlitRowWith(BlitInstructions::Plain, src, dst, n, rule);
#endif
}

}  // namespace engine
