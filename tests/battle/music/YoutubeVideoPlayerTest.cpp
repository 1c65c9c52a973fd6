// The streaming music player over real clips written for the test: flags and events of both
// modes, routing with and without videoOnly, seeks, failures of every kind of address.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../engine/video/TestClip.h"
#include "MusicFixture.h"
#include "battle/music/video/AutoSetMainCamera.h"
#include "battle/music/video/MusicVideoPlayer.h"
#include "battle/music/video/VideoPlayerListener.h"
#include "battle/music/video/VideoTemplates.h"
#include "battle/music/video/YoutubeVideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/video/HttpVideoDownloader.h"
#include "engine/video/VideoWriter.h"
#include "platform/files/DataFolders.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using game::YoutubeVideoPlayer;

/// A clip of `seconds` at 4 frames a second, 32x32, with a tone when `sound`.
void WriteLongClip(const fs::path& path, double seconds, bool sound) {
  engine::VideoWriterConfig config;
  config.width = 32;
  config.height = 32;
  config.framesPerSecond = 4;
  config.sampleRate = sound ? musictest::kRate : 0;
  std::string error;
  auto writer = engine::VideoWriter::Create(path, config, error);
  // The ASSERT macros need a function that returns void, and they leave only this helper: the
  // failure is recorded, but the calling test goes on.
  ASSERT_TRUE(writer) << error;
  // The cast drops a part frame: 9 s give 36 frames, 2.1 s give 8.
  const int frames = static_cast<int>(seconds * 4);
  // One video frame lasts a quarter of a second, so the sound that goes with it is kRate / 4
  // samples for two channels. Adding one such block per frame keeps sound and picture equally
  // long.
  std::vector<float> tone(static_cast<std::size_t>(musictest::kRate / 4) * 2, 0.2f);
  for (int f = 0; f < frames; ++f) {
    // The red value changes from frame to frame and wraps at 256: frame 36 has 252, frame 37 has
    // 3.
    ASSERT_TRUE(writer->AddFrame(engine::Image(32, 32, {static_cast<uint8_t>(f * 7), 80, 160, 255})));
    if (sound) {
      ASSERT_TRUE(writer->AddAudio(tone));
    }
  }
  ASSERT_TRUE(writer->Finish()) << writer->error();
}

// Fixture for the streaming tests. The temporary folder is a member, so it exists before the
// constructor's body writes the shared clip into it.
class YoutubeVideoPlayerTest : public musictest::MusicTest {
 protected:
  YoutubeVideoPlayerTest() {
    videotest::WriteClip(folder_.path() / "clip.mp4");  // 2 s with sound
    // A step is 0.05 s of game time, so 20 steps are one second; the times expected below are
    // counted from this.
    SetFrame(0.05);
  }

  /// A streaming player on `address` (frame-exact: prepared on the calling thread).
  YoutubeVideoPlayer& Make(const std::string& address, int startTime = 0) {
    // Builds the object without loading anything. The caller can still set the cache folder or
    // downloader and subscribe to events, then starts the load with Preload() or LoadSongAudio().
    auto& o = engine::CreateObject("video");
    game::BuildStreamVideo(o, address, engine::VideoRenderMode::TextureOnly);
    // Has to be cleared before the load starts; with a worker thread, the number of steps until
    // the video is ready would vary from run to run.
    o.GetComponent<engine::VideoPlayerComponent>()->player.prepareOnWorker = false;
    auto& p = *o.GetComponent<YoutubeVideoPlayer>();
    p.startTime = startTime;
    return p;
  }
  std::string clip() const { return (folder_.path() / "clip.mp4").string(); }
  static engine::VideoPlayer& Engine(YoutubeVideoPlayer& p) { return p.videoPlayer->player; }

  videotest::TempFolder folder_;
};

TEST(YoutubeVideoPartLength, EndAndStartTable) {
  // An end of 0, or one past the video, means the video's own end: 10..0 and 10..120 of 90 s both
  // give 80. A start behind the end gives a negative number (95 of 90 is -5), which is returned as
  // it is; GetLength() is what turns it into 0.
  const struct {
    double video;
    int start, end;
    double expect;
  } rows[] = {{90, 10, 60, 50}, {90, 10, 0, 80}, {90, 10, 120, 80}, {90, 95, 0, -5}, {90, 30, 20, -10}};
  for (const auto& r : rows)
    EXPECT_EQ(YoutubeVideoPlayer::PartLength(r.video, r.start, r.end), r.expect) << r.start << ".." << r.end;
}

