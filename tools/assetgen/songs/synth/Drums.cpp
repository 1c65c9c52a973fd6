/*
 * RenderDrum turns one hit into samples: it seeds the noise, works out the start frame and pan
 * gains, then picks a voice function and its parameters by kit and drum. The voice loops over its
 * frames and adds them to the buffer through Hit, so overlapping hits sum and frames past the end
 * of the buffer are dropped. Oscillator phases and filters are locals of each voice, so nothing
 * carries over from one hit to the next, and the same arguments give the same samples.
 */
#include "synth/Drums.h"

namespace songs {

namespace {

// Binds a voice to its place in the output, so voices count frames from 0. Put applies the pan
// gains to a mono sample; PutStereo does not, so its caller must multiply by gl and gr itself.
struct Hit {
  Stereo& out;
  size_t start;
  double gl, gr;
  void Put(size_t i, double v) { out.Add(start + i, v * gl, v * gr); }
  void PutStereo(size_t i, double a, double b) { out.Add(start + i, a, b); }
};

size_t Len(double s) { return ToFrame(s); }

// The pitch falls exponentially from f0 towards f1 with time constant `sweep`. With 160, 48 and
// 0.035 it starts at 160 Hz and has reached about 89 Hz after 35 ms.
void Kick(Hit& h, double vel, double f0, double f1, double sweep, double decay, double click, Noise& n) {
  double phase = 0;
  OnePole hp(2000);
  // After five time constants the envelope is at exp(-5), under 1%, so the cut is hardly heard. A
  // decay of 0.12 gives 0.6 s, or 28800 frames.
  size_t len = Len(decay * 5);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double hz = f1 + (f0 - f1) * std::exp(-t / sweep);
    // The phase is summed frame by frame because the frequency moves; sin(2 * pi * hz * t) with a
    // changing hz would give the wrong pitch.
    phase += hz / kSampleRate;
    double body = std::sin(2 * kPi * phase) * std::exp(-t / decay);
    double c = click * hp.High(n.Next()) * std::exp(-t / 0.004);
    // Velocity is applied after the saturation, so it changes the loudness but not the amount of
    // distortion. The click is added outside the tanh and stays clear of the body.
    h.Put(i, vel * (Saturate(1.4 * body) + c));
  }
}

void Snare(Hit& h, double vel, double tone, double noiseHz, double decay, double toneAmt, Noise& n) {
  double phase = 0, phase2 = 0;
  Biquad bp = Biquad::BandPass(noiseHz, 0.7);
  OnePole hp(600);
  // The length follows the noise decay, while the body has its own fixed 60 ms decay. Changing
  // `decay` therefore also moves the point where the body ends.
  size_t len = Len(decay * 5);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The main tone starts at 1.5 times its pitch and settles with a 10 ms time constant. The
    // second partial keeps a fixed, inharmonic ratio of 1.7.
    phase += tone * (1 + 0.5 * std::exp(-t / 0.01)) / kSampleRate;
    phase2 += tone * 1.7 / kSampleRate;
    double body = toneAmt * (std::sin(2 * kPi * phase) + 0.4 * std::sin(2 * kPi * phase2)) * std::exp(-t / 0.06);
    double nz = hp.High(bp.Process(n.Next())) * 2.2 * std::exp(-t / decay);
    h.Put(i, vel * (body + nz));
  }
}

void Clap(Hit& h, double vel, Noise& n) {
  Biquad bp = Biquad::BandPass(1300, 1.2);
  size_t len = Len(0.35);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = 0;
    // Three short bursts 9 ms apart imitate several hands. Taking the maximum instead of the sum
    // keeps each peak at 1 where the bursts overlap.
    for (double burst : {0.0, 0.009, 0.018}) if (t >= burst) env = std::max(env, std::exp(-(t - burst) / 0.004));
    if (t >= 0.026) env = std::max(env, 0.7 * std::exp(-(t - 0.026) / 0.09));
    // Keeps some noise between the bursts: at 8.5 ms the first burst has fallen to about 0.12 and
    // is raised to 0.15. The floor stops at 26 ms, so the tail can fade to silence.
    if (t < 0.026 && env < 0.15) env = 0.15;
    h.Put(i, vel * 2.5 * bp.Process(n.Next()) * env);
  }
}

