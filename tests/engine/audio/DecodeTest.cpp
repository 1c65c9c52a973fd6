// Decoding real files written here with libsndfile (MP3, OGG, WAV, FLAC), bad files, the
// resource resolver and the system's clip cache and background loads.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <algorithm>
#include <numbers>
#include <thread>

#include "AudioTestUtil.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioResolver.h"

namespace {

namespace fs = std::filesystem;
using namespace audiotest;

// Writes a sine of `hz` lasting `seconds` with libsndfile; false when the format is missing.
bool WriteSine(const fs::path& path, int format, int rate, int channels, double hz, double seconds) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  // Checked before opening, so a combination libsndfile does not support returns false without
  // creating a file.
  if (!sf_format_check(&info)) return false;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return false;
  const auto frames = static_cast<int64_t>(seconds * rate);
  std::vector<float> pcm(static_cast<std::size_t>(frames * channels));
  // Every channel gets the same sine, so any single channel, or an even mix of them, can be
  // compared with the formula.
  for (int64_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      pcm[static_cast<std::size_t>(i * channels + c)] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  // sf_writef_float counts frames, not single values, so the channel count is not multiplied in
  // here.
  sf_writef_float(f, pcm.data(), frames);
  // Closing finishes the header and flushes the data; the callers decode the file straight after
  // this returns.
  sf_close(f);
  return true;
}

// Estimates the pitch of a sine from the sign changes of its first channel. The time is measured
// from the first crossing to the last instead of over the whole window, so the cut-off half
// periods at both ends do not bias the result.
double ZeroCrossingHz(const engine::AudioClip& clip) {
  const float* d = clip.data();
  const int ch = clip.channels();
  int crossings = 0;
  int64_t first = -1, last = -1;
  // Skip the first and last 10 % (encoder delay and padding).
  const int64_t from = clip.samples() / 10, to = clip.samples() - clip.samples() / 10;
  for (int64_t i = from + 1; i < to; ++i) {
    // Zero counts as positive, so a sample of exactly 0 between a negative and a positive one
    // gives one crossing, not two.
    if ((d[(i - 1) * ch] < 0) != (d[i * ch] < 0)) {
      if (first < 0) first = i;
      last = i;
      ++crossings;
    }
  }
  // Silence or a single crossing spans no time, and the division below would be by zero.
  if (crossings < 2) return 0;
  // n crossings enclose n - 1 half periods. Five crossings over 200 frames at 48000 Hz are 2
  // cycles in 1/240 s, which gives 480 Hz.
  return (crossings - 1) / 2.0 / (static_cast<double>(last - first) / clip.frequency());
}

// The files are written at 44100 Hz and decoded at 48000, so each format goes through rate
// conversion too. The one percent margins allow 0.03 s of length and 4.41 Hz of pitch, room for
// encoder padding and lossy coding.
TEST(Decode, SinesInEveryFormatKeepLengthAndFrequency) {
  TempDir dir;
  struct Format {
    const char* ext;
    int format;
    int channels;
  };
  const Format formats[] = {
      {"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
      {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2},
      {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2},
      {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1},
  };
  const double seconds = 3.0, hz = 441.0;
  for (const Format& f : formats) {
    SCOPED_TRACE(f.ext);
    const fs::path file = dir.path() / (std::string("sine.") + f.ext);
    // A codec missing from libsndfile fails the test here; it does not skip the format.
    ASSERT_TRUE(WriteSine(file, f.format, 44100, f.channels, hz, seconds)) << "libsndfile cannot write " << f.ext;
    const auto r = engine::DecodeAudioFile(file, "sine", kRate);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->frequency(), kRate);
    EXPECT_EQ(r.clip->channels(), f.channels);
    EXPECT_NEAR(r.clip->length(), seconds, seconds * 0.01);
    EXPECT_NEAR(ZeroCrossingHz(*r.clip), hz, hz * 0.01);
  }
}

// Long music is kept as 16-bit values, made as it decodes; they must be exactly what the
// clip would make of the decoded floats (out-of-range values clipped, a non-finite one silent),
// and a clip that needs its rate converted, or is short, must come out as before.
TEST(Decode, LongClipsDecodeStraightIntoTheSixteenBitValuesOfTheirFloats) {
  TempDir dir;
  struct Case {
    const char* what;
    int rate;       // of the file; the decoder asks for kRate
    double seconds;
    // Whether the decoded clip must be held as 16-bit values, and so which of data16() and data()
    // the comparison reads.
    bool compact;
  };
  const Case cases[] = {
      {"long, at the mixer's rate", kRate, 31.0, true},
      {"long, resampled on the way", 44100, 31.0, true},
      {"short, kept as floats", kRate, 2.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto frames = static_cast<int64_t>(c.seconds * c.rate);
    std::vector<float> written(static_cast<std::size_t>(frames * 2));
    for (std::size_t i = 0; i < written.size(); ++i)
      written[i] = 1.2f * static_cast<float>(std::sin(0.001 * static_cast<double>(i)));  // peaks past full scale
    // Index 1001 is the right channel of frame 500, as the samples are interleaved in pairs.
    written[1001] = std::numeric_limits<float>::quiet_NaN();
    const fs::path file = dir.path() / (std::to_string(c.rate) + "-" + std::to_string(frames) + ".wav");
    SF_INFO info{};
    info.samplerate = c.rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // The file must carry the values past full scale unchanged, so that bringing them into range
    // is left to the decoding side.
    sf_command(f, SFC_SET_CLIPPING, nullptr, SF_FALSE);
    sf_writef_float(f, written.data(), frames);
    sf_close(f);

    const engine::DecodeResult r = engine::DecodeAudioFile(file, "music", kRate);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.clip->compact(), c.compact);
    EXPECT_EQ(r.clip->frequency(), kRate);
    // Resampled values have no one-to-one partner in what was written, so this case checks only
    // the length, to within 480 frames of 1488000, and leaves the rest of the loop body out.
    if (c.rate != kRate) {
      EXPECT_NEAR(static_cast<double>(r.clip->samples()), c.seconds * kRate, kRate * 0.01);
      continue;
    }
    // Must stop the test on a mismatch: the loop below indexes the decoded clip by the size of the
    // expected data.
    ASSERT_EQ(r.clip->samples(), frames);
    // Floats as written (a non-finite one silenced), or their 16-bit values.
    std::vector<float> expected = written;
    expected[1001] = 0.0f;
    // Built from the complete floats in one go, so its data16() is the clip's own conversion,
    // which the values made during decoding have to match.
    const engine::AudioClip reference("reference", 2, kRate, expected);
    // The odd stride makes the index alternate between the left and right channel. It steps over
    // 1001, which the compact branch below checks by itself.
    for (std::size_t i = 0; i < expected.size(); i += 997) {
      if (c.compact)
        ASSERT_EQ(r.clip->data16()[i], reference.data16()[i]) << "sample " << i;
      else
        ASSERT_EQ(r.clip->data()[i], expected[i]) << "sample " << i;
    }
    if (c.compact) {
      EXPECT_EQ(r.clip->data16()[1001], 0);
      // The 1.2 peaks must stop at the largest 16-bit value; wrapping around would turn them
      // negative.
      EXPECT_EQ(*std::max_element(r.clip->data16(), r.clip->data16() + expected.size()), 32767);
    }
  }
}

TEST(Decode, MemoryAndFileGiveTheSameClip) {
  TempDir dir;
  const fs::path file = dir.path() / "tone.wav";
  ASSERT_TRUE(WriteSine(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1000, 0.5));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto a = engine::DecodeAudioFile(file, "tone", kRate);
  const auto b = engine::DecodeAudioMemory(bytes, "tone", kRate);
  ASSERT_TRUE(a && b);
  // Half a second at 48000 Hz.
  EXPECT_EQ(a.clip->samples(), 24000);
  EXPECT_EQ(a.clip->pcm(), b.clip->pcm());  // same rate: no conversion, bit-exact
}

// All six channels carry the same sine, so the fold to stereo must give that sine back at its own
// level; a plain sum of channels would come out louder.
TEST(Decode, MoreThanTwoChannelsFoldToStereo) {
  TempDir dir;
  const fs::path file = dir.path() / "six.wav";
  ASSERT_TRUE(WriteSine(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 6, 500, 0.25));
  const auto r = engine::DecodeAudioFile(file, "six", kRate);
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.clip->channels(), 2);
  // 500 Hz at 48000 takes 96 frames a cycle, so frame 24 is a quarter cycle in, at the 0.5 peak.
  // Times two because the folded clip is interleaved stereo.
  EXPECT_NEAR(r.clip->data()[2 * 24], 0.5f * std::sin(2 * std::numbers::pi * 500 * 24 / 48000.0), 1e-5);
}

