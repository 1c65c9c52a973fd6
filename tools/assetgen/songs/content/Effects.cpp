/*
 * Synthesises short game sounds from formulas. Each named effect is a function in a table; calling
 * it renders the sound, which is then brought to a fixed peak and faded out. Piano keys are built
 * separately from partials but end in the same levelling step. Apart from the crowd and the piano,
 * the generators are time functions sampled once per frame. Both channels of a finished sound
 * carry the same signal.
 */
#include "content/Effects.h"

#include <functional>
#include <map>

#include "render/Master.h"
#include "synth/Voice.h"

namespace songs {

namespace {

using Fn = std::function<double(double t)>;

// Calls fn once per frame in rising time order. The functions holding noise, oscillators or
// filters depend on that, since each call advances their state.
Stereo Make(double seconds, const Fn& fn) {
  Stereo s(ToFrame(seconds));
  for (size_t i = 0; i < s.Frames(); ++i) {
    double v = fn(static_cast<double>(i) / kSampleRate);
    s.l[i] = s.r[i] = static_cast<float>(v);
  }
  return s;
}

// A silent buffer skips the scaling, which would divide by zero. The last 4 ms then ramp to
// exactly zero, and since the ramp copies left to right, the input must already be the same on
// both channels.
void Normalise(Stereo& s, double peak) {
  double p = Peak(s);
  if (p > 0) Scale(s, peak / p);
  const size_t fade = std::min<size_t>(s.Frames(), ToFrame(0.004));
  for (size_t i = 0; i < fade; ++i) {  // no click at the end
    double g = static_cast<double>(i) / fade;
    s.l[s.Frames() - 1 - i] = static_cast<float>(s.l[s.Frames() - 1 - i] * g);
    s.r[s.Frames() - 1 - i] = s.l[s.Frames() - 1 - i];
  }
}

// A bell-like FM tone starting at `at` seconds.
double Bell(double t, double at, double hz, double decay) {
  if (t < at) return 0;
  double u = t - at;
  double env = std::min(1.0, u / 0.002) * std::exp(-u / decay);
  // The modulator runs at 3.5 times the pitch, which gives the inharmonic ring, and its depth
  // falls from 1.8 with an 80 ms time constant, so the strike is bright and the tail nearly a pure
  // sine.
  return env * std::sin(2 * kPi * hz * u + 1.8 * std::exp(-u / 0.08) * std::sin(2 * kPi * hz * 3.5 * u));
}

// A soft band-limited square blip (odd harmonics up to 8 kHz).
double Blip(double t, double at, double hz, double len) {
  if (t < at || t > at + len) return 0;
  double u = t - at, v = 0;
  // At 1200 Hz this adds the harmonics 1, 3 and 5; the seventh would be 8400 Hz and ends the loop.
  for (int k = 1; k * hz < 8000; k += 2) v += std::sin(2 * kPi * k * hz * u) / k;
  return v * std::min(1.0, u / 0.002) * std::exp(-u / (len * 0.4));
}

Stereo Miss(double hz, double noiseAmt, uint32_t seed) {
  Noise n(seed);
  Osc a(Wave::Saw), b(Wave::Saw, 0.5);
  Svf f;
  f.Set(700, 1.2);
  return Make(0.32, [&](double t) {
    double pitch = hz * (1.0 - 0.45 * std::min(1.0, t / 0.25));
    double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.11);
    return env * (f.Low(a.Next(pitch) + b.Next(pitch * 1.013)) + noiseAmt * n.Next() * std::exp(-t / 0.02));
  });
}

// A toy gun's shot: a noise burst through a closing band filter and a quick downward chirp.
Stereo Shot(double hz) {
  Noise n(static_cast<uint32_t>(hz));
  Svf f;
  return Make(0.16, [&](double t) {
    f.Set(hz * 4 * std::exp(-t / 0.04) + 200, 1.4);
    // The phase t - 6 * t * t has the slope 1 - 12 * t, so the pitch starts at hz and reaches zero
    // after about 83 ms, when the decay has brought the chirp down to some 6 percent.
    const double chirp = std::sin(2 * kPi * hz * (t - 6 * t * t)) * std::exp(-t / 0.03);
    return std::min(1.0, t / 0.001) * (f.Band(n.Next()) * std::exp(-t / 0.05) + 0.6 * chirp);
  });
}

// A crowd: many people shouting short rising or falling "woo"s and "yeah"s at their own
// pitch and time, over a murmur of breath, with scattered claps.
Stereo Cheer() {
  Stereo s(ToFrame(2.6));
  Noise n(4242);
  // Maps noise from -1..1 to 0..1. The random choices here draw from one seeded generator, so
  // adding or moving a draw changes everything after it.
  auto uniform = [&] { return 0.5 + 0.5 * n.Next(); };
  for (int v = 0; v < 40; ++v) {
    SingerVoice voice;
    voice.formant = 0.95 + 0.35 * uniform();
    voice.breath = 0.6;
    voice.rasp = 0.35;
    voice.vibrato = 0.4;
    voice.brightness = 0.7;
    voice.pan = n.Next() * 0.9;
    std::vector<VoiceNote> notes;
    double t = 0.05 + 0.4 * uniform();
    // A shout starts before 1.9 s and lasts at most 0.07 + 0.6 s, so it ends by 2.57 s, inside the
    // 2.6 s buffer.
    for (int shout = 0; shout < 3 && t < 1.9; ++shout) {
      int p = 55 + static_cast<int>(14 * uniform());
      int leap = 4 + static_cast<int>(6 * uniform());
      bool rising = uniform() < 0.6;
      double len = 0.25 + 0.35 * uniform();
      int vowel = uniform() < 0.5 ? 4 : 1;  // "woo" or "yeah"
      notes.push_back({t, 0.07, rising ? p : p + leap, 0.6, vowel, true});
      notes.push_back({t + 0.07, len, rising ? p + leap : p, 0.6, vowel == 4 ? 4 : 0, false});
      t += 0.07 + len + 0.15 + 0.5 * uniform();
    }
    RenderVoice(s, notes, voice, 1000 + v);
  }
  Biquad murmur = Biquad::BandPass(900, 0.6), bp = Biquad::BandPass(1500, 1.0);
  OnePole wobble(4);
  for (size_t i = 0; i < s.Frames(); ++i) {
    double m = 0.08 * murmur.Process(n.Next()) * (0.6 + 0.4 * wobble.Low(n.Next() * 3));
    s.l[i] += static_cast<float>(m);
    s.r[i] += static_cast<float>(m);
  }
  for (int c = 0; c < 70; ++c) {
    size_t at = ToFrame(0.1 + 2.2 * uniform());
    for (size_t i = 0; i < ToFrame(0.03) && at + i < s.Frames(); ++i) {
      double v = 0.3 * bp.Process(n.Next()) * std::exp(-static_cast<double>(i) / (0.006 * kSampleRate));
      s.l[at + i] += static_cast<float>(v);
      s.r[at + i] += static_cast<float>(v);
    }
  }
  for (size_t i = 0; i < s.Frames(); ++i) {  // swell in, fade out, fold to mono
    double t = static_cast<double>(i) / kSampleRate;
    double env = std::min(1.0, t / 0.15) * (t > 1.9 ? std::max(0.0, 1 - (t - 1.9) / 0.7) : 1.0);
    float m = static_cast<float>(0.5 * (s.l[i] + s.r[i]) * env);
    s.l[i] = s.r[i] = m;
  }
  return s;
}

Stereo Whoosh() {
  Noise n(99);
  Svf f;
  return Make(0.6, [&](double t) {
    // The band climbs from 800 to 7800 Hz while the half-sine envelope starts and ends at zero.
    f.Set(800 + 7000 * t / 0.6, 2.0);
    double env = std::sin(kPi * t / 0.6);
    return env * f.Band(n.Next());
  });
}

const std::map<std::string, std::function<Stereo()>>& Table() {
  // Built once, on the first call. It stores functions, so nothing is rendered until one is
  // called, and the map keeps names sorted, which is also the order EffectNames returns.
  static const std::map<std::string, std::function<Stereo()>> t = [] {
    std::map<std::string, std::function<Stereo()>> table{
      {"confirmMenu", [] { return Make(0.6, [](double t) { return Bell(t, 0, 1318.5, 0.18) + Bell(t, 0.07, 1760, 0.3); }); }},
      {"clickText", [] { return Make(0.05, [](double t) { return std::sin(2 * kPi * 1900 * t) * std::exp(-t / 0.008); }); }},
      {"se_bt", [] { return Make(0.07, [](double t) { return Blip(t, 0, 1200, 0.05); }); }},
      {"se_bt_ok", [] { return Make(0.14, [](double t) { return Blip(t, 0, 880, 0.05) + Blip(t, 0.055, 1320, 0.07); }); }},
      {"se_bt_cancel", [] { return Make(0.14, [](double t) { return Blip(t, 0, 660, 0.05) + Blip(t, 0.055, 440, 0.07); }); }},
      {"gameOverEnd", [] { return Make(1.6, [](double t) {
         // The 55 Hz thump needs the t < 0.54 guard: before that moment its exponent would be
         // positive and the sound would start loud instead of silent.
         return Bell(t, 0, 440, 0.5) + Bell(t, 0.18, 349.2, 0.5) + Bell(t, 0.36, 293.7, 0.6) + 1.2 * Bell(t, 0.54, 220, 0.9) +
                (t < 0.54 ? 0.0 : 1.5 * std::sin(2 * kPi * 55 * (t - 0.54)) * std::exp(-(t - 0.54) / 0.2));
       }); }},
      {"missnote1", [] { return Miss(220, 0.3, 1); }},
      {"missnote2", [] { return Miss(196, 0.4, 2); }},
      {"missnote3", [] { return Miss(247, 0.25, 3); }},
      {"cheeringppl", [] { return Cheer(); }},
      {"intro1", [] { return Make(0.25, [](double t) { return Blip(t, 0, 880, 0.2) + 0.5 * Bell(t, 0, 880, 0.08); }); }},
      {"intro2", [] { return Make(0.25, [](double t) { return Blip(t, 0, 880, 0.2) + 0.5 * Bell(t, 0, 880, 0.08); }); }},
      {"intro3", [] { return Make(0.25, [](double t) { return Blip(t, 0, 880, 0.2) + 0.5 * Bell(t, 0, 880, 0.08); }); }},
      {"intro4", [] { return Make(0.5, [](double t) { return Blip(t, 0, 1318.5, 0.4) + Bell(t, 0, 1760, 0.2) + Bell(t, 0, 2217.5, 0.2); }); }},
      {"intro5", [] { return Whoosh(); }},
      {"pixelText", [] { return Make(0.045, [](double t) { return Blip(t, 0, 660, 0.04); }); }},
      {"blip", [] { return Make(0.06, [](double t) { return std::sin(2 * kPi * 1500 * t) * std::exp(-t / 0.012); }); }},
      {"blop", [] { return Make(0.06, [](double t) { return std::sin(2 * kPi * 1000 * t) * std::exp(-t / 0.012); }); }},
    };
    // The shooting mode's guns: a pop of noise through a falling filter over a short pitch
    // drop, each gun its own weight.
    const std::pair<const char*, double> shots[] = {{"shot-gun-1", 900}, {"shot-gun-2", 1400}, {"shot-gun-3", 600}};
    for (const auto& [name, hz] : shots) {
      // A plain copy, because C++17 does not let a lambda capture a structured binding; it is held
      // by value since the function outlives the loop.
      const double pitch = hz;
      table[name] = [pitch] { return Shot(pitch); };
    }
    // A dialogue voice a character ("voice-<id>"): the pixelText blip at the character's own
    // pitch and length, so two speakers never sound alike.
    const std::pair<const char*, double> voices[] = {{"rico", 520},  {"pippa", 880}, {"pim", 740},
                                                     {"vela", 600},  {"bitsy", 990}, {"duke", 330},
                                                     {"grit", 400},  {"mossy", 460}, {"kestrel", 820}};
    for (const auto& [id, hz] : voices) {
      // Lower voices last longer: 330 Hz gives about 71 ms and 990 Hz about 47 ms. The blip stops
      // 5 ms before the buffer does.
      const double length = 0.035 + 12.0 / hz;
      const double pitch = hz;
      table[std::string("voice-") + id] = [length, pitch] {
        return Make(length, [length, pitch](double t) { return Blip(t, 0, pitch, length - 0.005); });
      };
    }
    return table;
  }();
  return t;
}

}  // namespace

