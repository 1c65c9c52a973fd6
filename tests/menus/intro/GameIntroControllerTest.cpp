// The intro controller over a scripted player: which intro each start plays and marks, when
// the preload counts as done, playing to the length or the player's end, skipping, the
// preload time-out, failures before and during playback, and the menu music.
#include <gtest/gtest.h>

#include "IntroFixture.h"
#include "engine/audio/AudioSystem.h"
#include "frame/audio/AudioManager2.h"
#include "support/LogCapture.h"

namespace {

using introtest::IntroTest;
using Preloaded = introtest::ScriptedIntroPlayer::Preloaded;

// The two intros in the order the controller offers them. The address is also the key of the saved
// seen flag, so these strings must match the configured ones exactly.
const std::string kFirst = "Video/first.mp4";
const std::string kSecond = "https://cdn.example.com/second.webm?sig=1";

// Drives the controller against a player that reports only what a test tells it to. LoadStart()
// gives a new start with its own controller and player, while the seen flags stay in the
// preferences from one start to the next unless a test deletes them.
class GameIntroControllerTest : public IntroTest {
 protected:
  /// One start as the home screen drives it: preload, wait until preloaded, play.
  void Start(bool loads = true) {
    auto& c = LoadStart();
    c.PreloadGameIntro();
    // The player is scripted only when an intro was chosen; with both seen there is no preload to
    // answer.
    if (c.chosen()) {
      if (loads)
        player().Ready();
      else
        player().Error();
    }
    // One step lets the controller take in the player's report. A load error also counts as
    // preloaded, so HasIntro() is what decides whether there is something to play.
    Step();
    ASSERT_TRUE(c.IsPreloaded());
    if (c.HasIntro()) c.PlayGameIntro();
  }
};

// The rows depend on their order, since each start reads the flags the earlier ones saved. The
// failed first start leaves both unseen, so the second start is offered the same intro again.
TEST_F(GameIntroControllerTest, EachStartPlaysTheFirstIntroNotYetSeen) {
  const struct {
    bool loads;
    std::string played;  // empty: none
    bool firstSeen, secondSeen;
  } starts[] = {
      {false, "", false, false},      // the first fails to load: nothing played or marked
      {true, kFirst, true, false},    // offered again, and plays
      {true, kSecond, true, true},    // then the second
      {true, "", true, true},         // both seen: nothing
  };
  int n = 0;
  for (const auto& s : starts) {
    SCOPED_TRACE(++n);
    Start(s.loads);
    // A start may have no player object, which counts as zero plays here.
    const int plays = intro().youtubeVideoPlayer ? player().plays : 0;
    EXPECT_EQ(plays, s.played.empty() ? 0 : 1);
    EXPECT_EQ(intro().isPlaying, !s.played.empty());
    if (!s.played.empty()) {
      // A single preload shows that the player belongs to this start alone, and that the
      // controller asked for one intro and not for both.
      ASSERT_EQ(player().preloads.size(), 1u);
      EXPECT_EQ(player().preloads.back().url, s.played);
    }
    EXPECT_EQ(Seen(kFirst), s.firstSeen);
    EXPECT_EQ(Seen(kSecond), s.secondSeen);
  }
  EXPECT_TRUE(player().preloads.empty()) << "with both seen the player is never asked";
  EXPECT_TRUE(intro().IsPreloaded());
  EXPECT_FALSE(container().activeSelf());
}

TEST_F(GameIntroControllerTest, TwoEntriesOfOneAddressShareTheirSeenFlag) {
  // The second entry differs from the first only in its start time. Playing the first sets the
  // flag kept under their common address, so the next start passes over the copy and takes b.
  // Times left out of the entry arrive at the player as 0.
  WriteConfig(R"({"listGameIntroData": [{"url": "Video/a.mp4"}, {"url": "Video/a.mp4", "startTime": 1},
                                        {"url": "Video/b.mp4"}]})");
  Start();
  EXPECT_EQ(player().preloads, (std::vector<Preloaded>{{"Video/a.mp4", 0, 0}}));
  Start();
  EXPECT_EQ(player().preloads, (std::vector<Preloaded>{{"Video/b.mp4", 0, 0}})) << "the copy of a counts as seen";
}