TEST(Decode, BadFilesFailWithTheirName) {
  TempDir dir;
  const auto write = [&](const char* name, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the decoder opens the file.
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
    return dir.path() / name;
  };
  std::string wavHeader = "RIFF\x24\x10\x00\x00WAVEfmt ";
  struct Case {
    const char* what;
    fs::path path;
  };
  const Case cases[] = {
      {"missing", dir.path() / "nothing.ogg"},
      {"empty", write("empty.mp3", "")},
      {"text", write("text.ogg", "this is not a sound file at all, just words")},
      {"truncated header", write("cut.wav", wavHeader)},
      {"a folder", dir.path()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clip name passed in appears in none of the paths, so finding it in the error shows that
    // the message uses the name the caller gave.
    const auto r = engine::DecodeAudioFile(c.path, "Audio/broken", kRate);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("Audio/broken"), std::string::npos) << r.error;
  }
  EXPECT_FALSE(engine::DecodeAudioMemory({}, "none", kRate));
  const std::vector<uint8_t> junk(3000, 0xff);
  EXPECT_FALSE(engine::DecodeAudioMemory(junk, "junk", kRate));
}

// A name without an extension is matched to a file that has one; a name that already has one is
// taken literally. intro3 exists as both WAV and MP3 to fix which wins: the bare name gives the
// MP3, and only the full name reaches the WAV. Names that are empty, climb with "..", are absolute
// or mean a folder resolve to nothing.
TEST(Decode, ResolverFindsResourceNamesUnderTheRoot) {
  TempDir dir;
  fs::create_directories(dir.path() / "Audio");
  ASSERT_TRUE(WriteSine(dir.path() / "Audio/confirmMenu.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 1, 440, 0.2));
  ASSERT_TRUE(WriteSine(dir.path() / "Audio/intro3.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 440, 0.2));
  ASSERT_TRUE(WriteSine(dir.path() / "Audio/intro3.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 440, 0.2));
  engine::AudioResolver resolver(dir.path());
  struct Case {
    const char* name;
    const char* file;  // empty: not found
  };
  for (const Case c : {Case{"Audio/confirmMenu", "Audio/confirmMenu.ogg"}, Case{"Audio/intro3", "Audio/intro3.mp3"},
                       Case{"Audio/intro3.wav", "Audio/intro3.wav"}, Case{"Audio/missnote1", ""}, Case{"", ""},
                       Case{"../Audio/confirmMenu", ""}, Case{"/etc/passwd", ""}, Case{"Audio", ""}}) {
    SCOPED_TRACE(c.name);
    const auto found = resolver.Resolve(c.name);
    if (*c.file) {
      ASSERT_TRUE(found);
      EXPECT_EQ(*found, dir.path() / c.file);
    } else {
      EXPECT_FALSE(found);
    }
  }
}

// Follows one clip through the cache: decoded by name, shared while held, released, then loaded
// again in the background. Comparing the pointers, not the contents, is what shows that a clip was
// shared and not decoded twice.
TEST(Decode, SystemCachesClipsWhileHeldAndLoadsInTheBackground) {
  TempDir dir;
  fs::create_directories(dir.path() / "Audio");
  ASSERT_TRUE(WriteSine(dir.path() / "Audio/clickText.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 440, 0.3));
  std::ofstream(dir.path() / "Audio/broken.ogg") << "garbage";
  auto cfg = OfflineConfig();
  cfg.assets = dir.path();
  engine::AudioSystem audio(cfg);

  auto a = audio.LoadClip("Audio/clickText");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name(), "Audio/clickText");
  EXPECT_EQ(audio.LoadClip("Audio/clickText"), a);  // decoded once, shared
  EXPECT_FALSE(audio.LoadClip("Audio/broken"));
  EXPECT_FALSE(audio.LoadClip("Audio/missing"));

  auto cached = audio.LoadClipAsync("Audio/clickText");
  // A clip that is still held needs no background work, so the load is finished when it is
  // returned.
  EXPECT_TRUE(cached->isDone());
  EXPECT_EQ(cached->clip(), a);

  // The finished load gives out the same clip, so both handles have to go before nothing in the
  // test holds it.
  a.reset();
  cached.reset();
  audio.Tick();
  auto load = audio.LoadClipAsync("Audio/clickText");  // released: decoded again
  auto bad = audio.LoadClipAsync("Audio/broken");
  auto none = audio.LoadClipAsync("Audio/missing");
  // A name that resolves to no file fails at once, while the broken file is found out only by
  // decoding it, which the loop below waits for.
  EXPECT_TRUE(none->isDone());
  EXPECT_TRUE(none->failed());
  // The wait is bounded at 5000 sleeps of a millisecond, so a load that never finishes fails the
  // assertion below and does not hang the run.
  for (int i = 0; i < 5000 && !(load->isDone() && bad->isDone()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(load->isDone());
  ASSERT_TRUE(load->clip());
  EXPECT_NEAR(load->clip()->length(), 0.3, 0.003);
  EXPECT_TRUE(bad->failed());
  EXPECT_NE(bad->error().find("Audio/broken"), std::string::npos);
  audio.Tick();
  EXPECT_EQ(audio.LoadClip("Audio/clickText"), load->clip());  // the finished load filled the cache
}

}  // namespace
