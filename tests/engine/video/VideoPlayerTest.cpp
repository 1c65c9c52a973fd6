#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestClip.h"
#include "engine/audio/AudioSystem.h"

namespace {

using namespace videotest;
using engine::VideoPlayer;
using engine::VideoState;

// Ticks (without moving the clock) until the worker has finished preparing.
void WaitPrepared(VideoPlayer& player) {
  for (int i = 0; i < 20000 && (player.state() == VideoState::Preparing || player.state() == VideoState::Downloading);
       ++i) {
    player.Tick(0);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}

struct Counts {
  int prepared = 0, started = 0, seeks = 0, ends = 0, errors = 0;
  std::vector<engine::Connection> keep;
  explicit Counts(VideoPlayer& p) {
    keep.push_back(p.onPrepared().Subscribe([this] { ++prepared; }));
    keep.push_back(p.onStarted().Subscribe([this] { ++started; }));
    keep.push_back(p.onSeekCompleted().Subscribe([this] { ++seeks; }));
    keep.push_back(p.onEndReached().Subscribe([this] { ++ends; }));
    keep.push_back(p.onError().Subscribe([this](const std::string&) { ++errors; }));
  }
};

int QuarterShown(const VideoPlayer& p) {
  for (int q = 0; q < 4; ++q)
    if (Near(p.frame().at(kWidth / 2, kHeight / 2), kQuarterColors[q])) return q;
  return -1;
}

class VideoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteClip(clip_ = tmp_.path() / "clip.mp4"); }
  TempFolder tmp_;
  std::filesystem::path clip_;
};

TEST_F(VideoPlayerTest, PreparesPausedOnTheFirstFrame) {
  VideoPlayer player;
  Counts n(player);
  player.SetSource(clip_.string());
  player.Prepare();
  WaitPrepared(player);
  ASSERT_EQ(player.state(), VideoState::Ready) << player.error();
  EXPECT_EQ(n.prepared, 1);
  EXPECT_EQ(n.started, 0);
  EXPECT_NEAR(player.length(), kSeconds, 0.1);
  EXPECT_EQ(player.width(), kWidth);
  EXPECT_TRUE(player.hasAudio());
  EXPECT_EQ(QuarterShown(player), 0);
  player.Tick(1.0);  // not playing: the clock stays
  EXPECT_EQ(player.time(), 0);
}

// Without an audio system the picture follows the ticked time; frames due are shown, the
// end is reached once and the player rests there; Play again starts over.
TEST_F(VideoPlayerTest, PlaysThroughOnTickedTimeAndEndsOnce) {
  VideoPlayer player;
  Counts n(player);
  player.SetSource(clip_.string());
  player.Play();
  WaitPrepared(player);
  ASSERT_TRUE(player.isPlaying());
  EXPECT_EQ(n.started, 1);
  const struct {
    double step;
    int quarter;
  } steps[] = {{0.3, 0}, {0.3, 1}, {0.5, 2}, {0.5, 3}};
  for (const auto& s : steps) {
    player.Tick(s.step);
    EXPECT_EQ(QuarterShown(player), s.quarter) << "at " << player.time();
  }
  EXPECT_EQ(n.ends, 0);
  player.Tick(0.5);
  EXPECT_EQ(n.ends, 1);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_NEAR(player.time(), player.length(), 1e-9);
  player.Tick(0.5);
  EXPECT_EQ(n.ends, 1);
  player.Play();
  EXPECT_EQ(player.time(), 0);
  player.Tick(0.1);
  EXPECT_EQ(QuarterShown(player), 0);
  EXPECT_EQ(n.started, 2);
}

TEST_F(VideoPlayerTest, SeekThenPlay) {
  VideoPlayer player;
  Counts n(player);
  player.SetSource(clip_.string());
  player.Seek(1.2);  // before preparing: kept and done once prepared
  player.Prepare();
  WaitPrepared(player);
  EXPECT_EQ(n.seeks, 1);
  EXPECT_FALSE(player.isSeeking());
  EXPECT_NEAR(player.time(), 1.2, 1e-9);
  EXPECT_EQ(QuarterShown(player), 2);
  player.Play();
  player.Tick(0.4);
  EXPECT_EQ(QuarterShown(player), 3);
  player.Seek(0.2);  // backwards while playing
  EXPECT_TRUE(player.isSeeking());
  player.Tick(0);
  EXPECT_EQ(n.seeks, 2);
  EXPECT_EQ(QuarterShown(player), 0);
  EXPECT_TRUE(player.isPlaying());
  player.Seek(99);  // clamped to the end
  player.Tick(0);
  EXPECT_NEAR(player.time(), player.length(), 1e-9);
  EXPECT_EQ(QuarterShown(player), 3);
}

TEST_F(VideoPlayerTest, LoopingStartsOverAtEachEnd) {
  VideoPlayer player;
  Counts n(player);
  player.SetSource(clip_.string());
  player.SetLooping(true);
  player.Play();
  WaitPrepared(player);
  for (int i = 0; i < 50; ++i) player.Tick(0.1);  // 5 s: two ends
  EXPECT_EQ(n.ends, 2);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_LT(player.time(), 1.1);
}

TEST_F(VideoPlayerTest, SpeedScalesTheClock) {
  VideoPlayer player;
  player.SetSource(clip_.string());
  player.SetPlaybackSpeed(2);
  player.Play();
  WaitPrepared(player);
  player.Tick(0.3);
  EXPECT_NEAR(player.time(), 0.6, 1e-9);
  EXPECT_EQ(QuarterShown(player), 1);
}

