// The component on a scene object, drawn through the render system: on a sprite, over the
// camera, and nothing drawn once disabled.
#include "engine/video/VideoPlayerComponent.h"

#include <gtest/gtest.h>

#include "TestClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorkerResults.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace videotest;
using engine::VideoPlayerComponent;
using engine::VideoRenderMode;

constexpr engine::Rgba8 kBackground{10, 10, 10, 255};

class VideoComponentTest : public testsupport::EngineTest {
 protected:
  VideoComponentTest() : canvas_(200, 200), rs_(canvas_.device()) {
    WriteClip(clip_ = tmp_.path() / "clip.mp4");
    auto& cam = scene().Create("Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    c.orthographicSize = 1;  // 2 units over 200 pixels: the 64x96 clip at 100 px a unit is 64x96 pixels
    c.backgroundColor = kBackground.color();
  }

  VideoPlayerComponent& MakeVideo(VideoRenderMode mode, bool playOnAwake = true) {
    auto& v = scene().Create("Video").AddComponent<VideoPlayerComponent>();
    v.renderMode = mode;
    v.player.prepareOnWorker = false;  // frame-exact
    v.player.playOnAwake = playOnAwake;
    v.player.SetSource(clip_.string());
    return v;
  }

  engine::Image Frame(int frames = 1) {
    Step(frames);
    return rs_.Capture();
  }

  TempFolder tmp_;
  std::filesystem::path clip_;
  engine::SurfaceCanvas canvas_;
  engine::RenderSystem rs_;
};

TEST_F(VideoComponentTest, OnASpriteItShowsTheFrameDue) {
  auto& v = MakeVideo(VideoRenderMode::SpriteRenderer);
  auto img = Frame();
  ASSERT_TRUE(v.player.isPlaying()) << v.player.error();
  auto* sr = v.gameObject().GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(sr && sr->sprite);
  EXPECT_EQ(sr->sprite->texture, v.player.texture());
  EXPECT_TRUE(Near(img.at(100, 100), kQuarterColors[0]));
  EXPECT_TRUE(Near(img.at(100 - 28, 100 + 44), kQuarterColors[0]));  // inside the 64x96 picture
  EXPECT_EQ(img.at(100 - 40, 100), kBackground);                      // just outside it
  img = Frame(45);                                                    // 0.75 s later
  EXPECT_TRUE(Near(img.at(100, 100), kQuarterColors[1]));
}

TEST_F(VideoComponentTest, OverTheCameraFittedKeepingItsShape) {
  auto& v = MakeVideo(VideoRenderMode::CameraOverlay);
  auto img = Frame();
  // 64x96 fitted into 200x200: 133x200, centred.
  EXPECT_TRUE(Near(img.at(100, 5), kQuarterColors[0]));
  EXPECT_TRUE(Near(img.at(40, 195), kQuarterColors[0]));
  EXPECT_EQ(img.at(20, 100), kBackground);
  EXPECT_EQ(img.at(180, 100), kBackground);
  v.SetEnabled(false);
  img = Frame();
  EXPECT_EQ(img.at(100, 100), kBackground);
  EXPECT_FALSE(v.player.isPlaying());
  EXPECT_EQ(v.player.time(), 0);  // stopped: back at the start
}

TEST_F(VideoComponentTest, WithoutPlayOnAwakeItWaitsForPlay) {
  auto& v = MakeVideo(VideoRenderMode::TextureOnly, false);
  auto img = Frame(10);
  EXPECT_EQ(v.player.state(), engine::VideoState::Idle);
  EXPECT_EQ(img.at(100, 100), kBackground);
  v.player.Play();
  Frame();
  EXPECT_TRUE(v.player.isPlaying());
  ASSERT_TRUE(v.player.texture());
  EXPECT_EQ(v.player.texture()->width(), kWidth);
  EXPECT_EQ(img.at(100, 100), kBackground);  // texture only: nothing drawn by the component
  v.SetRenderMode(VideoRenderMode::CameraOverlay);
  img = Frame();
  EXPECT_TRUE(Near(img.at(100, 100), kQuarterColors[0]));
}

// A run that waits for its workers (headless) takes a video prepared on a worker on the frame
// after the one that started it, every time, however long the worker takes; the frame the
// video (and a song started with it) begins on must not depend on the machine.
TEST_F(VideoComponentTest, WaitingForWorkersTakesThePreparedVideoOnTheNextFrame) {
  engine::SetWaitForWorkerResults(true);
  struct Restore {
    ~Restore() { engine::SetWaitForWorkerResults(false); }
  } restore;
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    auto& v = scene().Create("Video").AddComponent<VideoPlayerComponent>();
    v.player.SetSource(clip_.string());  // prepared on a worker, as in the game
    uint64_t preparedAt = 0;
    engine::Connection c =
        v.player.onPrepared().Subscribe([this, &preparedAt] { preparedAt = eng().time().frameCount; });
    Step();
    const uint64_t startedAt = eng().time().frameCount;
    ASSERT_EQ(v.player.state(), engine::VideoState::Preparing) << v.player.error();
    for (int i = 0; i < 600 && preparedAt == 0; ++i) Step();
    EXPECT_EQ(preparedAt, startedAt + 1);
    EXPECT_TRUE(v.player.isPlaying()) << v.player.error();
    c.disconnect();
    engine::Destroy(&v.gameObject());
    Step();
  }
}

}  // namespace
