// The player's audio from a loopback web server: a good file gives a clip, a failed request
// or a refused address gives no clip and the log line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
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
  auto put = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  std::string s = "RIFF";
  put(s, 36 + frames * 2, 4);
  s += "WAVEfmt ";
  put(s, 16, 4), put(s, 1, 2), put(s, 1, 2), put(s, 8000, 4), put(s, 16000, 4), put(s, 2, 2), put(s, 16, 2);
  s += "data";
  put(s, frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) put(s, (i / 20) % 2 ? 3000u : static_cast<uint16_t>(-3000), 2);
  return s;
}

struct RoutineHost : engine::Component {};

class LoadAudioClipRoutineTest : public testsupport::EngineTest {
 protected:
  LoadAudioClipRoutineTest() {
    http_.AttachTo(eng());
    eng().scenes().Register("Screen", [](engine::Scene&) {});
    eng().scenes().LoadScene("Screen");
    Step(1);
    host_ = &engine::CreateObject("Host").AddComponent<RoutineHost>();
  }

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
  EXPECT_NEAR(result->clip->length(), 1.0, 0.01);
}

TEST_F(LoadAudioClipRoutineTest, FailuresGiveNoClipAndAnError) {
  server_.Route("/missing.wav", testsupport::LoopbackReply{.status = 404, .body = "no", .contentType = "text/plain"});
  server_.Route("/junk.wav", testsupport::LoopbackReply{.body = "not audio at all", .contentType = "audio/wav"});
  for (const std::string& address : {server_.url("/missing.wav"), server_.url("/junk.wav"), std::string("file:///tmp/x.ogg")}) {
    SCOPED_TRACE(address);
    const auto result = Run(address);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->clip, nullptr);
    EXPECT_FALSE(result->error.empty());
  }
}

}  // namespace
