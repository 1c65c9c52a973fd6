// Seeking by touching the progress bar: the pointer's fraction of the bar times the length.
#include <gtest/gtest.h>

#include "../../engine/ui/UiTestSupport.h"
#include "../../engine/video/TestClip.h"
#include "battle/music/video/VideoProgressBar.h"
#include "battle/music/video/VideoTemplates.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoWriter.h"

namespace {

class VideoProgressBarTest : public uitest::UiTest {};

TEST_F(VideoProgressBarTest, PressAndDragSeekToThePointersFraction) {
  videotest::TempFolder folder;
  const auto file = folder.path() / "long.mp4";
  {  // 80 s, two frames a second, no sound
    engine::VideoWriterConfig config;
    config.width = 16;
    config.height = 16;
    config.framesPerSecond = 2;
    config.sampleRate = 0;
    std::string error;
    auto writer = engine::VideoWriter::Create(file, config, error);
    ASSERT_TRUE(writer) << error;
    for (int f = 0; f < 160; ++f) ASSERT_TRUE(writer->AddFrame(engine::Image(16, 16, {40, 40, 40, 255})));
    ASSERT_TRUE(writer->Finish()) << writer->error();
  }
  auto& video = engine::CreateObject("video");
  game::BuildStreamVideo(video, file.string(), engine::VideoRenderMode::TextureOnly);
  auto& engineVideo = video.GetComponent<engine::VideoPlayerComponent>()->player;
  // Preparing on the calling thread makes the length known as soon as Preload() returns, so the
  // check below needs no stepping.
  engineVideo.prepareOnWorker = false;
  auto& player = *video.GetComponent<game::YoutubeVideoPlayer>();
  player.Preload();
  // 160 frames at 2 a second are 80 s. The tolerance is a little more than one frame of 0.5 s, so
  // a length of 79.5 s passes too.
  ASSERT_NEAR(engineVideo.length(), 80, 0.6);

  auto& bar = engine::ui::CreateRect(root(), "Bar");
  bar.Place({0, 1}, {400, 20}, {20, -100}, {0, 1});  // 20..420 across the screen
  auto& progress = bar.gameObject().AddComponent<game::VideoProgressBar>();
  progress.player = player.youtubePlayer;
  // The events below are sent by hand and no frame is stepped, so the layout runs here to give the
  // bar its place on the screen before a pointer is measured against it.
  ui().Layout();
  engine::ui::PointerEventData e;
  e.position = {20 + 100, 110};  // a quarter of the bar
  progress.OnPointerDown(e);
  EXPECT_NEAR(engineVideo.time(), engineVideo.length() * 0.25, 1e-3);
  // (320 - 20) / 400 = 0.75, about 60 s into the clip.
  e.position = {20 + 300, 110};
  progress.OnDrag(e);
  EXPECT_NEAR(engineVideo.time(), engineVideo.length() * 0.75, 1e-3);
  // (900 - 20) / 400 = 2.2 is held to 1, so the seek goes to the length and not to 176 s.
  e.position = {900, 110};  // beyond the bar: its end
  progress.OnDrag(e);
  EXPECT_NEAR(engineVideo.time(), engineVideo.length(), 1e-3);
}

}  // namespace
