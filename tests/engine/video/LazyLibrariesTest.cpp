// The video libraries and aubio are opened at their first use, not when the program starts: a
// fresh process has neither mapped until it opens a video or makes an analyser.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TestClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RhythmScan.h"
#include "engine/video/MediaFile.h"
#include "engine/video/VideoLibraries.h"

namespace {

bool Mapped(const std::string& library) {
  std::ifstream maps("/proc/self/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  return text.find("/" + library) != std::string::npos;
}

// Runs in a process of its own (a fresh start of this program), exiting 0 when all holds.
void OpenedAtFirstUse(const std::filesystem::path& clip) {
  if (Mapped("libavformat.so") || Mapped("libaubio.so")) std::exit(1);
  videotest::WriteClip(clip, false);  // the first use: writing a video
  std::string error;
  if (!engine::MediaFile::Open({clip, nullptr}, error) || !Mapped("libavformat.so") || !Mapped("libavcodec.so")) std::exit(2);
  if (Mapped("libaubio.so")) std::exit(3);  // the video libraries do not bring aubio along
  engine::RhythmScan scan(std::make_shared<const engine::AudioClip>("tone", 1, 48000, std::vector<float>(4800, 0.1f)));
  std::exit(Mapped("libaubio.so") ? 0 : 4);
}

TEST(LazyLibrariesTest, VideoAndAnalysisLibrariesOpenAtTheirFirstUse) {
  videotest::TempFolder tmp;
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child starts this program afresh
  EXPECT_EXIT(OpenedAtFirstUse(tmp.path() / "clip.mp4"), ::testing::ExitedWithCode(0), "");
}

// The app opens the video libraries ahead, on a worker, before the home screen's intro needs them.
TEST(LazyLibrariesTest, VideoLibrariesCanOpenAheadOnAWorker) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (Mapped("libavformat.so")) std::exit(1);
        std::exit(engine::OpenVideoLibrariesAhead().get() && Mapped("libavformat.so") ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