TEST_F(YoutubeVideoPlayerTest, LengthOfAnEmptyPartIsZeroAndLoggedOnce) {
  musictest::LogLines log;
  // The part from 5 s of a 2 s clip would be -3 s long, so GetLength() answers 0.
  auto& p = Make(clip(), 5);  // the clip lasts 2 s
  p.Preload();
  ASSERT_TRUE(StepUntil([&] { return p.isYoutubeReadyToStart; }));
  EXPECT_EQ(p.GetLength(), 0);
  // Asked a second time on purpose: the answer stays 0 and the log line is not repeated.
  EXPECT_EQ(p.GetLength(), 0);
  EXPECT_EQ(log.Count("is empty"), 1);
}

// Preload mode: the first seek goes to startTime; a later listener of the video's prepared
// event sees ready set with the seek still pending, and both flags hold only once it landed.
TEST_F(YoutubeVideoPlayerTest, PreloadSeeksToStartTimeBeforeReady) {
  auto& p = Make(clip(), 1);
  bool pendingAtReady = false;
  // Records the flags at the moment of the event. Read after the stepping, they would both be true
  // and the order could no longer be seen.
  auto c = Engine(p).onPrepared().Subscribe([&] {
    pendingAtReady = p.isYoutubeReadyToStart && !p.isVideoPlayerSeekComplete;
  });
  p.Preload();
  ASSERT_TRUE(StepUntil([&] { return p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete; }));
  EXPECT_TRUE(pendingAtReady);
  // The engine's time counts from the start of the file, GetTime() from startTime: 1.0 in the file
  // is 0.0 of the music.
  EXPECT_NEAR(Engine(p).time(), 1.0, 1e-6);
  EXPECT_NEAR(p.GetTime(), 0.0, 1e-6);
  EXPECT_FALSE(p.isYoutubeLoadError);
}

// A Play() that comes while a seek is pending is remembered and carried out when the seek lands,
// so playback never begins at the old position.
TEST_F(YoutubeVideoPlayerTest, PlayWaitsForASeekButNotWithoutOne) {
  auto& p = Make(clip());
  p.Preload();
  ASSERT_TRUE(StepUntil([&] { return p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete; }));
  p.Play();
  EXPECT_TRUE(Engine(p).isPlaying()) << "no seek pending: at once";
  p.Pause();
  // The checks after this come before the next step, because a step may already complete the seek
  // and start the video.
  p.ChangeTime(1.0);
  p.Play();
  EXPECT_FALSE(p.isVideoPlayerSeekComplete);
  EXPECT_FALSE(Engine(p).isPlaying()) << "waits for the seek";
  ASSERT_TRUE(StepUntil([&] { return Engine(p).isPlaying(); }, 10));
  EXPECT_TRUE(p.isVideoPlayerSeekComplete);
  EXPECT_GE(p.GetTime(), 1.0);
  // A seek beyond the end completes at the end: nothing waits.
  p.ChangeTime(99);
  ASSERT_TRUE(StepUntil([&] { return p.isVideoPlayerSeekComplete; }, 10));
  // startTime is 0 here, so the two clocks agree. The seek to 99 s was held to the clip's length
  // of about 2 s.
  EXPECT_NEAR(p.GetTime(), Engine(p).length(), 1e-6);
}

