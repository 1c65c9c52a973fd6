#pragma once
// Building blocks of the synthesiser: band-limited oscillators (polyBLEP), envelopes,
// filters and a stereo buffer. Everything runs at kSampleRate and is plain value code; any
// thread may use its own instances.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace songs {

// The game mixes at 48 kHz: songs made at its rate load without any rate conversion.
inline constexpr int kSampleRate = 48000;
inline constexpr double kPi = 3.14159265358979323846;

inline double MidiHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
inline double DbGain(double db) { return std::pow(10.0, db / 20.0); }

// Two channels of float samples of one length.
struct Stereo {
  std::vector<float> l, r;
  explicit Stereo(size_t frames = 0) : l(frames, 0.f), r(frames, 0.f) {}
  size_t Frames() const { return l.size(); }
  void Add(size_t i, double a, double b) {
    if (i < l.size()) { l[i] += static_cast<float>(a); r[i] += static_cast<float>(b); }
  }
  void Mix(const Stereo& other, double gain);
};

// Equal-power pan: -1 left, 0 centre, 1 right.
inline void PanGains(double pan, double& gl, double& gr) {
  double a = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  gl = std::cos(a) * 1.41421356;
  gr = std::sin(a) * 1.41421356;
}

// Correction of the naive waveform around a discontinuity; t is the phase in [0, 1),
// dt the phase increment.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

enum class Wave { Sine, Saw, Square, Pulse25, Pulse12, Triangle };

// A band-limited oscillator. Call Next with the frequency of this sample.
class Osc {
 public:
  explicit Osc(Wave w = Wave::Saw, double phase = 0) : wave_(w), phase_(phase) {}
  double Next(double hz) {
    double dt = hz / kSampleRate;
    double t = phase_;
    double v = 0;
    switch (wave_) {
      case Wave::Sine: v = std::sin(2 * kPi * t); break;
      case Wave::Saw: v = 2 * t - 1 - PolyBlep(t, dt); break;
      case Wave::Square: v = Pulse(t, dt, 0.5); break;
      case Wave::Pulse25: v = Pulse(t, dt, 0.25); break;
      case Wave::Pulse12: v = Pulse(t, dt, 0.125); break;
      case Wave::Triangle: v = t < 0.5 ? 4 * t - 1 : 3 - 4 * t; break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return v;
  }

 private:
  static double Pulse(double t, double dt, double pw) {
    double v = t < pw ? 1.0 : -1.0;
    v += PolyBlep(t, dt);
    double t2 = t + 1.0 - pw;
    v -= PolyBlep(t2 - std::floor(t2), dt);
    return v - (2 * pw - 1);  // remove the DC of an uneven pulse
  }
  Wave wave_;
  double phase_;
};

// Attack-decay-sustain-release envelope, driven per sample. Times in seconds.
class Adsr {
 public:
  Adsr(double a, double d, double s, double r) : s_(s) {
    aInc_ = 1.0 / std::max(1.0, a * kSampleRate);
    dCoef_ = std::exp(-1.0 / std::max(1.0, d * kSampleRate / 4.0));
    rCoef_ = std::exp(-1.0 / std::max(1.0, r * kSampleRate / 4.0));
  }
  void Release() { stage_ = 3; }
  bool Done() const { return stage_ == 3 && v_ < 1e-4; }
  double Next() {
    switch (stage_) {
      case 0:
        v_ += aInc_;
        if (v_ >= 1.0) { v_ = 1.0; stage_ = 1; }
        break;
      case 1:
        v_ = s_ + (v_ - s_) * dCoef_;
        break;
      default:
        v_ *= rCoef_;
        break;
    }
    return v_;
  }

 private:
  double s_, aInc_, dCoef_, rCoef_;
  double v_ = 0;
  int stage_ = 0;
};

// Trapezoidal state-variable filter (low, band and high pass at once).
class Svf {
 public:
  void Set(double hz, double q) {
    hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
    g_ = std::tan(kPi * hz / kSampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
  }
  void Process(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    lp = v2;
    bp = v1;
    hp = x - k_ * v1 - v2;
  }
  double Low(double x) { Process(x); return lp; }
  double Band(double x) { Process(x); return bp; }
  double High(double x) { Process(x); return hp; }
  double lp = 0, bp = 0, hp = 0;

 private:
  double g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Direct-form biquad with the usual cookbook designs.
class Biquad {
 public:
  static Biquad BandPass(double hz, double q);  // constant 0 dB peak gain
  static Biquad LowPass(double hz, double q);
  static Biquad HighPass(double hz, double q);
  static Biquad Peak(double hz, double q, double db);
  static Biquad Coeffs(double b0, double b1, double b2, double a1, double a2);
  double Process(double x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void CopyCoeffs(const Biquad& o) { b0_ = o.b0_; b1_ = o.b1_; b2_ = o.b2_; a1_ = o.a1_; a2_ = o.a2_; }

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

class OnePole {
 public:
  explicit OnePole(double hz = 1000) { Set(hz); }
  void Set(double hz) { c_ = 1.0 - std::exp(-2 * kPi * hz / kSampleRate); }
  double Low(double x) { return y_ += c_ * (x - y_); }
  double High(double x) { return x - Low(x); }

 private:
  double c_ = 0.1, y_ = 0;
};

// Deterministic white noise in [-1, 1).
class Noise {
 public:
  explicit Noise(uint32_t seed = 22222) : s_(seed ? seed : 1) {}
  double Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<double>(s_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t s_;
};

inline size_t ToFrame(double seconds) { return seconds <= 0 ? 0 : static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// Soft saturation that keeps small signals linear.
inline double Saturate(double x) { return std::tanh(x); }

// Flushes denormal floats to zero on this thread (their arithmetic is very slow).
void FlushDenormals();

}  // namespace songs