// With an audio system the picture follows what the sound has played, not the ticked time.
TEST_F(VideoPlayerTest, PictureFollowsTheSoundClock) {
  engine::AudioConfig config;
  config.output = engine::AudioOutput::Offline;
  engine::AudioSystem audio(config);
  VideoPlayer player;
  player.SetSource(clip_.string());
  player.Play();
  WaitPrepared(player);
  ASSERT_TRUE(player.isPlaying());
  audio.Render(48000 * 3 / 4);  // 0.75 s of sound
  player.Tick(0.01);            // a tick that says otherwise
  EXPECT_NEAR(player.time(), 0.75, 0.02);
  EXPECT_EQ(QuarterShown(player), 1);
  player.Pause();
  audio.Render(48000);
  player.Tick(0.5);
  EXPECT_NEAR(player.time(), 0.75, 0.02);  // paused: neither moves
  player.Play();
  audio.Render(48000 / 2);
  player.Tick(0.01);
  EXPECT_NEAR(player.time(), 1.25, 0.02);
  EXPECT_EQ(QuarterShown(player), 2);
}

// A seek backwards with sound: both go back, and the picture follows the sound from there.
TEST_F(VideoPlayerTest, SeekBackWithSoundKeepsThemTogether) {
  engine::AudioConfig config;
  config.output = engine::AudioOutput::Offline;
  engine::AudioSystem audio(config);
  VideoPlayer player;
  Counts n(player);
  player.SetSource(clip_.string());
  player.Play();
  WaitPrepared(player);
  for (int i = 0; i < 6; ++i) {  // 1.5 s in steps (a frame decodes a bounded number of pictures)
    audio.Render(48000 / 4);
    player.Tick(0.01);
  }
  ASSERT_EQ(QuarterShown(player), 3);
  player.Seek(0.3);
  player.Tick(0.01);
  EXPECT_EQ(n.seeks, 1);
  EXPECT_NEAR(player.time(), 0.3, 0.02);
  EXPECT_EQ(QuarterShown(player), 0);
  audio.Render(48000 / 4);
  player.Tick(0.01);
  EXPECT_NEAR(player.time(), 0.55, 0.02);
  EXPECT_EQ(QuarterShown(player), 1);
}

TEST_F(VideoPlayerTest, PlaysFromMemory) {
  VideoPlayer player;
  player.SetSourceBytes(std::make_shared<const std::vector<uint8_t>>(ReadBytes(clip_)), "clip in memory");
  player.Play();
  WaitPrepared(player);
  ASSERT_TRUE(player.isPlaying()) << player.error();
  for (int i = 0; i < 16; ++i) player.Tick(0.1);
  EXPECT_EQ(QuarterShown(player), 3);
}

// A jump far ahead decodes a bounded number of frames per tick and catches up over the next
// ticks instead of stalling the frame.
TEST_F(VideoPlayerTest, CatchesUpOverSeveralTicks) {
  VideoPlayer player;
  player.SetSource(clip_.string());
  player.Play();
  WaitPrepared(player);
  player.Tick(1.6);
  EXPECT_LE(player.frameTime(), VideoPlayer::kMaxDecodesPerTick * 0.1 + 1e-6);
  player.Tick(0);
  player.Tick(0);
  EXPECT_NEAR(player.frameTime(), 1.6, 1e-6);
  EXPECT_EQ(QuarterShown(player), 3);
}

// Every bad source raises the error event exactly once, however often it is poked, and no
// call after it does anything.
TEST_F(VideoPlayerTest, BadSourcesRaiseTheErrorOnce) {
  auto clip = ReadBytes(clip_);
  WriteBytes(tmp_.path() / "truncated.mp4", std::vector<uint8_t>(clip.begin(), clip.begin() + 300));
  std::vector<uint8_t> garbage(clip.size());
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 131 % 256);
  WriteBytes(tmp_.path() / "garbage.mp4", garbage);
  WriteBytes(tmp_.path() / "empty.webm", {});
  const std::string cases[] = {(tmp_.path() / "missing.mp4").string(), (tmp_.path() / "truncated.mp4").string(),
                               (tmp_.path() / "garbage.mp4").string(), (tmp_.path() / "empty.webm").string(),
                               tmp_.path().string(), ""};
  for (const auto& source : cases) {
    VideoPlayer player;
    Counts n(player);
    player.SetSource(source);
    player.Play();
    WaitPrepared(player);
    for (int i = 0; i < 3; ++i) {
      player.Play();
      player.Seek(1);
      player.Prepare();
      player.Tick(0.1);
    }
    EXPECT_EQ(n.errors, 1) << source;
    EXPECT_EQ(player.state(), VideoState::Error) << source;
    EXPECT_FALSE(player.error().empty()) << source;
    EXPECT_EQ(n.started + n.prepared + n.seeks + n.ends, 0) << source;
  }
}

TEST_F(VideoPlayerTest, NewSourceAfterAnErrorPlays) {
  VideoPlayer player;
  Counts n(player);
  player.SetSource((tmp_.path() / "missing.mp4").string());
  player.Play();
  WaitPrepared(player);
  ASSERT_EQ(n.errors, 1);
  player.SetSource(clip_.string());
  EXPECT_EQ(player.state(), VideoState::Idle);
  player.Play();
  WaitPrepared(player);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(n.errors, 1);
}

TEST_F(VideoPlayerTest, ListenerMayChangeTheSourceWhenPrepared) {
  VideoPlayer player;
  int prepared = 0;
  auto c = player.onPrepared().Subscribe([&] {
    if (++prepared == 1) player.SetSource((tmp_.path() / "missing.mp4").string());
  });
  player.SetSource(clip_.string());
  player.Seek(1);
  player.Play();
  WaitPrepared(player);
  EXPECT_EQ(player.state(), VideoState::Idle);  // the old clip's seek and play were dropped
  EXPECT_EQ(player.time(), 0);
}

}  // namespace