// Every address that cannot play settles the three flags and raises the load error once,
// with a log line naming the address without its query.
TEST_F(YoutubeVideoPlayerTest, BadAddressesRaiseTheLoadErrorOnce) {
  const fs::path corrupt = folder_.path() / "corrupt.mp4";
  // The file exists and has a video's name, but its content cannot be opened as one; this fails
  // later than a missing file does.
  videotest::WriteBytes(corrupt, std::vector<uint8_t>(4096, 0x5a));
  const fs::path notVideo = folder_.path() / "song.wav";
  musictest::WriteWav(notVideo, 1);
  testsupport::LoopbackServer server;
  server.Route("/gone.mp4", testsupport::LoopbackReply{.status = 404, .body = "no"});
  platform::HttpClient client;
  // The rows fail at different stages: finding the file, opening its content, accepting the kind
  // of address, and the HTTP exchange itself (a 404 reply, then a port where no server is
  // expected). The queries are there for the log check below.
  const std::string rows[] = {(folder_.path() / "missing.mp4").string(),
                              corrupt.string(),
                              notVideo.string(),
                              "ftp://example.com/clip.mp4?key=secret",
                              "",
                              "../outside.mp4",
                              server.url("/gone.mp4") + "?key=secret",
                              "http://127.0.0.1:1/clip.mp4?key=secret"};
  for (const std::string& address : rows) {
    SCOPED_TRACE(address);
    musictest::LogLines log;
    auto& p = Make(address);
    Engine(p).cacheFolder = folder_.path() / "cache";
    int errors = 0;
    // Subscribed before Preload(), because a local file that is missing raises its error inside
    // that call.
    auto c = p.youtubePlayer->events.onLoadError.Subscribe([&](const std::string&) { ++errors; });
    p.Preload();
    // HTTP replies arrive only through Poll(), so the client and the game are driven in turn. A
    // row that failed inside Preload() skips the loop; the bound keeps a lost error from hanging
    // the test.
    for (int i = 0; i < 4000 && errors == 0; ++i) {
      client.Poll();
      Step();
    }
    // A few more steps give a repeated error the chance to show before the count is compared.
    Step(5);
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(p.isYoutubeLoadError && p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete);
    // Without a question mark, find() returns npos and substr() keeps the whole address, so the
    // same line serves the local paths.
    const std::string loggable = address.substr(0, address.find('?'));
    EXPECT_GE(log.Count("Video '" + loggable + "'"), 1);
    EXPECT_EQ(log.Count("secret"), 0);
    // A video that failed to load has length 0, so callers need no separate check before asking.
    EXPECT_EQ(p.GetLength(), 0);
    engine::Destroy(&p.gameObject());
  }
}

// One video may not be larger than the downloader's cap, whether the server announces its
// length or streams without one: the load error is raised once and the cache stays empty.
TEST_F(YoutubeVideoPlayerTest, AVideoLargerThanTheCapFailsAndLeavesNothingInTheCache) {
  const auto bytes = videotest::ReadBytes(clip());
  testsupport::LoopbackServer server;
  testsupport::LoopbackReply whole{.contentType = "video/mp4"};
  whole.body.assign(bytes.begin(), bytes.end());
  server.Route("/clip.mp4", whole);
  server.Route("/endless.mp4",
               testsupport::LoopbackReply{.contentType = "video/mp4", .mode = testsupport::LoopbackReply::Mode::Endless});
  platform::HttpClient client;
  // The cap is inclusive: a file of N bytes plays with a cap of N and fails with N - 1. The
  // endless reply has no size to compare beforehand, so it has to be stopped while its bytes
  // arrive, here after 1,048,576.
  const struct {
    const char* label;
    const char* path;
    std::size_t cap;
    bool plays;
  } rows[] = {
      {"exactly the cap", "/clip.mp4", bytes.size(), true},
      {"one byte over the cap", "/clip.mp4", bytes.size() - 1, false},
      {"streamed past the cap", "/endless.mp4", std::size_t{1} << 20, false},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.label);
    musictest::LogLines log;
    // A cache folder for each row. The first two rows ask for the same address, and in a shared
    // folder the file kept by the first would be found, or counted, in the second.
    const fs::path cache = folder_.path() / ("cache-" + std::to_string(n++));
    auto& p = Make(server.url(r.path));
    // The downloader carries the cap and the cache folder, so it is set before Preload() asks for
    // the video.
    Engine(p).SetDownloader(std::make_shared<engine::HttpVideoDownloader>(client, cache, r.cap));
    int errors = 0;
    auto c = p.youtubePlayer->events.onLoadError.Subscribe([&](const std::string&) { ++errors; });
    p.Preload();
    // Ends on an error or once the video is ready and its first seek has landed, whichever comes
    // first; the bound covers the case where neither happens.
    for (int i = 0; i < 4000 && errors == 0 && !(p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete); ++i) {
      client.Poll();
      Step();
    }
    // The comma joins both calls into the loop's body, so the client is polled and the game
    // stepped in all five rounds. A late second error would appear here.
    for (int i = 0; i < 5; ++i) client.Poll(), Step();
    EXPECT_EQ(errors, r.plays ? 0 : 1);
    EXPECT_EQ(p.isYoutubeLoadError, !r.plays);
    // The flags are also set after a failure. Code that waits for them goes on and must look at
    // isYoutubeLoadError to tell the cases apart.
    EXPECT_TRUE(p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete) << "nothing waits";
    std::vector<fs::path> cached;
    // A directory_iterator on a folder that does not exist throws, and a failed download need not
    // have created one. A missing folder counts as empty.
    if (fs::is_directory(cache))
      for (const auto& e : fs::directory_iterator(cache)) cached.push_back(e.path());
    if (r.plays) {
      EXPECT_EQ(cached.size(), 1u);
      EXPECT_NEAR(p.GetLength(), videotest::kSeconds, 0.1);
    } else {
      EXPECT_TRUE(cached.empty()) << "no partial file";
      EXPECT_GE(log.Count("larger than " + std::to_string(r.cap) + " bytes"), 1) << "the log says why";
    }
    engine::Destroy(&p.gameObject());
  }
}