// The classic metallic cymbal: six detuned square waves, high-passed.
double Metal(double* phases, double base) {
  static const double ratios[6] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  double v = 0;
  for (int k = 0; k < 6; ++k) {
    phases[k] += base * ratios[k] / kSampleRate;
    // Wrapping keeps each phase in [0, 1), which the half-cycle test below relies on. The array
    // belongs to the caller and carries the oscillators from frame to frame.
    phases[k] -= std::floor(phases[k]);
    v += phases[k] < 0.5 ? 1 : -1;
  }
  return v / 6;
}

// Both channels share the metallic tone but take noise from separate generators, so the tone is
// coherent and the hiss sounds wide. Each channel needs its own filter because a Biquad holds the
// history of one signal.
void Cymbal(Hit& h, double vel, double decay, double hpHz, double metalAmt, double base, Noise& n, Noise& n2) {
  double ph[6] = {0, 0.1, 0.2, 0.3, 0.4, 0.5};
  Biquad hpl = Biquad::HighPass(hpHz, 0.7), hpr = Biquad::HighPass(hpHz, 0.7);
  size_t len = Len(decay * 5);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The 1.5 ms ramp starts the hit from zero, which avoids a hard step at the first frame.
    double env = std::exp(-t / decay) * (t < 0.0015 ? t / 0.0015 : 1.0);
    double m = metalAmt * Metal(ph, base);
    double l = hpl.Process(m + n.Next()) * env;
    double r = hpr.Process(m + n2.Next()) * env;
    h.PutStereo(i, vel * l * h.gl, vel * r * h.gr);
  }
}

void Tom(Hit& h, double vel, double hz, Noise& n) {
  double phase = 0;
  size_t len = Len(0.9);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    // The pitch starts at 1.6 times hz and drops with a 30 ms time constant; the noise below adds
    // a stick sound that is gone much sooner than the tone.
    phase += hz * (1 + 0.6 * std::exp(-t / 0.03)) / kSampleRate;
    double v = std::sin(2 * kPi * phase) * std::exp(-t / 0.18) + 0.2 * n.Next() * std::exp(-t / 0.01);
    h.Put(i, vel * v);
  }
}

void Shaker(Hit& h, double vel, Noise& n) {
  Biquad bp = Biquad::BandPass(7000, 1.0);
  size_t len = Len(0.12);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double env = (t < 0.004 ? t / 0.004 : 1.0) * std::exp(-t / 0.025);
    h.Put(i, vel * 1.5 * bp.Process(n.Next()) * env);
  }
}

// Chip drums: pulse sweeps and sample-and-held noise.
void ChipNoise(Hit& h, double vel, double holdHz, double decay, Noise& n) {
  // Starting the accumulator at 1 makes the very first frame draw a value; from 0 the hit would
  // open with a few silent frames.
  double held = 0, acc = 1;
  size_t len = Len(decay * 5);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    acc += holdHz / kSampleRate;
    // Subtracting 1 keeps the fraction, so the average rate is exact: at 9000 Hz each frame adds
    // 0.1875 and a new value comes after 5 or 6 frames. One subtraction is enough only while
    // holdHz does not exceed the sample rate.
    if (acc >= 1) { acc -= 1; held = n.Next() > 0 ? 1 : -1; }
    h.Put(i, vel * 0.5 * held * std::exp(-t / decay));
  }
}

void ChipKick(Hit& h, double vel) {
  double phase = 0;
  size_t len = Len(0.25);
  for (size_t i = 0; i < len; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    phase += (45 + 160 * std::exp(-t / 0.025)) / kSampleRate;
    phase -= std::floor(phase);
    // Triangle from the phase: 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0 again.
    double tri = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    h.Put(i, vel * tri * std::exp(-t / 0.08));
  }
}

