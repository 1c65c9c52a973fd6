/*
 * Holds the parts of the synthesiser kept out of line: buffer mixing, the biquad designs and the
 * denormal switch. Each design computes its coefficients, divides them by a0 and passes them to
 * Coeffs, which returns a filter with empty history.
 */
#include "synth/Dsp.h"

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace songs {

void Stereo::Mix(const Stereo& other, double gain) {
  // Frames beyond the shorter buffer are ignored; the target never grows.
  size_t n = std::min(Frames(), other.Frames());
  for (size_t i = 0; i < n; ++i) {
    l[i] += static_cast<float>(other.l[i] * gain);
    r[i] += static_cast<float>(other.r[i] * gain);
  }
}

Biquad Biquad::Coeffs(double b0, double b1, double b2, double a1, double a2) {
  Biquad q;
  q.b0_ = b0; q.b1_ = b1; q.b2_ = b2; q.a1_ = a1; q.a2_ = a2;
  return q;
}

Biquad Biquad::BandPass(double hz, double q) {
  // The limit is 21600 Hz, just below half the sample rate, where these formulas break down.
  double w = 2 * kPi * std::min(hz, kSampleRate * 0.45) / kSampleRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
  return Coeffs(alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0);
}

Biquad Biquad::LowPass(double hz, double q) {
  double w = 2 * kPi * std::min(hz, kSampleRate * 0.45) / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return Coeffs((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0);
}

Biquad Biquad::HighPass(double hz, double q) {
  double w = 2 * kPi * std::min(hz, kSampleRate * 0.45) / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  return Coeffs((1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0);
}

Biquad Biquad::Peak(double hz, double q, double db) {
  // Dividing by 40 gives the square root of the gain, because the centre gain is A squared: 12 dB
  // gives A near 2 and a gain near 4.
  double A = std::pow(10.0, db / 40), w = 2 * kPi * hz / kSampleRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  double a0 = 1 + alpha / A;
  return Coeffs((1 + alpha * A) / a0, -2 * c / a0, (1 - alpha * A) / a0, -2 * c / a0, (1 - alpha / A) / a0);
}

void FlushDenormals() {
#if defined(__SSE__)
  // Sets the flush-to-zero and denormals-are-zero bits. The register belongs to the thread, so
  // each rendering thread must call this.
  _mm_setcsr(_mm_getcsr() | 0x8040);
#endif
}

}  // namespace songs
