/*
 * Plays an arrangement into five stems, sets each to a measured loudness, and mixes four of them
 * plus a shared reverb into the instrumental, while the voices keep a track and reverb of their
 * own. Steps turn into seconds through the tempo map alone. The order matters: ducking comes
 * before balancing so that levels are read from the ducked sound, and limiting comes after the
 * mixing so that nothing added later can pass the ceiling.
 */
#include "render/SongRenderer.h"

#include "render/Master.h"
#include "synth/Drums.h"
#include "synth/Instruments.h"
#include "synth/Reverb.h"
#include "synth/Voice.h"

namespace songs {

namespace {

struct Stems {
  Stereo drums, bass, chords, lead, voices;
  explicit Stems(size_t n) : drums(n), bass(n), chords(n), lead(n), voices(n) {}
};

// Subtracting two absolute times makes the length follow the tempo map wherever the note sits.
double Duration(const TempoMap& tempo, const PitchedNote& n) { return tempo.Seconds(n.step + n.len) - tempo.Seconds(n.step); }

// Brings a stem to a loudness; a silent stem is left alone. Returns the gain applied.
double Balance(Stereo& s, double lufs) {
  double now = IntegratedLoudness(s);
  // IntegratedLoudness reports -70 for silence; without this test a silent stem aimed at -17 would
  // get 53 dB of gain.
  if (now <= -69) return 1.0;
  double g = DbGain(lufs - now);
  Scale(s, g);
  return g;
}

void RenderDrums(Stems& st, const Style& style, const Arrangement& arr, const TempoMap& tempo, uint32_t seed) {
  uint32_t k = seed;
  for (const DrumHit& h : arr.drums) RenderDrum(st.drums, style.kit, h.drum, tempo.Seconds(h.step), h.vel, ++k);
}

void RenderPitched(Stems& st, const Style& style, const Arrangement& arr, const TempoMap& tempo, uint32_t seed) {
  uint32_t k = seed;
  for (const PitchedNote& n : arr.bass)
    RenderBass(st.bass, style.bassSynth, {tempo.Seconds(n.step), Duration(tempo, n), static_cast<double>(n.pitch), n.vel, 0});
  for (const PitchedNote& n : arr.chords) {
    // The pitch alone picks one of five places from -0.24 to 0.24: 60 lands at -0.24, 62 in the
    // centre.
    double pan = ((n.pitch % 5) - 2) * 0.12;
    RenderChordNote(st.chords, style.padSynth, {tempo.Seconds(n.step), Duration(tempo, n), static_cast<double>(n.pitch), n.vel, pan}, ++k);
  }
}

void RenderLeads(Stems& st, const Style& style, SongCast cast, const Score& score, const Arrangement& arr, const TempoMap& tempo) {
  for (const SungNote& s : arr.melody) {
    int bar = static_cast<int>(s.note.step) / 16;
    // This mutes the lead instrument for the section; RenderSingers does not look at the flag, so
    // the voice still sings.
    if (!score.sections[arr.bars[bar].section].lead) continue;
    const SingerVoice& v = s.singer == Singer::Hero ? cast.hero : cast.opponent;
    LeadSynth synth = style.chipLeads ? LeadSynth::Square : v.lead;
    // Chip leads give both singers the same square synth; the opponent plays an octave up, 60
    // becoming 72, which keeps the two apart.
    double pitch = s.note.pitch + (style.chipLeads && s.singer == Singer::Opponent ? 12 : 0);
    RenderLead(st.lead, synth, {tempo.Seconds(s.note.step), Duration(tempo, s.note), pitch, s.note.vel, v.pan * 1.5});
  }
}

void RenderSingers(Stems& st, SongCast cast, const Arrangement& arr, const TempoMap& tempo, uint32_t seed) {
  for (Singer who : {Singer::Hero, Singer::Opponent}) {
    std::vector<VoiceNote> notes;
    for (const SungNote& s : arr.melody) {
      if (s.singer != who) continue;
      notes.push_back({tempo.Seconds(s.note.step), Duration(tempo, s.note), s.note.pitch, s.note.vel, s.vowel, s.consonant});
    }
    RenderVoice(st.voices, notes, who == Singer::Hero ? cast.hero : cast.opponent, seed + (who == Singer::Hero ? 1 : 2));
  }
}

void AddVinyl(Stereo& s, uint32_t seed) {
  Noise n(seed);
  // The first two filters keep state for one channel each; the third is shared, so both sides get
  // the same hiss.
  OnePole lpl(7000), lpr(7000), hiss(3000);
  for (size_t i = 0; i < s.Frames(); ++i) {
    double crackle = n.Next() > 0.9993 ? n.Next() * 0.2 : 0.0;
    double h = 0.004 * hiss.Low(n.Next());
    s.l[i] = static_cast<float>(lpl.Low(s.l[i]) + crackle + h);
    s.r[i] = static_cast<float>(lpr.Low(s.r[i]) + crackle * 0.8 + h);
  }
}

// Ducks a stem after every kick (the pumping of dance music): the gain dips by `depth` at
// the kick and comes back over a fifth of a second.
void Pump(std::vector<Stereo*> stems, const Arrangement& arr, const TempoMap& tempo, double depth) {
  if (depth <= 0 || stems.empty()) return;
  // One curve, sized by the first stem, is applied to the others by index, so no stem may be
  // longer than the first.
  std::vector<float> gain(stems[0]->Frames(), 1.0f);
  const size_t len = ToFrame(0.25);
  for (const DrumHit& h : arr.drums) {
    if (h.drum != Drum::Kick) continue;
    size_t at = ToFrame(tempo.Seconds(h.step));
    for (size_t i = 0; i < len && at + i < gain.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate;
      // The dip ramps in over 4 ms, then decays: at depth 0.5 and full velocity the gain is 0.5 at
      // 4 ms and about 0.82 at 74 ms.
      double dip = depth * h.vel * (t < 0.004 ? t / 0.004 : std::exp(-(t - 0.004) / 0.07));
      // Where two kicks overlap, the deeper dip wins rather than the two adding up.
      gain[at + i] = std::min(gain[at + i], static_cast<float>(1.0 - dip));
    }
  }
  for (Stereo* s : stems)
    for (size_t i = 0; i < s->Frames(); ++i) {
      s->l[i] *= gain[i];
      s->r[i] *= gain[i];
    }
}

// A gentle cut of the top octave: the cymbals and saws stay present without glare.
void Soften(Stereo& s) {
  Biquad l = Biquad::Peak(11000, 0.6, -2.5), r = Biquad::Peak(11000, 0.6, -2.5);
  for (size_t i = 0; i < s.Frames(); ++i) {
    s.l[i] = static_cast<float>(l.Process(s.l[i]));
    s.r[i] = static_cast<float>(r.Process(s.r[i]));
  }
}

}  // namespace

RenderedSong RenderSong(const Score& score, const Style& style, SongCast cast, const Arrangement& arr, const TempoMap& tempo) {
  FlushDenormals();
  const size_t frames = ToFrame(tempo.TotalSeconds() + kTailSeconds);
  Stems st(frames);
  RenderDrums(st, style, arr, tempo, score.seed * 31u);
  RenderPitched(st, style, arr, tempo, score.seed * 17u);
  RenderLeads(st, style, cast, score, arr, tempo);
  if (score.hasVocal) RenderSingers(st, cast, arr, tempo, score.seed);

  Pump({&st.bass, &st.chords}, arr, tempo, style.pump);
  Balance(st.drums, -17.0);
  Balance(st.bass, -20.5);
  Balance(st.chords, style.lofi ? -20.0 : -21.5);
  Balance(st.lead, -23.0);
  Balance(st.voices, -16.5);

  RenderedSong out;
  out.inst = Stereo(frames);
  out.inst.Mix(st.drums, 1);
  out.inst.Mix(st.bass, 1);
  out.inst.Mix(st.chords, 1);
  out.inst.Mix(st.lead, 1);
  Stereo send(frames);
  // Chords and leads feed the reverb five times as strongly as the drums; the bass is left out and
  // stays dry.
  send.Mix(st.chords, style.reverb * 2.0);
  send.Mix(st.lead, style.reverb * 2.0);
  send.Mix(st.drums, style.reverb * 0.4);
  Stereo wet = Reverberate(send, {0.84, 0.35, 0.015});
  // The reverb sits 13 dB under the dry mix at a setting of 0.25, and about 7 dB under it at 0.5.
  Balance(wet, IntegratedLoudness(out.inst) - 13 + 20 * std::log10(style.reverb / 0.25));
  out.inst.Mix(wet, 1);
  if (style.lofi) AddVinyl(out.inst, score.seed);
  Soften(out.inst);

  if (score.hasVocal) {
    out.voices = std::move(st.voices);
    Stereo vwet = Reverberate(out.voices, {0.7, 0.45, 0.02});
    Balance(vwet, IntegratedLoudness(out.voices) - 15);
    out.voices.Mix(vwet, 1);
  }

  // Bring the sum to the target, limit each track, and correct once for what the limiter took.
  for (int pass = 0; pass < 2; ++pass) {
    double now = score.hasVocal ? IntegratedLoudnessOfSum(out.inst, out.voices) : IntegratedLoudness(out.inst);
    // Both tracks take the same gain, which keeps their balance: a sum at -20 gets +6 dB. The
    // second pass measures the limited tracks again.
    double g = DbGain(kTargetLoudness - now);
    Scale(out.inst, g);
    Limit(out.inst, kCeiling);
    if (score.hasVocal) {
      Scale(out.voices, g);
      Limit(out.voices, kCeiling);
    }
  }
  out.loudness = score.hasVocal ? IntegratedLoudnessOfSum(out.inst, out.voices) : IntegratedLoudness(out.inst);
  out.instLoudness = IntegratedLoudness(out.inst);
  out.instPeak = Peak(out.inst);
  if (score.hasVocal) {
    out.voicesLoudness = IntegratedLoudness(out.voices);
    out.voicesPeak = Peak(out.voices);
  }
  return out;
}

}  // namespace songs