const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& [name, fn] : Table()) v.push_back(name);
    return v;
  }();
  return names;
}

Stereo RenderEffect(const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return Stereo();
  Stereo s = it->second();
  Normalise(s, name == "cheeringppl" || name == "intro5" ? 0.6 : 0.7);
  return s;
}

Stereo RenderPianoKey(int key) {
  const double f = MidiHz(key);
  const double seconds = 2.5;
  const double b = 0.00012 * std::pow(2.0, (key - 60) / 18.0);  // string stiffness
  // Halves every 24 semitones: 4 s at key 60, 2 s at key 84.
  const double t0 = 4.0 * std::pow(2.0, -(key - 60) / 24.0);     // decay of the fundamental
  Stereo s(ToFrame(seconds));
  for (int n = 1; n <= 24; ++n) {
    // Stiffness pushes the upper partials sharp: at key 60 the tenth lies near 2632 Hz instead of
    // 2616. The frequencies rise with n, so the first one above 15 kHz can end the loop.
    double fn = n * f * std::sqrt(1 + b * n * n);
    if (fn > 15000) break;
    double amp = std::pow(n, -1.1) * (n == 1 ? 1.0 : 0.8);
    double decay = t0 / (1 + 0.35 * (n - 1));
    for (double detune : {-0.4, 0.4}) {  // two strings, a little apart: the beating of a piano
      // The two strings are 0.8 cents apart, which at 440 Hz beats about once in five seconds.
      double w = 2 * kPi * fn * std::pow(2.0, detune / 1200.0) / kSampleRate;
      double c = std::cos(w), sn = std::sin(w), x = 1, y = 0;
      double g = std::exp(-1.0 / (decay * kSampleRate)), e = amp * 0.5;
      for (size_t i = 0; i < s.Frames(); ++i) {
        // Rotating the point (x, y) by w each frame yields the sine in y without calling sin per
        // sample. nx is needed because y must use the old x.
        double nx = x * c - y * sn;
        y = x * sn + y * c;
        x = nx;
        s.l[i] += static_cast<float>(y * e);
        e *= g;
      }
    }
  }
  Noise noise(static_cast<uint32_t>(key));
  OnePole lp(2500);
  for (size_t i = 0; i < s.Frames(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double attack = std::min(1.0, t / 0.002);
    double tail = t > seconds - 0.4 ? (seconds - t) / 0.4 : 1.0;
    double hammer = 0.15 * lp.Low(noise.Next()) * std::exp(-t / 0.006);
    // Up to here the partials are in the left channel only; the right is filled from the finished
    // left sample. The hammer noise bypasses the 2 ms attack, so it is heard from the very start
    // of the strike.
    s.l[i] = static_cast<float>((s.l[i] * attack + hammer) * tail);
    s.r[i] = s.l[i];
  }
  Normalise(s, 0.7);
  return s;
}

}  // namespace songs
