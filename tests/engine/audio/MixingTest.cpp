// What the mixer outputs: pitch, volume, mute, decibel groups and parameters, the limiter,
// and one-shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AudioTestUtil.h"
#include "engine/audio/AudioCore.h"
#include "engine/audio/Decibel.h"

namespace {

using namespace audiotest;
using engine::AudioSource;
using engine::AudioSystem;

// Frames rendered until the source stops playing, one frame at a time near the end.
int64_t FramesUntilEnd(AudioSystem& audio, AudioSource& src, int64_t expected) {
  // All but the last frame go in one call, then single frames follow, so the result is exact. For
  // 24000 expected frames it renders 23999, must still be playing, and ends on the next one.
  audio.Render(static_cast<int>(expected - 1));
  if (!src.isPlaying()) return -1;  // ended too early
  int64_t n = expected - 1;
  // The cap at twice the expected length ends the loop when a source never stops.
  while (src.isPlaying() && n < expected * 2) {
    audio.Render(1);
    ++n;
  }
  return n;
}

// The playing time is the clip's 48000 frames divided by the pitch: 1.5 gives 32000.
TEST(Mixing, PitchScalesThePlayingTime) {
  struct Case {
    float pitch;
    int64_t frames;
  };
  for (const Case c : {Case{2.0f, 24000}, Case{0.5f, 96000}, Case{1.5f, 32000}, Case{0.75f, 64000}, Case{4.0f, 12000}}) {
    SCOPED_TRACE(c.pitch);
    AudioSystem audio(OfflineConfig());
    AudioSource src(audio);
    src.SetClip(MakeDc(48000));
    src.SetPitch(c.pitch);
    src.Play();
    EXPECT_EQ(FramesUntilEnd(audio, src, c.frames), c.frames);
    // A clip that ran out rests at its end; the position does not return to zero.
    EXPECT_EQ(src.timeSamples(), 48000);
  }
}

// Each mixer frame advances the clip by its rate over the mixer's, times the pitch. A 24000 Hz
// clip moves half a frame at pitch 1 and a whole one at pitch 2, so its 24000 frames last 48000 or
// 24000 mixer frames.
TEST(Mixing, ClipsAtAnotherRatePlayAtTheirOwnSpeed) {
  struct Case {
    int clipRate;
    float pitch;
    int64_t frames;  // mixer frames to play one second of the clip
  };
  for (const Case c : {Case{24000, 1.0f, 48000}, Case{96000, 1.0f, 48000}, Case{24000, 2.0f, 24000}}) {
    SCOPED_TRACE(c.clipRate);
    AudioSystem audio(OfflineConfig());
    AudioSource src(audio);
    src.SetClip(MakeClip(c.clipRate, [](int64_t) { return 0.5f; }, c.clipRate));
    src.SetPitch(c.pitch);
    src.Play();
    audio.Render(static_cast<int>(c.frames / 2));
    EXPECT_DOUBLE_EQ(src.time(), 0.5);  // half the clip in half the frames
    EXPECT_EQ(FramesUntilEnd(audio, src, c.frames / 2) + c.frames / 2, c.frames);
    src.SetTime(0.25);
    // Positions count the clip's own frames, not the mixer's: 0.25 s of a 24000 Hz clip is 6000.
    EXPECT_EQ(src.timeSamples(), c.clipRate / 4);
  }
}

// Measures the left channel of rendered output by its sign changes, with n crossings taken as (n -
// 1) / 2 cycles. Nothing is trimmed at the ends, as the sound comes straight from the mixer.
double ZeroCrossingHz(const std::vector<float>& stereo, int rate) {
  int crossings = 0;
  int first = -1, last = -1;
  for (std::size_t f = 1; f < stereo.size() / 2; ++f) {
    if ((stereo[2 * (f - 1)] < 0) != (stereo[2 * f] < 0)) {
      if (first < 0) first = static_cast<int>(f);
      last = static_cast<int>(f);
      ++crossings;
    }
  }
  return crossings < 2 ? 0 : (crossings - 1) / 2.0 / (static_cast<double>(last - first) / rate);
}

TEST(Mixing, PitchRaisesTheFrequency) {
  for (float pitch : {2.0f, 1.25f, 0.8f}) {
    SCOPED_TRACE(pitch);
    AudioSystem audio(OfflineConfig());
    AudioSource src(audio);
    // Four seconds long so that it cannot run out: at pitch 2 the one second rendered uses up two.
    src.SetClip(MakeSine(kRate * 4, 440.0));
    src.SetPitch(pitch);
    src.Play();
    const auto out = RenderOut(audio, kRate);
    EXPECT_NEAR(ZeroCrossingHz(out, kRate), 440.0 * pitch, 440.0 * pitch * 0.01);
  }
}

// Gain is 10^(dB / 20) within limits on both sides. At -80 dB and below it is exactly 0, and above
// 20 dB it stays at 10. The way back is limited alike: gains of 0 and 1e-6 both read -80, and 100
// reads 20.
TEST(Mixing, DecibelMapping) {
  struct Row {
    float db, gain;
  };
  for (const Row r : {Row{0, 1}, Row{-6.0206f, 0.5f}, Row{-20, 0.1f}, Row{-40, 0.01f}, Row{-60, 0.001f}, Row{-80, 0},
                      Row{-120, 0}, Row{6.0206f, 2}, Row{20, 10}, Row{40, 10}}) {
    SCOPED_TRACE(r.db);
    // The margin is relative to the gain; the small constant keeps it above zero for the rows that
    // expect silence.
    EXPECT_NEAR(engine::DbToLinear(r.db), r.gain, r.gain * 1e-4f + 1e-9f);
  }
  for (const Row r : {Row{0, 1}, Row{-6.0206f, 0.5f}, Row{-20, 0.1f}, Row{-80, 0}, Row{-80, 1e-6f}, Row{20, 100}}) {
    SCOPED_TRACE(r.gain);
    EXPECT_NEAR(engine::LinearToDb(r.gain), r.db, 1e-3f);
  }
  EXPECT_EQ(engine::DbToLinear(std::nanf("")), 0.0f);
}

TEST(Mixing, VolumeAndMuteScaleTheOutput) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  src.SetClip(MakeDc(kRate * 2, 0.5f));
  src.SetVolume(0.5f);
  src.Play();
  // The volume was set before Play(), so the first sample already has it, with no ramp.
  EXPECT_FLOAT_EQ(RenderOut(audio, 256)[0], 0.25f);
  src.SetVolume(3.0f);  // clamped to 1
  EXPECT_EQ(src.volume(), 1.0f);
  audio.Render(1024);   // the change ramps over one block
  EXPECT_FLOAT_EQ(RenderOut(audio, 16)[0], 0.5f);
  src.SetMute(true);
  audio.Render(1024);
  const auto muted = RenderOut(audio, 16);
  EXPECT_EQ(muted[0], 0.0f);
  const int64_t before = src.timeSamples();
  audio.Render(100);
  EXPECT_EQ(src.timeSamples(), before + 100);  // muted sources still advance
}

