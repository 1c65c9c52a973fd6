// Long music streamed from its file: the mix must be exactly the whole decode's through seeks,
// rewinds, pitch and the end; the ring stays within its bound; a file that stops decoding part
// way plays silence from there (logged once) while the song goes on; a mix made on the virtual
// clock is the same in every run; and whatever reads every sample of a streamed clip reads the
// whole decode's sound, never the clip's absent samples.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

#include "AudioTestUtil.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/RhythmScan.h"
#include "engine/core/WorkerResults.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using namespace audiotest;

constexpr double kSeconds = 40.0;  // past the length from which music streams

// A stereo chord with a tremolo and a different line on each side, at the mixer's rate.
bool WriteMusic(const fs::path& file, int format) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = format;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  std::vector<float> pcm(static_cast<std::size_t>(kRate) * 2);
  for (int s = 0; s < static_cast<int>(kSeconds); ++s) {
    for (int i = 0; i < kRate; ++i) {
      const double t = (static_cast<double>(s) * kRate + i) / kRate;
      const double chord = 0.25 * (std::sin(2 * std::numbers::pi * 220 * t) + std::sin(2 * std::numbers::pi * 330 * t)) *
                           (0.7 + 0.3 * std::sin(2 * std::numbers::pi * 0.5 * t));
      pcm[static_cast<std::size_t>(2 * i)] = static_cast<float>(chord + 0.2 * std::sin(2 * std::numbers::pi * 523 * t));
      pcm[static_cast<std::size_t>(2 * i + 1)] = static_cast<float>(chord - 0.2 * std::sin(2 * std::numbers::pi * 61 * t));
    }
    sf_writef_float(f, pcm.data(), kRate);
  }
  sf_close(f);
  return true;
}

// Mixes `clip` offline in device-sized buffers through a play, seeks forward and back (into the
// ring and out of it), the end, and a restart; returns everything mixed.
std::vector<float> PlayThrough(const engine::AudioClipPtr& clip, float pitch) {
  engine::AudioSystem audio(OfflineConfig());
  engine::AudioSource src(audio);
  src.SetClip(clip);
  src.SetPitch(pitch);
  std::vector<float> all;
  auto render = [&](double seconds) {
    for (int n = static_cast<int>(seconds * kRate); n > 0; n -= 512) {
      const std::vector<float> out = RenderOut(audio, std::min(n, 512));
      all.insert(all.end(), out.begin(), out.end());
    }
  };
  src.Play();
  render(1.0);
  src.SetTime(25.0);  // far ahead: the ring starts anew
  render(0.5);
  src.SetTime(25.1);  // back into what the ring still holds
  render(0.3);
  src.SetTime(3.0);  // far back
  render(0.4);
  src.SetTime(clip->length() - 0.25);  // through the end
  render(0.5);
  src.Play();  // and again from the start
  render(0.3);
  return all;
}

