// The player's audio from a loopback web server: a good file gives a clip, a failed request
// or a refused address gives no clip and the log line.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Component.h"
#include "platform/net/HttpClient.h"
#include "songdata/ownaudio/OwnAudioLoad.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace {

/// A mono 16-bit WAV of `frames` frames of a quiet square wave at 8000 Hz.
std::string Wav(uint32_t frames) {
  // Appends the low `bytes` bytes of v, lowest first, as WAV needs whatever the byte order of the
  // host. 8000 is 0x1F40 and goes out as 40 1F 00 00.
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::string s = "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 36 bytes of remaining header plus 2
  // per frame, 16036 for 8000 frames.
  put(s, 36 + frames * 2, 4);
  s += "WAVEfmt ";
  // The format chunk in order: its length of 16, PCM, one channel, the sample rate, bytes per
  // second (8000 * 2), bytes per frame and bits per sample. The rate and the byte rate must agree.
  put(s, 16, 4), put(s, 1, 2), put(s, 1, 2), put(s, 8000, 4), put(s, 16000, 4), put(s, 2, 2), put(s, 16, 2);
  s += "data";
  put(s, frames * 2, 4);
  // The sign flips every 20 frames, a period of 40 frames or 200 Hz. The cast to uint16_t keeps
  // the two's complement bits of -3000, which is what the two bytes written must hold.
  for (uint32_t i = 0; i < frames; ++i) put(s, (i / 20) % 2 ? 3000u : static_cast<uint16_t>(-3000), 2);
  return s;
}

/// One second of a 440 Hz tone encoded by libsndfile in `format`, written to `path`; the
/// file's bytes, or "" when this libsndfile cannot write the format.
std::string EncodedTone(const std::filesystem::path& path, int format, int channels) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = channels;
  info.format = format;
  // Asks first whether this build of libsndfile supports the format, so an unsupported one ends in
  // an empty string and creates no file.
  if (!sf_format_check(&info)) return {};
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) return {};
  std::vector<float> pcm(static_cast<std::size_t>(44100 * channels));
  // The samples are interleaved. Integer division turns a sample index into a frame index, so in
  // stereo samples 4 and 5 both belong to frame 2 and the channels carry the same tone.
  for (std::size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = 0.4f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(i / channels) / 44100.0));
  // The count is in frames, not samples: 44100 frames are one second whatever the number of
  // channels.
  sf_writef_float(f, pcm.data(), 44100);
  // Must come before the file is read back, since closing writes out what the encoder still holds
  // and completes the header.
  sf_close(f);
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Has no behaviour of its own; it gives the tests a component to start the routine on.
struct RoutineHost : engine::Component {};

// Attaches the HTTP client to the engine, loads an empty scene and puts a host object in place, so
// that each test only has to set up routes and call Run.
class LoadAudioClipRoutineTest : public testsupport::EngineTest {
 protected:
  LoadAudioClipRoutineTest() {
    http_.AttachTo(eng());
    eng().scenes().Register("Screen", [](engine::Scene&) {});
    eng().scenes().LoadScene("Screen");
    Step(1);
    host_ = &engine::CreateObject("Host").AddComponent<RoutineHost>();
  }

  // Starts the routine and steps frames until its callback has stored a result. The short sleep
  // lets real time pass for the request. An empty optional means five seconds went by without a
  // callback, which differs from a result that carries an error.
  std::optional<engine::DecodeResult> Run(const std::string& address) {
    std::optional<engine::DecodeResult> out;
    host_->StartRoutine(game::LoadAudioClipRoutine(address, [&](const engine::DecodeResult& r) { out = r; }));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!out && std::chrono::steady_clock::now() < until) {
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return out;
  }

  testsupport::LoopbackServer server_;
  platform::HttpClient http_;
  RoutineHost* host_ = nullptr;
};

TEST_F(LoadAudioClipRoutineTest, GoodFileGivesAClip) {
  server_.Route("/own.wav", testsupport::LoopbackReply{.body = Wav(8000), .contentType = "audio/wav"});
  const auto result = Run(server_.url("/own.wav"));
  ASSERT_TRUE(result.has_value());
  ASSERT_NE(result->clip, nullptr) << result->error;
  // 8000 frames at 8000 Hz last one second.
  EXPECT_NEAR(result->clip->length(), 1.0, 0.01);
}

TEST_F(LoadAudioClipRoutineTest, FailuresGiveNoClipAndAnError) {
  server_.Route("/missing.wav", testsupport::LoopbackReply{.status = 404, .body = "no", .contentType = "text/plain"});
  server_.Route("/junk.wav", testsupport::LoopbackReply{.body = "not audio at all", .contentType = "audio/wav"});
  // Three different failures: an HTTP error status, a good reply whose body does not decode, and
  // an address refused for its scheme.
  for (const std::string& address : {server_.url("/missing.wav"), server_.url("/junk.wav"), std::string("file:///tmp/x.ogg")}) {
    SCOPED_TRACE(address);
    const auto result = Run(address);
    // A failure must still reach the callback; a routine that ended silently would fail here.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->clip, nullptr);
    EXPECT_FALSE(result->error.empty());
  }
}

}  // namespace

namespace {

// Every format the player may bring, fetched from the web and read from a local path.
TEST_F(LoadAudioClipRoutineTest, EveryFormatFromTheWebAndFromDisk) {
  // The process id keeps test processes running at the same time out of each other's folders.
  const auto folder = std::filesystem::temp_directory_path() / ("own-audio-formats-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  struct Format {
    const char* ext;
    int format;
    int channels;
  };
  for (const Format& f : {Format{"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2}, Format{"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 2},
                          Format{"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1}, Format{"wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1}}) {
    SCOPED_TRACE(f.ext);
    const auto path = folder / (std::string("tone.") + f.ext);
    const std::string bytes = EncodedTone(path, f.format, f.channels);
    ASSERT_FALSE(bytes.empty()) << "libsndfile cannot write " << f.ext;
    const std::string route = std::string("/tone.") + f.ext;
    // The content type names no audio format, so the loader gets no hint from it, unlike the
    // "audio/wav" replies above.
    server_.Route(route, testsupport::LoopbackReply{.body = bytes, .contentType = "application/octet-stream"});
    for (const std::string& address : {server_.url(route), path.string()}) {
      SCOPED_TRACE(address);
      const auto result = Run(address);
      ASSERT_TRUE(result.has_value());
      ASSERT_NE(result->clip, nullptr) << result->error;
      EXPECT_EQ(result->clip->channels(), f.channels);
      EXPECT_NEAR(result->clip->length(), 1.0, 0.06);  // encoders pad a little
    }
  }
  // With an error code remove_all reports failure without throwing, so cleanup cannot fail the
  // test.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace
