// The generated intro clip (when the build generated the content): its length, the
// background colour of each second and a beep at each whole second.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TestClip.h"
#include "engine/video/AudioTrack.h"
#include "engine/video/VideoDecoder.h"
#include "engine/core/BuildPaths.h"

namespace {

const std::filesystem::path kIntro = std::filesystem::path(engine::GeneratedAssetsDir()) / "Video" / "intro.mp4";
// The backdrop of each second's shot (the palette's navy, plum, violet and crimson; its
// top-left corner is never covered).
constexpr engine::Rgba8 kSecondColors[4] = {{42, 42, 98, 255}, {90, 30, 78, 255}, {92, 62, 168, 255}, {165, 31, 82, 255}};

TEST(IntroClip, FourSecondsWithAColourPerSecond) {
  if (!std::filesystem::exists(kIntro)) GTEST_SKIP() << "content not generated in this build";
  std::string error;
  auto decoder = engine::VideoDecoder::Open(engine::MediaFile::Open({kIntro, nullptr}, error), error);
  ASSERT_TRUE(decoder) << error;
  EXPECT_EQ(decoder->width(), 360);
  EXPECT_EQ(decoder->height(), 640);
  EXPECT_NEAR(decoder->length(), 4.0, 0.05);
  for (int s = 0; s < 4; ++s) {
    auto f = decoder->FrameAt(s + 0.5);
    ASSERT_TRUE(f) << s;
    EXPECT_TRUE(videotest::Near(f->image.at(8, 8), kSecondColors[s])) << "second " << s;
  }
}

TEST(IntroClip, BeepsAtEachWholeSecond) {
  if (!std::filesystem::exists(kIntro)) GTEST_SKIP() << "content not generated in this build";
  const auto track = engine::DecodeAudioTrack({kIntro, nullptr}, 48000);
  ASSERT_TRUE(track.clip) << track.error;
  auto energy = [&](double from, double to) {
    double sum = 0;
    const auto& pcm = track.clip->pcm();
    for (auto i = static_cast<std::size_t>(from * 48000); i < static_cast<std::size_t>(to * 48000); ++i)
      sum += pcm[i * 2] * pcm[i * 2];
    return sum;
  };
  for (int s = 0; s < 4; ++s) EXPECT_GT(energy(s + 0.01, s + 0.1), 10 * energy(s + 0.5, s + 0.59)) << "second " << s;
}

}  // namespace