TEST(AudioStream, PlaysExactlyTheWholeDecodesSamplesThroughSeeksRewindsPitchAndTheEnd) {
  TempDir dir;
  struct Format {
    const char* ext;
    int format;
  };
  for (const Format& f : {Format{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                          Format{"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}}) {
    SCOPED_TRACE(f.ext);
    const fs::path file = dir.path() / (std::string("music.") + f.ext);
    ASSERT_TRUE(WriteMusic(file, f.format)) << "libsndfile cannot write " << f.ext;
    const engine::DecodeResult whole = engine::DecodeAudioFile(file, "whole", kRate);
    const engine::DecodeResult streamed = engine::OpenMusicFile(file, "streamed", kRate);
    ASSERT_TRUE(whole) << whole.error;
    ASSERT_TRUE(streamed) << streamed.error;
    ASSERT_TRUE(streamed.clip->streamed());
    EXPECT_EQ(streamed.clip->data16(), nullptr);  // no decoded music held
    EXPECT_EQ(streamed.clip->data(), nullptr);
    ASSERT_EQ(streamed.clip->samples(), whole.clip->samples());
    EXPECT_EQ(streamed.clip->channels(), 2);
    EXPECT_EQ(streamed.clip->pcm(), whole.clip->pcm());  // whoever needs every sample gets them
    for (const float pitch : {1.0f, 1.5f, 0.75f}) {
      SCOPED_TRACE(pitch);
      const std::vector<float> expected = PlayThrough(whole.clip, pitch);
      const std::vector<float> got = PlayThrough(streamed.clip, pitch);
      ASSERT_EQ(got.size(), expected.size());
      std::size_t differing = 0, first = got.size();
      for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != expected[i] && differing++ == 0) first = i;
      EXPECT_EQ(differing, 0u) << "first at output value " << first;
    }
  }
  // Short music, and music needing a rate conversion, decode whole as before.
  const fs::path shortFile = dir.path() / "short.wav";
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sf = sf_open(shortFile.c_str(), SFM_WRITE, &info);
  ASSERT_NE(sf, nullptr);
  const std::vector<float> second(static_cast<std::size_t>(kRate) * 2, 0.25f);
  sf_writef_float(sf, second.data(), kRate);
  sf_close(sf);
  const engine::DecodeResult shortClip = engine::OpenMusicFile(shortFile, "short", kRate);
  ASSERT_TRUE(shortClip) << shortClip.error;
  EXPECT_FALSE(shortClip.clip->streamed());
  const engine::DecodeResult converted = engine::OpenMusicFile(dir.path() / "music.wav", "converted", 44100);
  ASSERT_TRUE(converted) << converted.error;
  EXPECT_FALSE(converted.clip->streamed());
  EXPECT_EQ(converted.clip->frequency(), 44100);
}

TEST(AudioStream, TheRingNeverHoldsMoreThanItsBound) {
  TempDir dir;
  const fs::path file = dir.path() / "music.wav";
  ASSERT_TRUE(WriteMusic(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  const engine::DecodeResult whole = engine::DecodeAudioFile(file, "whole", kRate);
  const engine::DecodeResult streamed = engine::OpenMusicFile(file, "streamed", kRate);
  ASSERT_TRUE(whole && streamed);
  engine::AudioStream& stream = *streamed.clip->stream();
  EXPECT_EQ(stream.held(), engine::AudioStream::kRingFrames);  // the first fill, and no more
  const int16_t* expected = whole.clip->data16();
  const int64_t frames = stream.frames();
  std::vector<int16_t> out(2 * 4096);
  int64_t largest = 0, wrong = 0;
  // Straight through, then a jump forward and a rewind, each read checked against the whole decode.
  struct Stretch {
    int64_t from, to, step;
  };
  for (const Stretch s : {Stretch{0, frames, 4096}, Stretch{frames / 2, frames / 2 + 500000, 1500},
                          Stretch{1000, 300000, 4000}}) {
    for (int64_t at = s.from; at < std::min(s.to, frames); at += s.step) {
      const int64_t n = std::min<int64_t>(s.step, frames - at);
      ASSERT_TRUE(stream.Read(at, n, out.data(), true));
      for (int64_t i = 0; i < 2 * n; ++i) wrong += out[static_cast<std::size_t>(i)] != expected[2 * at + i];
      largest = std::max(largest, stream.held());
    }
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_LE(largest, engine::AudioStream::kRingFrames);
  EXPECT_GT(largest, engine::AudioStream::kRingFrames / 2);  // it does run ahead of the reader
  EXPECT_EQ(stream.failedAt(), -1);
}

TEST(AudioStream, AFileThatStopsDecodingPartWayIsSilentFromThereLoggedOnceAndTheSongGoesOn) {
  TempDir dir;
  const fs::path file = dir.path() / "music.wav";
  ASSERT_TRUE(WriteMusic(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  const engine::DecodeResult whole = engine::DecodeAudioFile(file, "whole", kRate);
  ASSERT_TRUE(whole);
  testsupport::LogCapture log;
  const engine::DecodeResult streamed = engine::OpenMusicFile(file, "Music/broken", kRate);
  ASSERT_TRUE(streamed);
  // The file loses everything after 20 s while it plays (16-bit stereo after the header).
  const int64_t cut = 20 * kRate;
  const uintmax_t header = fs::file_size(file) - static_cast<uintmax_t>(kSeconds * kRate) * 4;
  fs::resize_file(file, header + static_cast<uintmax_t>(cut) * 4);
  engine::AudioStream& stream = *streamed.clip->stream();
  const int64_t frames = stream.frames();
  std::vector<int16_t> out(2 * 4096);
  int64_t wrongBefore = 0, soundAfter = 0;
  for (int pass = 0; pass < 2; ++pass) {  // the second time, from before the cut again
    for (int64_t at = pass == 0 ? 0 : cut - 100000; at < frames; at += 4096) {
      const int64_t n = std::min<int64_t>(4096, frames - at);
      ASSERT_TRUE(stream.Read(at, n, out.data(), true));
      for (int64_t i = 0; i < 2 * n; ++i) {
        const int16_t v = out[static_cast<std::size_t>(i)];
        if (at + i / 2 < cut)
          wrongBefore += v != whole.clip->data16()[2 * at + i];
        else
          soundAfter += v != 0;
      }
    }
  }
  EXPECT_EQ(wrongBefore, 0);
  EXPECT_EQ(soundAfter, 0);
  EXPECT_EQ(stream.failedAt(), cut);
  EXPECT_EQ(log.Count("stopped decoding"), 1);
  EXPECT_TRUE(log.Contains("Music/broken stopped decoding at 20.00 s"));

  // Played from before the cut, the music keeps time through the silence to its end.
  engine::AudioSystem audio(OfflineConfig());
  engine::AudioSource src(audio);
  src.SetClip(streamed.clip);
  src.SetTime(19.5);
  src.Play();
  bool ended = false;
  for (int block = 0; block < 1200 && !ended; ++block) {
    const double before = src.time();
    RenderOut(audio, 1024);
    audio.Tick();
    ended = !src.isPlaying();
    if (!ended) {
      ASSERT_NEAR(src.time() - before, 1024.0 / kRate, 1e-6);
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_NEAR(src.time(), streamed.clip->length(), 1e-6);
  EXPECT_EQ(log.Count("stopped decoding"), 1);
}

// On the device's thread the mixer never waits: a block whose frames the worker has not decoded
// yet (just after a seek) plays silent while the position goes on, and the blocks after it play
// the file's frames at the position reached.
TEST(AudioStream, TheDevicesMixNeverWaitsAndKeepsTimeThroughFramesNotYetDecoded) {
  TempDir dir;
  const fs::path file = dir.path() / "music.wav";
  ASSERT_TRUE(WriteMusic(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  const engine::DecodeResult whole = engine::DecodeAudioFile(file, "whole", kRate);
  const engine::DecodeResult streamed = engine::OpenMusicFile(file, "streamed", kRate);
  ASSERT_TRUE(whole && streamed);
  const int64_t far = 20 * kRate;  // well past the first ring
  auto mixWith = [&](const engine::AudioClip* clip, bool firstWaits) {
    engine::Mixer mixer(kRate, 2);
    uint64_t seq = 0;
    for (const engine::MixerCommand c : {engine::MixerCommand{.op = engine::MixerOp::SetClip, .clip = clip},
                                         engine::MixerCommand{.op = engine::MixerOp::Seek, .frame = far},
                                         engine::MixerCommand{.op = engine::MixerOp::Play, .frame = -1}}) {
      engine::MixerCommand sent = c;
      sent.seq = ++seq;
      mixer.queue().Push(sent);
    }
    mixer.queue().Commit();
    std::vector<float> out(2 * 1024 * 3);
    mixer.Render(out.data(), 1024, 0.0, firstWaits);  // the block right after the seek
    mixer.Render(out.data() + 2 * 1024, 2048, 0.0, true);
    engine::MixerClock clock;
    engine::VoiceSnapshot snap;
    mixer.Read(0, clock, &snap);
    return std::pair{out, snap.last.posEnd};
  };
  const auto [expected, expectedAt] = mixWith(whole.clip.get(), true);
  const auto [got, gotAt] = mixWith(streamed.clip.get(), false);
  EXPECT_EQ(gotAt, expectedAt);
  EXPECT_EQ(gotAt, static_cast<double>(far + 3 * 1024));
  bool silent = true;
  for (int i = 0; i < 2 * 1024; ++i) silent = silent && got[static_cast<std::size_t>(i)] == 0.0f;
  EXPECT_TRUE(silent) << "the block the worker could not have decoded yet";
  EXPECT_TRUE(std::equal(got.begin() + 2 * 1024, got.end(), expected.begin() + 2 * 1024));
  EXPECT_FALSE(std::equal(expected.begin(), expected.begin() + 2 * 1024, got.begin()));  // the file has sound there
}

// What a headless run hears frame by frame on the virtual clock (Clocked output, workers waited
// for): the music's position and the mix's last samples, through a pause and a seek.
std::vector<double> HeadlessRun(const engine::AudioClipPtr& clip) {
  engine::AudioConfig cfg;
  cfg.output = engine::AudioOutput::Clocked;
  cfg.sampleRate = kRate;
  engine::AudioSystem audio(cfg);
  engine::AudioSource src(audio);
  src.SetClip(clip);
  std::vector<double> heard;
  std::vector<float> last(64);
  audio.Tick(0.0);
  src.Play();
  for (int frame = 1; frame <= 300; ++frame) {
    if (frame == 100) src.Pause();
    if (frame == 110) src.UnPause();
    if (frame == 150) src.SetTime(30.0);
    if (frame == 220) src.SetTime(2.0);
    audio.Tick(frame / 60.0);
    heard.push_back(src.time());
    audio.tap().CopyUpTo(audio.tap().written(), last);
    heard.insert(heard.end(), last.begin(), last.end());
  }
  return heard;
}

TEST(AudioStream, AHeadlessRunHearsTheSameMusicAtTheSamePositionsEveryRun) {
  TempDir dir;
  const fs::path file = dir.path() / "music.mp3";
  ASSERT_TRUE(WriteMusic(file, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III));
  const bool waited = engine::WaitForWorkerResults();
  engine::SetWaitForWorkerResults(true);
  const engine::DecodeResult whole = engine::DecodeAudioFile(file, "whole", kRate);
  ASSERT_TRUE(whole);
  const std::vector<double> reference = HeadlessRun(whole.clip);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const engine::DecodeResult streamed = engine::OpenMusicFile(file, "streamed", kRate);
    ASSERT_TRUE(streamed && streamed.clip->streamed());
    EXPECT_EQ(HeadlessRun(streamed.clip), reference);
  }
  engine::SetWaitForWorkerResults(waited);
}

// A streamed clip holds no samples. The rhythm scan, the one reader of single samples, scans
// the sound decoded whole and finds what a scan of the whole decode finds; a stray sample()
// reads silence and warns once; a file gone since it was opened scans as nothing.
TEST(AudioStream, WhatReadsEverySampleOfAStreamedClipReadsTheWholeDecode) {
  TempDir dir;
  const fs::path file = dir.path() / "music.wav";
  ASSERT_TRUE(WriteMusic(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  const engine::DecodeResult whole = engine::DecodeAudioFile(file, "whole", kRate);
  ASSERT_TRUE(whole);
  const engine::DecodeResult streamed = engine::OpenMusicFile(file, "Music/streamed", kRate);
  ASSERT_TRUE(streamed && streamed.clip->streamed());

  const engine::AudioClipPtr decoded = engine::AudioClip::DecodedWhole(streamed.clip);
  ASSERT_TRUE(decoded);
  EXPECT_FALSE(decoded->streamed());
  EXPECT_EQ(decoded->pcm(), whole.clip->pcm());
  EXPECT_EQ(engine::AudioClip::DecodedWhole(whole.clip), whole.clip);  // a whole clip is its own

  auto scanToEnd = [](engine::AudioClipPtr clip) {
    engine::RhythmScan scan(std::move(clip));
    while (!scan.Step(kRate)) {
    }
    return scan.result();
  };
  const engine::RhythmData fromWhole = scanToEnd(whole.clip);
  ASSERT_FALSE(fromWhole.beats.empty());  // the tremolo gives the tempo something to follow
  const engine::RhythmData fromStream = scanToEnd(streamed.clip);
  EXPECT_EQ(fromStream.onsets, fromWhole.onsets);
  EXPECT_EQ(fromStream.beats, fromWhole.beats);
  EXPECT_EQ(fromStream.bpm, fromWhole.bpm);

  testsupport::LogCapture log;
  for (int64_t i : {int64_t{0}, int64_t{1}, 2 * streamed.clip->samples() - 1}) EXPECT_EQ(streamed.clip->sample(i), 0.0f);
  EXPECT_EQ(log.Count("holds no samples"), 1);

  fs::remove(file);
  EXPECT_EQ(engine::AudioClip::DecodedWhole(streamed.clip), nullptr);
  EXPECT_TRUE(log.Contains("'Music/streamed' cannot be decoded whole"));
  engine::RhythmScan gone(streamed.clip);
  EXPECT_TRUE(gone.isDone());
  EXPECT_TRUE(gone.result().onsets.empty() && gone.result().beats.empty());
}

}  // namespace