TEST_F(GameIntroControllerTest, PreloadShowsTheContainerHidesTheObjectsAndHandsThePartOver) {
  auto& c = LoadStart();
  EXPECT_FALSE(container().activeSelf());
  c.PreloadGameIntro();
  EXPECT_TRUE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(false));
  // The intro's part, from 2 s to 5 s, goes to the player along with the address.
  EXPECT_EQ(player().preloads, (std::vector<Preloaded>{{kFirst, 2, 5}}));
  EXPECT_EQ(player().youtubePlayer->youtubeUrl, kFirst);
  c.PreloadGameIntro();
  EXPECT_EQ(player().preloads.size(), 1u) << "a second call changes nothing";
}

// IsPreloaded() tells that waiting is over, for good or ill; HasIntro() tells that there is
// something to play. A load error therefore gives true and false, while a ready player with its
// seek pending gives false for both.
TEST_F(GameIntroControllerTest, IsPreloadedFollowsReadinessSeekAndError) {
  const struct {
    const char* state;
    void (*script)(introtest::ScriptedIntroPlayer&);
    bool preloaded, hasIntro;
  } rows[] = {
      {"loading", [](auto&) {}, false, false},
      {"ready, seek pending", [](auto& p) { p.Ready(false); }, false, false},
      {"ready and sought", [](auto& p) { p.Ready(); }, true, true},
      {"load error", [](auto& p) { p.Error(); }, true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.state);
    auto& c = LoadStart();
    c.PreloadGameIntro();
    // No step runs between the script and the checks, so both answers must follow the player's
    // state at once.
    r.script(player());
    EXPECT_EQ(c.IsPreloaded(), r.preloaded);
    EXPECT_EQ(c.HasIntro(), r.hasIntro);
  }
}

TEST_F(GameIntroControllerTest, NoIntroLeftOrNoPlayerIsPreloadedAtOnce) {
  auto& seenAll = LoadStart();
  // The flags are set after the start has loaded but before the preload, so this also shows that
  // the intro is chosen in PreloadGameIntro() and not earlier.
  prefs_.SetInt(game::GameIntroStorage::ShownKey(kFirst), 1);
  prefs_.SetInt(game::GameIntroStorage::ShownKey(kSecond), 1);
  seenAll.PreloadGameIntro();
  EXPECT_FALSE(seenAll.chosen());
  EXPECT_TRUE(seenAll.IsPreloaded());
  EXPECT_FALSE(seenAll.HasIntro());
  EXPECT_FALSE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(true));

  prefs_.DeleteAll();
  auto& noPlayer = LoadStart();
  engine::Destroy(noPlayer.youtubeVideoPlayer.get());
  // Lets the destruction take effect before the preload looks for the player.
  Step();
  testsupport::LogCapture log;
  noPlayer.PreloadGameIntro();
  EXPECT_TRUE(noPlayer.IsPreloaded());
  EXPECT_FALSE(noPlayer.HasIntro());
  // Having no player is a failure and is logged once, unlike having no intro left; the screen ends
  // up the same in both cases.
  EXPECT_TRUE(noPlayer.failed());
  EXPECT_FALSE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(true));
  EXPECT_EQ(log.Count("game intro:"), 1);
}

TEST_F(GameIntroControllerTest, PlayingEndsAfterTheLengthAndBringsTheObjectsBack) {
  auto& c = LoadStart();
  c.PreloadGameIntro();
  player().Ready();
  player().length = 3;
  c.PlayGameIntro();
  EXPECT_EQ(player().plays, 1);
  EXPECT_TRUE(Seen(kFirst)) << "marked when playback starts";
  // The end is pinned from both sides: at 2.9 s the 3 s length has not run out, and 0.2 s later,
  // at 3.1 s, it has.
  StepSeconds(2.9);
  EXPECT_TRUE(c.isPlaying);
  EXPECT_TRUE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(false));
  StepSeconds(0.2);
  EXPECT_FALSE(c.isPlaying);
  EXPECT_FALSE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(true));
  EXPECT_FALSE(object("Title").activeSelf()) << "inactive before the intro: stays so";
  c.PlayGameIntro();
  EXPECT_EQ(player().plays, 1) << "an intro plays once";
}

