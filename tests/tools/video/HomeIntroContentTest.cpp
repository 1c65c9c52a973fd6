// The home screen's generated intros: the list names both clips in play order, each one
// exists and decodes at the portrait size, the title clip shows its backdrop colour every
// second and sounds a note on every beat, and the two clips are different pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../../engine/video/TestClip.h"
#include "engine/video/AudioTrack.h"
#include "engine/video/VideoDecoder.h"
#include "menus/intro/GameIntroData.h"
#include "engine/core/BuildPaths.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = engine::GeneratedAssetsDir();

std::unique_ptr<engine::VideoDecoder> Open(const fs::path& file) {
  std::string error;
  auto decoder = engine::VideoDecoder::Open(engine::MediaFile::Open({file, nullptr}, error), error);
  EXPECT_TRUE(decoder) << file << ": " << error;
  return decoder;
}

TEST(HomeIntroContent, TheListNamesTheTitleClipThenTheFunkClip) {
  const fs::path list = kAssets / game::GameIntroDataConfig::kResourcePath;
  if (!fs::exists(list)) GTEST_SKIP() << "content not generated in this build";
  const auto config = game::GameIntroDataConfig::Load(list);
  ASSERT_EQ(config.listGameIntroData.size(), 2u);
  EXPECT_EQ(config.listGameIntroData[0].url, "Video/title_intro.mp4");
  EXPECT_EQ(config.listGameIntroData[1].url, "Video/intro.mp4");
  for (const auto& intro : config.listGameIntroData) {
    SCOPED_TRACE(intro.url);
    auto decoder = Open(kAssets / intro.url);
    ASSERT_TRUE(decoder);
    EXPECT_EQ(decoder->width(), 360);
    EXPECT_EQ(decoder->height(), 640);
    EXPECT_NEAR(decoder->length(), 4.0, 0.05);
  }
  // Not the same clip twice: the first seconds differ.
  auto title = Open(kAssets / "Video/title_intro.mp4");
  auto funk = Open(kAssets / "Video/intro.mp4");
  ASSERT_TRUE(title && funk);
  EXPECT_FALSE(videotest::Near(title->FrameAt(0.5)->image.at(8, 8), funk->FrameAt(0.5)->image.at(8, 8)));
}

TEST(HomeIntroContent, TheTitleClipHasABackdropPerSecondAndANoteOnEveryBeat) {
  const fs::path clip = kAssets / "Video/title_intro.mp4";
  if (!fs::exists(clip)) GTEST_SKIP() << "content not generated in this build";
  // The palette's ink, blue, green and violet, in the never-covered top-left corner.
  constexpr engine::Rgba8 kSecondColors[4] = {{29, 22, 51, 255}, {58, 110, 224, 255}, {31, 158, 120, 255}, {92, 62, 168, 255}};
  auto decoder = Open(clip);
  ASSERT_TRUE(decoder);
  for (int s = 0; s < 4; ++s) {
    auto f = decoder->FrameAt(s + 0.5);
    ASSERT_TRUE(f) << s;
    EXPECT_TRUE(videotest::Near(f->image.at(8, 8), kSecondColors[s])) << "second " << s;
  }
  const auto track = engine::DecodeAudioTrack({clip, nullptr}, 48000);
  ASSERT_TRUE(track.clip) << track.error;
  const auto& pcm = track.clip->pcm();
  auto energy = [&](double from, double to) {
    double sum = 0;
    for (auto i = static_cast<std::size_t>(from * 48000); i < static_cast<std::size_t>(to * 48000); ++i)
      sum += pcm[i * 2] * pcm[i * 2];
    return sum;
  };
  // Each beat starts loud and has faded by its second half.
  for (int beat = 0; beat < 8; ++beat) {
    const double t = beat * 0.5;
    EXPECT_GT(energy(t + 0.005, t + 0.06), 3 * energy(t + 0.4, t + 0.455)) << "beat " << beat;
  }
}

}  // namespace