// Song mode with a video that cannot load: with videoOnly the song plays from its audio;
// without it the music load error is raised at once. Nothing waits either way.
TEST_F(YoutubeVideoPlayerTest, SongModeLoadError) {
  for (const bool videoOnly : {true, false}) {
    SCOPED_TRACE(videoOnly ? "videoOnly" : "the video is the song");
    auto& p = Make((folder_.path() / "missing.mp4").string());
    // Both events are counted in both rounds, so a load that reports success and failure together
    // is caught too.
    int completed = 0, failed = 0;
    auto a = p.onLoadMusicCompleted.Subscribe([&] { ++completed; });
    auto b = p.onLoadMusicError.Subscribe([&] { ++failed; });
    game::MapClips clips;
    // The song's audio is present in both rounds. Without videoOnly it still does not stand in for
    // the missing video.
    clips.musicInst = musictest::MakeClip(3);
    clips.isYoutubeVideoOnly = videoOnly;
    // The subscriptions come first because the error is raised inside this call, before a step is
    // made.
    p.LoadSongAudio(musictest::MakeSong("s", false), &clips);
    if (!videoOnly) {
      EXPECT_EQ(failed, 1) << "at once";
    }
    Step(3);
    EXPECT_EQ(completed, videoOnly ? 1 : 0);
    // Compared again after three steps: the error raised at once must not be raised a second time
    // by a later frame.
    EXPECT_EQ(failed, videoOnly ? 0 : 1);
    EXPECT_EQ(p.IsAudioLoaded(), videoOnly);
    if (videoOnly) {
      p.Play();
      Step(4);
      EXPECT_TRUE(p.instSource->source.isPlaying());
      // Four steps of 0.05 s are about 0.2 s of music, so 0.1 leaves room for a late start of the
      // audio.
      EXPECT_GT(p.GetTime(), 0.1);
    } else {
      EXPECT_NE(p.loadError.find("missing.mp4"), std::string::npos);
    }
    engine::Destroy(&p.gameObject());
    Step();
  }
}

// What reaches the song's audio and what the video: with videoOnly the base player carries
// volume, pause and time; without it the video does.
TEST_F(YoutubeVideoPlayerTest, RoutingWithAndWithoutVideoOnly) {
  for (const bool videoOnly : {true, false}) {
    SCOPED_TRACE(videoOnly ? "videoOnly" : "the video is the song");
    // The different lengths show which source answers: the audio lasts 5 s, while the 2 s clip
    // from second 1 has only about 1 s left.
    auto& p = Make(clip(), 1);
    int completed = 0;
    auto a = p.onLoadMusicCompleted.Subscribe([&] { ++completed; });
    game::MapClips clips;
    clips.musicInst = musictest::MakeClip(5);
    clips.isYoutubeVideoOnly = videoOnly;
    p.LoadSongAudio(musictest::MakeSong("s", false), &clips);
    // An implication: if the audio counts as loaded, the video is ready. It leaves open whether
    // the load has finished by now, but excludes a loaded song with an unready video.
    EXPECT_FALSE(p.IsAudioLoaded() && !p.isYoutubeReadyToStart);
    ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 20));
    EXPECT_TRUE(p.isYoutubeReadyToStart);
    EXPECT_TRUE(p.IsAudioLoaded());
    p.SetVolume(false, 0.25f);
    // The source's volume stays at 1 when the video is the song, since the change goes to the
    // video instead.
    EXPECT_EQ(p.instSource->source.volume(), videoOnly ? 0.25f : 1.0f);
    // Completion of the load does not wait for the seek to second 1, but Play() does. Waiting here
    // makes the ten steps below count from a real start.
    ASSERT_TRUE(StepUntil([&] { return p.isVideoPlayerSeekComplete; }, 5));
    p.Play();
    // Ten steps are 0.5 s. The clip runs from second 1 to about second 2, so it is still playing
    // when checked.
    Step(10);
    EXPECT_TRUE(Engine(p).isPlaying());
    EXPECT_EQ(p.instSource->source.isPlaying(), videoOnly);
    if (videoOnly) {
      EXPECT_NEAR(p.GetTime(), p.instSource->source.time(), 1e-9);
      EXPECT_NEAR(p.GetLength(), 5, 1e-3);
    } else {
      // The start second is taken off both time and length, so the music begins at 0 whatever part
      // of the video is used.
      EXPECT_NEAR(p.GetTime(), Engine(p).time() - 1, 1e-9);
      EXPECT_NEAR(p.GetLength(), Engine(p).length() - 1, 1e-9);
    }
    p.Pause();
    EXPECT_FALSE(Engine(p).isPlaying());
    EXPECT_FALSE(p.instSource->source.isPlaying());
    engine::Destroy(&p.gameObject());
    Step();
  }
}