TEST_F(GameIntroControllerTest, SkipRestoresAtOnceAndTheFinishNeverRunsAfter) {
  auto& c = LoadStart();
  c.PreloadGameIntro();
  player().Ready();
  c.PlayGameIntro();
  StepSeconds(1);
  c.SkipGameIntro();
  EXPECT_FALSE(c.isPlaying);
  EXPECT_FALSE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(true));
  EXPECT_TRUE(Seen(kFirst)) << "started, then skipped: counts as shown";
  // Were the finish routine still waiting, it would hide the container again at 4 s.
  container().SetActive(true);
  // One second was played before the skip, so four more reach 5 s, past the 4 s at which a
  // leftover routine would act on the container.
  StepSeconds(4);
  EXPECT_TRUE(container().activeSelf());
}

TEST_F(GameIntroControllerTest, SkipBeforePlaybackEndsTheIntroUnmarked) {
  auto& c = LoadStart();
  c.PreloadGameIntro();
  c.SkipGameIntro();
  // The player becomes ready only after the skip. That late report must not bring the intro back,
  // and as playback never started, the intro stays unseen and can be offered at a later start.
  player().Ready();
  EXPECT_FALSE(c.HasIntro());
  c.PlayGameIntro();
  EXPECT_EQ(player().plays, 0);
  EXPECT_FALSE(Seen(kFirst));
  EXPECT_TRUE(ObjectsShown(true));
}

TEST_F(GameIntroControllerTest, WithoutALengthItWaitsForTheEndBoundedByThePart) {
  const struct {
    bool raiseEnd;
    double endsBy;  // seconds after play
  } rows[] = {{true, 1.0}, {false, 3.0}};  // the part of the first intro: 5 - 2 s
  for (const auto& r : rows) {
    SCOPED_TRACE(r.raiseEnd);
    // Playing marks the first intro as seen. Without clearing the flags, the second row would be
    // given the other intro, and the 3 s bound would not be the one under test.
    prefs_.DeleteAll();
    auto& c = LoadStart();
    c.PreloadGameIntro();
    player().Ready();
    // A length of 0 means the player does not know it, so the controller relies on the player's
    // end report, with the part's 5 - 2 = 3 s as the limit.
    player().length = 0;
    c.PlayGameIntro();
    // With an end report the intro still plays at 0.9 s and stops within 0.05 s of the report.
    // Without one it still plays at 2.9 s and has stopped by 3.1 s.
    StepSeconds(r.endsBy - 0.1);
    EXPECT_TRUE(c.isPlaying);
    if (r.raiseEnd) player().End();
    StepSeconds(r.raiseEnd ? 0.05 : 0.2);
    EXPECT_FALSE(c.isPlaying);
    EXPECT_TRUE(ObjectsShown(true));
  }
}

// Neither row starts playback, so the first intro stays unseen and both rows get it without the
// flags being cleared.
TEST_F(GameIntroControllerTest, APreloadThatNeverSettlesTimesOutAfterTenSeconds) {
  const struct {
    const char* stall;
    bool ready, sought;
  } rows[] = {{"nothing reported", false, false}, {"a seek that never lands", true, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.stall);
    testsupport::LogCapture log;
    auto& c = LoadStart();
    c.PreloadGameIntro();
    if (r.ready) player().Ready(r.sought);
    // The limit lies between the two checks: 9.9 s is still waiting, and 0.15 s more makes 10.05
    // s. Readiness without a finished seek does not stop this clock.
    StepSeconds(9.9);
    EXPECT_FALSE(c.IsPreloaded());
    EXPECT_TRUE(container().activeSelf());
    StepSeconds(0.15);
    EXPECT_TRUE(c.IsPreloaded());
    EXPECT_FALSE(c.HasIntro());
    EXPECT_FALSE(container().activeSelf());
    EXPECT_TRUE(ObjectsShown(true));
    c.PlayGameIntro();
    EXPECT_EQ(player().plays, 0);
    EXPECT_FALSE(Seen(kFirst));
    player().Ready();  // too late: the intro stays failed
    Step();
    EXPECT_FALSE(c.HasIntro());
    // The time-out is reported once, even though the controller goes on being stepped and is asked
    // to play afterwards.
    EXPECT_EQ(log.Count("not ready after 10 s"), 1);
  }
}