double PanOf(Drum d) {
  switch (d) {
    case Drum::HatClosed: case Drum::HatOpen: return 0.3;
    case Drum::Shaker: return -0.35;
    case Drum::Ride: return -0.3;
    case Drum::TomHigh: return -0.4;
    case Drum::TomMid: return 0.0;
    case Drum::TomLow: return 0.4;
    default: return 0.0;
  }
}

}  // namespace

void RenderDrum(Stereo& out, DrumKit kit, Drum drum, double start, double vel, uint32_t seed) {
  // The second generator gets a different seed derived from the first, and unsigned wraparound
  // keeps that repeatable. Only the cymbals draw from n2.
  Noise n(seed), n2(seed * 2654435761u + 7);
  // The unit gains are placeholders that PanGains overwrites on the next line, before any voice
  // runs. A negative start becomes frame 0.
  Hit h{out, ToFrame(start), 1, 1};
  PanGains(PanOf(drum), h.gl, h.gr);
  // Each case here returns. A drum without a case would carry on into the second switch and get
  // the recipe of the last kit branch.
  if (kit == DrumKit::Chip) {
    switch (drum) {
      case Drum::Kick: ChipKick(h, vel); return;
      case Drum::Snare: case Drum::Clap: ChipNoise(h, vel, 9000, 0.07, n); return;
      case Drum::HatClosed: case Drum::Shaker: ChipNoise(h, vel * 0.5, 30000, 0.015, n); return;
      case Drum::HatOpen: case Drum::Ride: ChipNoise(h, vel * 0.5, 30000, 0.09, n); return;
      case Drum::Crash: ChipNoise(h, vel * 0.6, 22000, 0.35, n); return;
      // The three toms share one sound in this kit and differ only by their pan.
      case Drum::TomHigh: case Drum::TomMid: case Drum::TomLow: ChipNoise(h, vel, 4000, 0.08, n); return;
    }
  }
  const bool acoustic = kit == DrumKit::Acoustic;
  switch (drum) {
    case Drum::Kick:
      // The final else serves every kit that is not Electronic, Acoustic or Chip, so a new kit
      // would use its values until given a branch of its own.
      if (kit == DrumKit::Electronic) Kick(h, vel, 160, 48, 0.035, 0.12, 0.25, n);
      else if (acoustic) Kick(h, vel, 130, 55, 0.02, 0.08, 0.45, n);
      else Kick(h, vel, 180, 52, 0.018, 0.07, 0.5, n);
      return;
    case Drum::Snare:
      if (kit == DrumKit::Electronic) Snare(h, vel * 0.8, 200, 3000, 0.045, 0.5, n);
      else if (acoustic) Snare(h, vel * 0.8, 185, 2600, 0.06, 0.7, n);
      else Snare(h, vel * 0.8, 220, 3800, 0.05, 0.6, n);
      return;
    case Drum::Clap: Clap(h, vel * 0.8, n); return;
    // Closed and open hat share the tone settings, so they sound like one instrument with
    // different decays. Hits are independent: a closed hat does not cut off an open one that is
    // still ringing.
    case Drum::HatClosed: Cymbal(h, vel * 0.35, 0.012, 7500, 0.6, 400, n, n2); return;
    case Drum::HatOpen: Cymbal(h, vel * 0.3, 0.09, 7000, 0.6, 400, n, n2); return;
    case Drum::Ride: Cymbal(h, vel * 0.25, 0.25, 5000, 1.0, 520, n, n2); return;
    case Drum::Crash: Cymbal(h, vel * 0.35, 0.45, 3500, 0.4, 350, n, n2); return;
    case Drum::TomHigh: Tom(h, vel * 0.8, 220, n); return;
    case Drum::TomMid: Tom(h, vel * 0.8, 165, n); return;
    case Drum::TomLow: Tom(h, vel * 0.8, 120, n); return;
    case Drum::Shaker: Shaker(h, vel * 0.5, n); return;
  }
}

}  // namespace songs