TEST_F(YoutubeVideoPlayerTest, ASecondPreloadDropsTheFirstVideo) {
  auto& p = Make((folder_.path() / "missing.mp4").string());
  p.Preload();
  // No step is needed: a missing local file fails within Preload(). This leaves the player with
  // its error set, the state the second load has to clear.
  EXPECT_TRUE(p.isYoutubeLoadError);
  // The address is read again by the next Preload(), so the same player can be pointed at another
  // video.
  p.youtubePlayer->youtubeUrl = clip();
  p.Preload();
  EXPECT_FALSE(p.isYoutubeLoadError) << "the earlier error is forgotten";
  ASSERT_TRUE(StepUntil([&] { return p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete; }));
  EXPECT_FALSE(p.isYoutubeLoadError);
  // The clip lasts 2 s and a failed video has length 0, so a value over 1.5 shows that the second
  // video answers.
  EXPECT_GT(p.GetLength(), 1.5);
}

// A resource path plays from the installed assets: the generated intro clip.
TEST_F(YoutubeVideoPlayerTest, ResourcePathPlaysTheGeneratedClip) {
  if (!fs::exists(platform::InstalledAssetsFolder() / "Video/intro.mp4")) GTEST_SKIP() << "content not generated";
  auto& p = Make("Video/intro.mp4");
  p.Preload();
  ASSERT_TRUE(StepUntil([&] { return p.isYoutubeReadyToStart && p.isVideoPlayerSeekComplete; }));
  EXPECT_FALSE(p.isYoutubeLoadError);
  EXPECT_NEAR(p.GetLength(), 4, 0.1);
}

// The video's sound is the song: play, pause, a seek to 5 s and play again; music time is 5 s
// plus the time played and never goes back but at the seek.
TEST_F(YoutubeVideoPlayerTest, MusicTimeFollowsTheVideoAcrossPauseAndSeek) {
  const fs::path longClip = folder_.path() / "long.mp4";
  // 9 s leave room for the seek to 5 s and one more second of play without reaching the end.
  WriteLongClip(longClip, 9, true);
  auto& p = Make(longClip.string());
  int completed = 0;
  auto a = p.onLoadMusicCompleted.Subscribe([&] { ++completed; });
  // No audio clip is given, so the time and the sound can come only from the video.
  game::MapClips clips{};
  p.LoadSongAudio(musictest::MakeSong("s", false), &clips);
  ASSERT_TRUE(StepUntil([&] { return completed == 1; }, 20));
  p.Play();
  double last = p.GetTime();
  // 20 steps of 0.05 s are one second. The time is compared at every step, because a clock that
  // jumps back and recovers would still end near 1.0.
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_GE(p.GetTime(), last);
    last = p.GetTime();
  }
  EXPECT_NEAR(last, 1.0, 0.15);
  p.Pause();
  // Half a second of steps: a clock that ran on during the pause would be far outside the
  // tolerance.
  Step(10);
  EXPECT_NEAR(p.GetTime(), last, 1e-9) << "paused";
  p.ChangeTime(5);
  p.Play();
  ASSERT_TRUE(StepUntil([&] { return Engine(p).isPlaying(); }, 5));
  // Read only once the video plays. Play() waits for the seek, and the reference must be the new
  // position, from which the time may again only grow.
  last = p.GetTime();
  EXPECT_NEAR(last, 5, 0.1);
  for (int i = 0; i < 20; ++i) {
    Step();
    EXPECT_GE(p.GetTime(), last);
    last = p.GetTime();
  }
  // 5 s from the seek plus 20 steps of 0.05 s.
  EXPECT_NEAR(last, 6.0, 0.2);
}