TEST(Mixing, ExposedGroupParametersInDecibels) {
  AudioSystem audio(OfflineConfig());
  auto& mixer = audio.mixer();
  const auto music = *mixer.Find("Music");
  AudioSource song(audio), sfx(audio);
  song.SetClip(MakeDc(kRate * 10, 0.5f));
  song.SetOutput(music);
  sfx.SetClip(MakeClip(kRate * 10, [](int64_t) { return 0.25f; }));
  sfx.SetOutput(*mixer.Find("SFX"));
  song.Play();
  sfx.Play();
  struct Row {
    const char* parameter;
    float db;
    float expected;  // song 0.5 + sfx 0.25, scaled
  };
  // The order of the rows matters, because the Music setting carries over. At -6.0206 dB the song
  // gives 0.25 and the effects 0.25, which is the 0.5 that the first Master row then halves to
  // 0.25.
  for (const Row r : {Row{"Music Volume", -80, 0.25f}, Row{"Music Volume", 0, 0.75f}, Row{"Music Volume", -6.0206f, 0.5f},
                      Row{"Master Volume", -6.0206f, 0.25f}, Row{"Master Volume", -80, 0.0f}}) {
    SCOPED_TRACE(std::string(r.parameter) + " " + std::to_string(r.db));
    ASSERT_TRUE(mixer.SetFloat(r.parameter, r.db));
    // Starts at a value no row uses, so a match means GetFloat wrote it.
    float read = 1;
    ASSERT_TRUE(mixer.GetFloat(r.parameter, read));
    EXPECT_EQ(read, r.db);
    audio.Render(2048);  // past the gain ramp
    EXPECT_NEAR(RenderOut(audio, 8)[0], r.expected, 1e-5f);
    if (std::string(r.parameter) == "Master Volume") mixer.ClearFloat("Master Volume");
  }
  float untouched = 123;
  EXPECT_FALSE(mixer.SetFloat("No Such Volume", 0));
  EXPECT_FALSE(mixer.GetFloat("No Such Volume", untouched));
  EXPECT_EQ(untouched, 123);
  EXPECT_FALSE(mixer.SetFloat("Music Volume", std::nanf("")));
}

