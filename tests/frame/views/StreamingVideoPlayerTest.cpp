/*
 * Runs the video player through a load that fails and one that succeeds, and checks the flags that
 * other code waits on. A test preloads a path, then steps frames until the flags settle.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/views/StreamingVideoPlayer.h"
#include "platform/files/DataFolders.h"
#include "support/EngineFixture.h"

namespace {

class StreamingVideoPlayerTest : public testsupport::EngineTest {
 protected:
  game::YoutubeVideoPlayer& Make() {
    auto& go = scene().Create("video");
    auto& p = go.AddComponent<game::YoutubeVideoPlayer>();
    p.SetRenderMode(engine::VideoRenderMode::TextureOnly);
    p.player.prepareOnWorker = false;  // virtual frames pass faster than a worker thread
    return p;
  }
};

// A failed load raises the ready and seek flags as well as the error flag, so a loop waiting on
// them ends; the error flag tells the two outcomes apart.
TEST_F(StreamingVideoPlayerTest, MissingFileSettlesEveryFlag) {
  auto& p = Make();
  p.Preload("/nonexistent/clip.mp4");
  Step(30);
  EXPECT_TRUE(p.isYoutubeLoadError);
  EXPECT_TRUE(p.isYoutubeReadyToStart) << "waits on readiness end";
  EXPECT_TRUE(p.isVideoPlayerSeekComplete);
  EXPECT_FLOAT_EQ(p.GetLength(), 0);
}

TEST_F(StreamingVideoPlayerTest, GeneratedClipBecomesReady) {
  std::filesystem::path clip;
  for (const char* name : {"Video/intro.webm", "Video/intro.mp4"})
    if (std::filesystem::exists(platform::InstalledAssetsFolder() / name)) clip = platform::InstalledAssetsFolder() / name;
  if (clip.empty()) GTEST_SKIP() << "content not generated in this build";
  auto& p = Make();
  p.Preload(clip.string());
  // Waits are bounded at 300 and 60 frames, so a clip that does not become ready fails the test
  // instead of hanging it.
  for (int i = 0; i < 300 && !p.isYoutubeReadyToStart; ++i) Step();
  EXPECT_TRUE(p.isYoutubeReadyToStart);
  for (int i = 0; i < 60 && !p.isVideoPlayerSeekComplete; ++i) Step();
  EXPECT_TRUE(p.isVideoPlayerSeekComplete);
  EXPECT_FALSE(p.isYoutubeLoadError);
  EXPECT_GT(p.GetLength(), 1.0f);
}

}  // namespace
