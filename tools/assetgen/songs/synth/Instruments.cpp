/*
 * Each instrument sets up its oscillators and filters as locals and hands Play a lambda that
 * produces one sample. Play owns the frame loop: it runs the envelope, applies velocity and pan,
 * and adds the result to the output. The lambdas capture their state by reference and are called
 * once per frame in order, which is what advances phases and filters. Nothing outlives the call,
 * so notes do not affect each other.
 */
#include "synth/Instruments.h"

namespace songs {

namespace {

// Runs `voice(t, env)` for every frame of the note and its release, panning the mono result.
template <typename Voice>
void Play(Stereo& out, const NoteSpec& n, Adsr env, double release, Voice&& voice) {
  double gl, gr;
  PanGains(n.pan, gl, gr);
  size_t start = ToFrame(n.start);
  size_t held = ToFrame(n.dur);
  // Upper limit for the tail. The Adsr release has a time constant of release / 4, so four times
  // `release` is 16 time constants and Done normally ends the loop earlier. `release` must match
  // the last argument given to the Adsr, or the tail may be cut short.
  size_t total = held + ToFrame(release * 4) + 1;
  // The bound on start + i is needed because the samples below are written directly, without the
  // check in Stereo::Add.
  for (size_t i = 0; i < total && start + i < out.Frames(); ++i) {
    // Release comes before Next, so frame `held` is already the first one to fall. With a duration
    // of 0 the envelope never rises and the note is silent.
    if (i == held) env.Release();
    double e = env.Next();
    if (i > held && env.Done()) break;
    double t = static_cast<double>(i) / kSampleRate;
    // The envelope scales the finished sample, after the voice's own filters and saturation, so
    // the fade does not change how hard the voice is driven.
    double v = voice(t, e) * e * n.vel;
    out.l[start + i] += static_cast<float>(v * gl);
    out.r[start + i] += static_cast<float>(v * gr);
  }
}

// There are 1200 cents to the octave: 14 cents above 55 Hz is about 55.45 Hz.
double Detune(double hz, double cents) { return hz * std::pow(2.0, cents / 1200.0); }

}  // namespace

void RenderBass(Stereo& out, BassSynth synth, const NoteSpec& n) {
  const double hz = MidiHz(n.pitch);
  switch (synth) {
    case BassSynth::Saw: {
      Osc a(Wave::Saw), sub(Wave::Square);
      Svf f;
      int k = 0;
      Play(out, n, Adsr(0.003, 0.25, 0.7, 0.05), 0.05, [&](double t, double) {
        // Set calls tan, so the cutoff moves only every 16 frames, or 3000 times a second. The
        // post-increment makes frame 0 set the filter before its first use; an unset Svf has zero
        // coefficients. Velocity opens the filter: at 0.8 it starts at 1460 Hz and falls towards
        // 180 Hz.
        if (k++ % 16 == 0) f.Set(180 + 1600 * n.vel * std::exp(-t / 0.09), 1.3);
        return 0.6 * f.Low(a.Next(hz) + 0.5 * sub.Next(hz / 2));
      });
      break;
    }
    case BassSynth::Triangle: {
      Osc a(Wave::Triangle);
      Play(out, n, Adsr(0.002, 0.05, 0.9, 0.02), 0.02, [&](double, double) { return 0.8 * a.Next(hz); });
      break;
    }
    case BassSynth::Fm: {
      double pc = 0, pm = 0;
      Svf f;
      f.Set(1400, 0.8);
      Play(out, n, Adsr(0.002, 0.35, 0.55, 0.04), 0.04, [&](double t, double) {
        // The modulation index falls from 3.6 to 0.6, so the note starts bright and mellows.
        // Carrier and modulator run at the same frequency, which keeps the spectrum harmonic.
        double index = 0.6 + 3.0 * std::exp(-t / 0.05);
        pm += hz / kSampleRate;
        pc += hz / kSampleRate;
        double v = std::sin(2 * kPi * pc + index * std::sin(2 * kPi * pm));
        return 0.8 * f.Low(v);
      });
      break;
    }
    case BassSynth::Reese: {
      Osc a(Wave::Saw, 0.1), b(Wave::Saw, 0.6), s(Wave::Sine);
      Svf f;
      int k = 0;
      Play(out, n, Adsr(0.01, 0.6, 0.9, 0.08), 0.08, [&](double t, double) {
        // The slow sweep between 350 and 800 Hz uses song time, n.start + t, so it runs on across
        // notes instead of restarting with each one.
        if (k++ % 16 == 0) f.Set(350 + 450 * (0.5 + 0.5 * std::sin(2 * kPi * 0.35 * (n.start + t))), 1.6);
        // The two saws are 28 cents apart and beat slowly, about 0.9 times a second at 55 Hz. The
        // sine bypasses the filter and gives a steady low end.
        double v = f.Low(0.5 * (a.Next(Detune(hz, -14)) + b.Next(Detune(hz, 14))));
        return 0.7 * v + 0.6 * s.Next(hz);
      });
      break;
    }
    case BassSynth::Sine: {
      Osc a(Wave::Sine), h(Wave::Triangle);
      Play(out, n, Adsr(0.006, 0.5, 0.65, 0.1), 0.1, [&](double, double) { return 0.8 * a.Next(hz) + 0.15 * h.Next(hz * 2); });
      break;
    }
    case BassSynth::Grit: {
      Osc a(Wave::Saw), b(Wave::Saw, 0.3);
      Svf f;
      f.Set(1100, 0.9);
      Play(out, n, Adsr(0.003, 0.2, 0.8, 0.04), 0.04, [&](double, double) {
        // The low-pass comes after the saturation so that it also softens the harmonics the
        // distortion adds.
        return 0.55 * f.Low(Saturate(2.5 * (a.Next(hz) + 0.5 * b.Next(Detune(hz, 8)))));
      });
      break;
    }
  }
}

void RenderChordNote(Stereo& out, PadSynth synth, const NoteSpec& n, uint32_t seed) {
  const double hz = MidiHz(n.pitch);
  Noise noise(seed);
  switch (synth) {
    case PadSynth::Supersaw: {
      // Three detuned saws spread across the stereo field.
      static const double cents[3] = {-11, 0, 11}, pans[3] = {-0.7, 0, 0.7};
      for (int v = 0; v < 3; ++v) {
        // Maps the noise from [-1, 1) to a phase in [0, 1). This is the only use of the seed; the
        // other chord sounds start from fixed phases.
        Osc o(Wave::Saw, 0.5 + 0.5 * noise.Next());
        Svf f;
        f.Set(2600, 0.7);
        NoteSpec part = n;
        // The spread is relative to the note's own pan and is clamped: a note at 0.5 gets voices
        // at -0.2, 0.5 and 1.
        part.pan = std::clamp(n.pan + pans[v], -1.0, 1.0);
        part.vel = n.vel * 0.4;
        double dhz = Detune(hz, cents[v]);
        Play(out, part, Adsr(0.06, 0.6, 0.75, 0.35), 0.35, [&](double, double) { return f.Low(o.Next(dhz)); });
      }
      break;
    }
    case PadSynth::Pulse: {
      Osc o(Wave::Pulse25);
      Play(out, n, Adsr(0.001, 0.09, 0.45, 0.02), 0.02, [&](double, double) { return 0.35 * o.Next(hz); });
      break;
    }
    case PadSynth::EPiano: {
      double pc = 0, pm = 0, pt = 0;
      Play(out, n, Adsr(0.002, 1.4, 0.3, 0.3), 0.3, [&](double t, double) {
        double index = 0.4 + 1.4 * std::exp(-t / 0.25);
        pc += hz / kSampleRate;
        pm += hz / kSampleRate;
        // The tine is a sine at 14 times the note's pitch that fades with a 30 ms time constant,
        // so it colours only the attack.
        pt += hz * 14 / kSampleRate;
        double tine = 0.12 * std::exp(-t / 0.03) * std::sin(2 * kPi * pt);
        return 0.45 * std::sin(2 * kPi * pc + index * std::sin(2 * kPi * pm)) + tine;
      });
      break;
    }
    case PadSynth::Warm: {
      Osc a(Wave::Saw, 0.2), b(Wave::Saw, 0.7), c(Wave::Triangle);
      Svf f;
      f.Set(1300, 0.7);
      NoteSpec left = n, right = n;
      left.pan = std::max(-1.0, n.pan - 0.6);
      right.pan = std::min(1.0, n.pan + 0.6);
      Play(out, left, Adsr(0.35, 1.0, 0.8, 0.8), 0.8, [&](double, double) { return 0.25 * f.Low(a.Next(Detune(hz, -8)) + 0.5 * c.Next(hz)); });
      // The right side needs its own filter, since f still holds the end of the left side's
      // signal.
      Svf g;
      g.Set(1300, 0.7);
      Play(out, right, Adsr(0.35, 1.0, 0.8, 0.8), 0.8, [&](double, double) { return 0.25 * g.Low(b.Next(Detune(hz, 8)) + 0.5 * c.Next(hz)); });
      break;
    }
    case PadSynth::Guitar: {
      Osc a(Wave::Saw, 0.1), b(Wave::Saw, 0.4);
      Svf f, hp;
      f.Set(2400, 0.8);
      hp.Set(110, 0.7);
      Play(out, n, Adsr(0.002, 0.35, 0.7, 0.06), 0.06, [&](double, double) {
        // The saws are summed before the saturation, so they distort each other; saturating each
        // alone would lose that interaction.
        double v = Saturate(4.0 * (a.Next(hz) + b.Next(Detune(hz, 6))));
        return 0.3 * f.Low(hp.High(v));
      });
      break;
    }
  }
}

void RenderLead(Stereo& out, LeadSynth synth, const NoteSpec& n) {
  const double hz = MidiHz(n.pitch);
  switch (synth) {
    case LeadSynth::Pluck: {
      Osc a(Wave::Saw), b(Wave::Saw, 0.5);
      Svf f;
      int k = 0;
      Play(out, n, Adsr(0.001, 0.3, 0.35, 0.08), 0.08, [&](double t, double) {
        // The cutoff drops from 4600 Hz towards 400 Hz with a 70 ms time constant, which makes the
        // pluck. Unlike the saw bass, it does not depend on velocity.
        if (k++ % 16 == 0) f.Set(400 + 4200 * std::exp(-t / 0.07), 1.1);
        return 0.5 * f.Low(a.Next(hz) + 0.6 * b.Next(Detune(hz, 7)));
      });
      break;
    }
    case LeadSynth::Fm: {
      double pc = 0, pm = 0;
      Play(out, n, Adsr(0.001, 0.5, 0.3, 0.12), 0.12, [&](double t, double) {
        double index = 0.5 + 2.2 * std::exp(-t / 0.12);
        pc += hz / kSampleRate;
        // With the modulator at twice the carrier the sidebands fall on odd multiples of hz, which
        // gives a hollow tone.
        pm += 2 * hz / kSampleRate;
        return 0.55 * std::sin(2 * kPi * pc + index * std::sin(2 * kPi * pm));
      });
      break;
    }
    case LeadSynth::Square: {
      Osc a(Wave::Square);
      Play(out, n, Adsr(0.001, 0.12, 0.6, 0.03), 0.03, [&](double, double) { return 0.35 * a.Next(hz); });
      break;
    }
    case LeadSynth::Saw: {
      Osc a(Wave::Saw);
      Svf f;
      int k = 0;
      Play(out, n, Adsr(0.004, 0.25, 0.7, 0.06), 0.06, [&](double t, double) {
        if (k++ % 16 == 0) f.Set(700 + 2600 * std::exp(-t / 0.15), 1.0);
        return 0.5 * f.Low(a.Next(hz));
      });
      break;
    }
  }
}

}  // namespace songs