TEST_F(GameIntroControllerTest, ALoadErrorRestoresTheScreenAndAFailureMidPlayEndsIt) {
  testsupport::LogCapture log;
  auto& failing = LoadStart();
  failing.PreloadGameIntro();
  player().Error();
  Step();
  EXPECT_TRUE(failing.failed());
  EXPECT_FALSE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(true));
  EXPECT_EQ(log.Count("cannot be loaded"), 1);

  // The failed load left the first intro unseen, so this new start is given the same one, now with
  // a player that gets ready.
  auto& c = LoadStart();
  c.PreloadGameIntro();
  player().Ready();
  c.PlayGameIntro();
  StepSeconds(1);
  // The error flag is raised while the intro plays, after readiness was already reported, so the
  // controller has to keep watching the player during playback.
  player().isYoutubeLoadError = true;
  Step(2);
  EXPECT_FALSE(c.isPlaying);
  EXPECT_FALSE(container().activeSelf());
  EXPECT_TRUE(ObjectsShown(true));
  EXPECT_EQ(log.Count("stopped playing"), 1);
  EXPECT_TRUE(Seen(kFirst)) << "it had started";
}

TEST_F(GameIntroControllerTest, PlayAskedWhileLoadingWaitsForReadiness) {
  auto& c = LoadStart();
  c.PreloadGameIntro();
  // The request is made once, before the player is ready, and must be remembered: the play checked
  // below comes from readiness alone, with no second call.
  c.PlayGameIntro();
  Step(3);
  EXPECT_EQ(player().plays, 0);
  player().Ready();
  Step();
  EXPECT_EQ(player().plays, 1);
  EXPECT_TRUE(c.isPlaying);
}

TEST_F(GameIntroControllerTest, TheMenuMusicPausesWhileAnIntroPlays) {
  testsupport::TempFolder assets;
  engine::AudioConfig config;
  config.output = engine::AudioOutput::Offline;
  config.assets = assets.path();
  // The audio system is created before the manager is asked for, and its output is offline, so no
  // sound device is needed.
  engine::AudioSystem audio(config);
  auto* manager = game::AudioManager2::Instance();
  ASSERT_NE(manager, nullptr);
  // The clip holds 20 s of two-channel sound at 48000 frames a second. The two rows step through
  // about 5 s in all, so the music cannot end by itself and spoil the last check.
  manager->PlayBGMusic(std::make_shared<engine::AudioClip>("theme", 2, 48000, std::vector<float>(48000 * 2 * 20, 0.1f)),
                       false);
  ASSERT_TRUE(manager->music().isPlaying());
  const struct {
    const char* ending;
    bool skip;
  } rows[] = {{"played to the end", false}, {"skipped", true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.ending);
    prefs_.DeleteAll();
    auto& c = LoadStart();
    c.PreloadGameIntro();
    player().Ready();
    c.PlayGameIntro();
    EXPECT_TRUE(manager->music().isPaused());
    StepSeconds(1);
    // Both endings must resume the music: a skip does so without a further step, while the other
    // row runs on to 4.1 s so that the intro finishes by itself.
    if (r.skip) c.SkipGameIntro();
    else StepSeconds(3.1);
    EXPECT_FALSE(c.isPlaying);
    EXPECT_TRUE(manager->music().isPlaying());
  }
}

}  // namespace
