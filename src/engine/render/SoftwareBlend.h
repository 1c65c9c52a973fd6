// SoftwareBlend: the pixel arithmetic of SDL's 32-bit surface blits, row by row, so that the
// software renderer's copies can be drawn straight into its target by our own loops.
//
// SDL picks a different blitter for each pair of formats and each set of copy flags, and each
// rounds in its own way; a `BlitRule` names one of them (blended or not, red and blue in the
// same or the other order, the target keeping alpha or not, the colour and alpha modulation)
// and `BlitRow` reproduces its result byte for byte, the unused fourth byte of a target
// without alpha included:
//   - blended, unmodulated, same order: ((s * a) >> 8) + ((d * (255 - a)) >> 8) per colour,
//     ((a * 255) >> 8) + ((dA * (255 - a)) >> 8) in the fourth byte;
//   - blended, unmodulated, red and blue swapped: (s * a + d * (256 - a)) >> 8 per colour,
//     a + ((dA * (255 - a)) >> 8) in the fourth byte;
//     both leave the target alone where a is 0 and copy the source where a is 255;
//   - blended and modulated: s * m / 255 per channel, the colour times that alpha / 255, then
//     s + (255 - a) * d / 255 (alpha likewise, 0 in a target without alpha), every pixel;
//   - unblended: a copy (modulated: s * m / 255 per channel), whose fourth byte in a target
//     without alpha is 0, or kept when red and blue change places without modulation.
// SSE2 runs four pixels at a time (always there on x86-64; a row's last few go through the
// same sums by way of a full vector's room); elsewhere a plain loop does the same sums. (An
// AVX2 loop of eight was tried: on the machines measured it was slower, the work being bound
// by memory and the wider packing.)
#pragma once

#include <SDL.h>

#include <cstdint>

namespace engine {

struct BlitRule {
  bool blend = true;         // SDL_BLENDMODE_BLEND; false: SDL_BLENDMODE_NONE
  bool swap = false;         // red and blue change places between source and target
  bool targetAlpha = true;   // the target's fourth byte is alpha (else unused)
  uint8_t mod[4] = {255, 255, 255, 255};  // colour modulation in the target's byte order, then alpha

  bool modulated() const { return mod[0] != 255 || mod[1] != 255 || mod[2] != 255 || mod[3] != 255; }
};

/// The rule SDL's blit from a `srcFormat` surface to a `dstFormat` one follows, with `blend`
/// (SDL_BLENDMODE_BLEND or SDL_BLENDMODE_NONE) and the colour and alpha modulation; false
/// when SDL's blit is not one of those reproduced here (other formats or blend modes).
bool RuleFor(uint32_t srcFormat, uint32_t dstFormat, SDL_BlendMode blend, SDL_Color mod, BlitRule& rule);

/// Blits `n` source pixels onto `n` target pixels by `rule`.
void BlitRow(const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule);

/// The ways BlitRow can run (it takes the fastest the build has).
enum class BlitInstructions { Plain, Sse2 };

/// BlitRow with the given instructions; false (nothing done) where the processor or the
/// build lacks them.
bool BlitRowWith(BlitInstructions instructions, const uint32_t* src, uint32_t* dst, int n, const BlitRule& rule);

}  // namespace engine
