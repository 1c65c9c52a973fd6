/*
 * Measures gated, K-weighted loudness, reads peaks, and scales or limits a stereo buffer in place.
 * Both loudness functions pass a sample-fetching callback to one template, so the sum of two
 * signals is measured without mixing them into a buffer first. The limiter builds one gain curve
 * for both channels in a forward and a backward pass before it touches the samples.
 */
#include "render/Master.h"

#include <vector>

namespace songs {

namespace {

// The two filters of the K weighting, designed for our sample rate.
struct KWeighting {
  Biquad shelf, highPass;
  KWeighting() {
    const double fs = kSampleRate;
    {
      double f0 = 1681.974450955533, G = 3.999843853973347, Q = 0.7071752369554196;
      double K = std::tan(kPi * f0 / fs), Vh = std::pow(10.0, G / 20), Vb = std::pow(Vh, 0.4996667741545416);
      double a0 = 1 + K / Q + K * K;
      shelf = Biquad::Coeffs((Vh + Vb * K / Q + K * K) / a0, 2 * (K * K - Vh) / a0, (Vh - Vb * K / Q + K * K) / a0,
                             2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0);
    }
    {
      double f0 = 38.13547087602444, Q = 0.5003270373238773;
      double K = std::tan(kPi * f0 / fs), a0 = 1 + K / Q + K * K;
      highPass = Biquad::Coeffs(1, -2, 1, 2 * (K * K - 1) / a0, (1 - K / Q + K * K) / a0);
    }
  }
  double Process(double x) { return highPass.Process(shelf.Process(x)); }
};

template <typename Sample>
double Integrated(size_t frames, Sample&& sample) {
  // The filters carry state from sample to sample, so each channel needs its own pair.
  KWeighting kl, kr;
  const size_t step = ToFrame(0.1);  // 400 ms blocks, 75 % overlap
  std::vector<double> quarter;
  double acc = 0;
  for (size_t i = 0; i < frames; ++i) {
    double l, r;
    sample(i, l, r);
    double a = kl.Process(l), b = kr.Process(r);
    acc += a * a + b * b;
    if ((i + 1) % step == 0) {
      quarter.push_back(acc / step);
      acc = 0;
    }
  }
  std::vector<double> blocks;
  // Each block averages four neighbouring steps, so a signal under 0.4 s yields no block and reads
  // as -70.
  for (size_t i = 3; i < quarter.size(); ++i) blocks.push_back((quarter[i] + quarter[i - 1] + quarter[i - 2] + quarter[i - 3]) / 4);
  // The floor keeps log10 finite on digital silence, which comes out at about -120.7.
  auto lufs = [](double ms) { return -0.691 + 10 * std::log10(std::max(ms, 1e-12)); };
  double sum = 0;
  int n = 0;
  for (double b : blocks)
    if (lufs(b) > -70) { sum += b; ++n; }
  if (n == 0) return -70;
  // Second gate: blocks averaging -20 put it at -30, so quiet passages do not drag the result
  // down.
  double relative = lufs(sum / n) - 10;
  sum = 0;
  n = 0;
  for (double b : blocks)
    if (lufs(b) > -70 && lufs(b) > relative) { sum += b; ++n; }
  return n ? lufs(sum / n) : -70;
}

}  // namespace

double IntegratedLoudness(const Stereo& s) {
  return Integrated(s.Frames(), [&](size_t i, double& l, double& r) { l = s.l[i]; r = s.r[i]; });
}

double IntegratedLoudnessOfSum(const Stereo& a, const Stereo& b) {
  return Integrated(std::min(a.Frames(), b.Frames()), [&](size_t i, double& l, double& r) {
    l = a.l[i] + b.l[i];
    r = a.r[i] + b.r[i];
  });
}

double Peak(const Stereo& s) {
  double p = 0;
  for (size_t i = 0; i < s.Frames(); ++i) p = std::max({p, std::fabs(static_cast<double>(s.l[i])), std::fabs(static_cast<double>(s.r[i]))});
  return p;
}

void Scale(Stereo& s, double gain) {
  for (size_t i = 0; i < s.Frames(); ++i) {
    s.l[i] = static_cast<float>(s.l[i] * gain);
    s.r[i] = static_cast<float>(s.r[i] * gain);
  }
}

void Limit(Stereo& s, double ceiling, double lookahead, double release) {
  const size_t n = s.Frames();
  std::vector<float> g(n);
  const double rel = std::exp(-1.0 / (release * kSampleRate));
  double prev = 1.0;
  for (size_t i = 0; i < n; ++i) {  // required gain with a smooth recovery
    double p = std::max(std::fabs(s.l[i]), std::fabs(s.r[i]));
    double need = p > ceiling ? ceiling / p : 1.0;
    // The missing gain shrinks to about 37 % in one release time: from 0.5 it climbs back to
    // roughly 0.82.
    double recovered = 1.0 - (1.0 - prev) * rel;
    prev = std::min(need, recovered);
    g[i] = static_cast<float>(prev);
  }
  // A full drop from 1 to 0 would take the whole lookahead, so a dip to 0.5 starts half a
  // lookahead before its peak.
  const double slope = 1.0 / std::max(1.0, lookahead * kSampleRate);
  for (size_t i = n; i-- > 1;)  // fall towards each peak ahead of it
    g[i - 1] = static_cast<float>(std::min(static_cast<double>(g[i - 1]), g[i] + slope));
  for (size_t i = 0; i < n; ++i) {
    // Float rounding can leave gain times sample a hair over the ceiling; the clamp takes that
    // off.
    s.l[i] = static_cast<float>(std::clamp(s.l[i] * g[i], -static_cast<float>(ceiling), static_cast<float>(ceiling)));
    s.r[i] = static_cast<float>(std::clamp(s.r[i] * g[i], -static_cast<float>(ceiling), static_cast<float>(ceiling)));
  }
}

}  // namespace songs