// Here the video only accompanies the song: the player is given a separate video component and
// must start and pause it together with its own audio source.
TEST_F(YoutubeVideoPlayerTest, MusicVideoPlayerRunsTheClipWithTheSong) {
  auto& video = engine::CreateObject("map video").AddComponent<engine::VideoPlayerComponent>();
  video.SetRenderMode(engine::VideoRenderMode::TextureOnly);
  video.player.prepareOnWorker = false;
  video.player.SetSource(clip());
  auto& p = MakePlayer<game::MusicVideoPlayer>();
  p.videoPlayer = &video;
  game::MapClips clips{musictest::MakeClip(3), nullptr};
  p.LoadSongAudio(musictest::MakeSong("s", false), &clips);
  // Loading the song has to leave this off, or the video could start by itself before Play()
  // starts the music.
  EXPECT_FALSE(video.player.playOnAwake);
  Step(2);
  p.Play();
  Step(3);
  EXPECT_TRUE(video.player.isPlaying());
  EXPECT_TRUE(p.instSource->source.isPlaying());
  p.Pause();
  EXPECT_FALSE(video.player.isPlaying());
  EXPECT_FALSE(p.instSource->source.isPlaying());
}

TEST_F(YoutubeVideoPlayerTest, ListenerRaisesStartAndStopOnceEach) {
  auto& p = Make(clip());
  auto& listener = p.gameObject().AddComponent<game::VideoPlayerListener>();
  listener.videoPlayer = p.videoPlayer;
  int starts = 0, stops = 0;
  auto a = listener.OnVideoStart.Subscribe([&] { ++starts; });
  auto b = listener.OnVideoStop.Subscribe([&] { ++stops; });
  // One step with the listener in place before the video loads, so that it is already running when
  // the start comes.
  Step();
  p.Preload();
  ASSERT_TRUE(StepUntil([&] { return p.isVideoPlayerSeekComplete && p.isYoutubeReadyToStart; }));
  p.Play();
  // The 2 s clip runs out after about 40 steps; its end is what raises the stop event.
  ASSERT_TRUE(StepUntil([&] { return stops > 0; }, 200));
  // Further steps after the end: a listener that reported the stopped state on every frame would
  // count more than one stop.
  Step(10);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(stops, 1);
}

// The video goes over the main camera's picture once there is a main camera to draw over;
// without one it stays as it was set.
TEST_F(YoutubeVideoPlayerTest, AutoSetMainCameraPutsTheVideoOverTheMainCamera) {
  // The round without a camera runs first, and the camera is destroyed at the end of its own
  // round, so neither affects the other.
  for (const bool camera : {false, true}) {
    SCOPED_TRACE(camera ? "main camera" : "no camera");
    engine::GameObject* cam = nullptr;
    if (camera) {
      cam = &engine::CreateObject("Main Camera");
      // The camera is given the main camera's tag as well as the name, before the component that
      // looks for it gets its first step.
      cam->tag = "MainCamera";
      cam->AddComponent<engine::Camera>();
    }
    auto& video = engine::CreateObject("video").AddComponent<engine::VideoPlayerComponent>();
    video.SetRenderMode(engine::VideoRenderMode::TextureOnly);
    auto& aim = engine::CreateObject("aim").AddComponent<game::AutoSetMainCamera>();
    aim.videoPlayer = &video;
    engine::CreateObject("unset").AddComponent<game::AutoSetMainCamera>();  // no player: nothing to do
    Step();
    EXPECT_EQ(video.renderMode, camera ? engine::VideoRenderMode::CameraOverlay : engine::VideoRenderMode::TextureOnly);
    engine::Destroy(&video.gameObject());
    if (cam) engine::Destroy(cam);
    Step();
  }
}

}  // namespace