TEST(Mixing, NestedGroupsMultiply) {
  AudioSystem audio(OfflineConfig());
  auto& mixer = audio.mixer();
  const auto piano = mixer.Group("Piano", *mixer.Find("Music"));
  mixer.SetVolumeDb(*mixer.Find("Music"), -6.0206f);
  mixer.SetVolumeDb(piano, -6.0206f);
  EXPECT_NEAR(mixer.EffectiveGain(piano), 0.25f, 1e-5f);
  // Looking the name up without a parent returns the existing group under Music; it makes no
  // second one.
  EXPECT_EQ(mixer.Group("Piano"), piano);  // found again by name
  // More groups than the mixer has room for. Once it is full, a new name gets the master group.
  for (int i = 0; i < 40; ++i) mixer.Group("g" + std::to_string(i));
  EXPECT_EQ(mixer.Group("one too many"), engine::AudioMixer::master());
}

// If the peaks met, 32 voices at 0.9 would add up to 28.8. The output must stay within 0.9, and
// the lower bound of 0.5 rules out a limiter that merely turns everything down to near silence.
TEST(Mixing, LimiterKeepsManyVoicesUnderFullScale) {
  AudioSystem audio(OfflineConfig());
  std::vector<AudioSource> voices;
  for (int i = 0; i < 32; ++i) {
    // Growing the vector moves sources that are already playing, so a moved source has to keep its
    // voice.
    voices.emplace_back(audio);
    voices.back().SetClip(MakeSine(kRate, 100.0 + 37 * i, 0.9f));
    voices.back().Play();
  }
  const auto out = RenderOut(audio, kRate / 2);
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, 0.9f + 1e-6f);
  EXPECT_GT(peak, 0.5f);
  // A lone voice under the ceiling passes untouched once the limiter has recovered.
  voices.clear();
  AudioSource quiet(audio);
  quiet.SetClip(MakeDc(kRate * 3, 0.3f));
  quiet.Play();
  audio.Render(kRate * 2);
  EXPECT_NEAR(RenderOut(audio, 4)[0], 0.3f, 1e-4f);
}

TEST(Mixing, OneShotsOverlapAndGiveTheirVoicesBack) {
  AudioSystem audio(OfflineConfig());
  AudioSource src(audio);
  const int freeAtStart = audio.core()->freeVoices();
  src.SetVolume(0.5f);
  const auto blip = MakeDc(1000, 0.4f);
  src.PlayOneShot(blip);
  // Half of the 1000-frame clip, so the first shot is still sounding when the second starts.
  audio.Render(500);
  src.PlayOneShot(blip, 0.5f);  // 0.4 × 0.5 × 0.5 on top of 0.4 × 0.5
  EXPECT_NEAR(RenderOut(audio, 10)[0], 0.2f + 0.1f, 1e-6f);
  EXPECT_FALSE(src.isPlaying());  // one-shots are not the source's clip
  audio.Render(2000);
  // The voices are counted after a Tick(), once both shots have run out in the mix.
  audio.Tick();
  EXPECT_EQ(audio.core()->freeVoices(), freeAtStart);
  src.PlayOneShot(blip);
  src.PlayOneShot(blip);
  audio.Render(10);
  src.Stop();  // stops the one-shots too
  EXPECT_EQ(RenderOut(audio, 10)[0], 0.0f);
  audio.Tick();
  EXPECT_EQ(audio.core()->freeVoices(), freeAtStart);
}

// Letting go of a clip takes two steps in this order: a Render() in which the mixer sees the
// release, then a Tick() that frees the clip. The weak pointer watches without holding the clip
// itself.
TEST(Mixing, ReleasedClipsAreFreedOnlyAfterTheMixerLetGo) {
  AudioSystem audio(OfflineConfig());
  auto clip = MakeDc(kRate);
  std::weak_ptr<const engine::AudioClip> watch = clip;
  {
    AudioSource src(audio);
    // Moved in, so the test keeps no reference that would hold the clip alive.
    src.SetClip(std::move(clip));
    src.Play();
    audio.Render(64);
  }
  audio.Tick();
  EXPECT_FALSE(watch.expired());  // the mixer has not seen the release yet
  audio.Render(64);
  audio.Tick();
  EXPECT_TRUE(watch.expired());
}

TEST(Mixing, SourcesBeyondTheVoiceCountAreInvalidNoOps) {
  engine::AudioConfig cfg = OfflineConfig();
  cfg.voices = 2;
  AudioSystem audio(cfg);
  AudioSource a(audio), b(audio), c(audio);
  EXPECT_TRUE(a.valid());
  EXPECT_FALSE(c.valid());
  c.SetClip(MakeDc(100));
  c.Play();
  EXPECT_FALSE(c.isPlaying());
  EXPECT_EQ(c.time(), 0.0);
  // The freed voice can be taken at once by d, with no Render() or Tick() in between, while b
  // still holds the other.
  a = AudioSource();  // drops a's voice
  AudioSource d(audio);
  EXPECT_TRUE(d.valid());
}

}  // namespace
