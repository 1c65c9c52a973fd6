#include <gtest/gtest.h>

#include <vector>

#include "MusicFixture.h"
#include "frame/views/BPMTick.h"
#include "frame/views/BeatLength.h"
#include "frame/views/ITickListener.h"
#include "battle/music/MusicController.h"
#include "frame/config/GameConfig.h"

namespace {

using game::GameConfig;

class CountingListener : public engine::Component, public game::ITickListener {
 public:
  void Tick(int bpm) override { bpms.push_back(bpm); }
  std::vector<int> bpms;
};

/// A music clock the test sets by hand.
class ScriptedPlayer : public game::MusicPlayer {
 public:
  double GetTime() const override { return time; }
  double GetLength() const override { return length; }
  double time = 0;
  double length = 100;
};

class BeatTickTest : public musictest::MusicTest {
 protected:
  ~BeatTickTest() override {
    GameConfig::musicDelay = 0;
    GameConfig::touchTimingOffset = 0;
  }
  CountingListener& MakeListener(game::BPMTick& ticker) {
    auto& o = engine::CreateObject("listener");
    auto& l = o.AddComponent<CountingListener>();
    ticker.Add(&o);
    return l;
  }
};

TEST(BeatLengthTest, NoTempoMeansHalfASecondAndNoBeat) {
  const struct {
    int bpm;
    double length;
  } rows[] = {{120, 0.5}, {60, 1.0}, {150, 0.4}, {0, 0.5}, {-30, 0.5}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.bpm);
    EXPECT_DOUBLE_EQ(game::BeatLength(r.bpm), r.length);
    int index = 0;
    EXPECT_EQ(game::BeatDue(1e6, r.bpm, index), r.bpm > 0);
  }
}

// The ticker alone counts its own game time: a 0.5 s frame at 120 bpm gives one tick, and the
// next waits for the next whole beat; beats skipped by a long frame are not repeated.
TEST_F(BeatTickTest, TickerAloneSendsOneTickPerBeatAtMostOnePerFrame) {
  const struct {
    const char* name;
    int bpm;
    double frame;
    int frames;
    std::vector<int> ticksAfter;  // cumulative, one per frame after the first
  } rows[] = {
      // elapsed 0.5 1.0 1.5 2.0: 1.0 is not past beat 2, 2.0 not past beat 4
      {"one beat a frame", 120, 0.5, 5, {1, 1, 2, 2}},
      {"two beats a frame", 240, 0.5, 4, {1, 2, 3}},
      {"short frames", 120, 0.25, 6, {1, 1, 2, 2, 3}},
      {"no tempo", 0, 0.5, 6, {0, 0, 0, 0, 0}},
      {"negative tempo", -120, 0.5, 6, {0, 0, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    auto& o = engine::CreateObject("ticker");
    auto& ticker = o.AddComponent<game::BPMTick>();
    ticker.bpm = r.bpm;
    CountingListener& l = MakeListener(ticker);
    SetFrame(r.frame);
    Step();  // Start; then count from a zero clock
    ticker.elapsedTime = 0;
    ticker.beatIndex = 0;
    l.bpms.clear();
    for (std::size_t i = 0; i < r.ticksAfter.size(); ++i) {
      Step();
      EXPECT_EQ(static_cast<int>(l.bpms.size()), r.ticksAfter[i]) << "frame " << i + 1;
    }
    engine::Destroy(&o);
    Step();
  }
}

TEST_F(BeatTickTest, DestroyedAndInactiveListenersAreSkipped) {
  auto& o = engine::CreateObject("ticker");
  auto& ticker = o.AddComponent<game::BPMTick>();
  CountingListener& kept = MakeListener(ticker);
  CountingListener& hidden = MakeListener(ticker);
  auto& gone = engine::CreateObject("gone");
  gone.AddComponent<CountingListener>();
  ticker.Add(&gone);
  ticker.Add(&gone);
  auto& plain = engine::CreateObject("no listener");
  ticker.Add(&plain);
  ticker.Add(nullptr);
  EXPECT_EQ(ticker.listTick.size(), 3u) << "listed once, only objects with a listener";

  hidden.gameObject().SetActive(false);
  engine::Destroy(&gone);
  Step();
  ticker.TickAll(100);
  EXPECT_EQ(kept.bpms, std::vector<int>{100});
  EXPECT_TRUE(hidden.bpms.empty());
  EXPECT_EQ(ticker.listTick.size(), 2u) << "the destroyed object left the list";
  ticker.Remove(&kept.gameObject());
  ticker.TickAll(100);
  EXPECT_EQ(kept.bpms.size(), 1u);
}

// The music controller counts beats on the music clock shifted by "DTPMUSIC" + "DTCDEF" while
// the music runs, and on the scene clock before 0.1 s and in the last "DTPMUSIC" seconds.
TEST_F(BeatTickTest, MusicControllerTicksFollowTheMusicClock) {
  struct Row {
    const char* name;
    float d, c;
    int bpm;
    bool canStart;
    double length;
    std::vector<double> musicTimes;  // one per frame
    std::vector<int> ticksAfter;     // cumulative
    int changeBpmBeforeFrame = -1;   // ChangeBPM(60) before this frame
  };
  const Row rows[] = {
      {"desktop terms", 0, 0, 120, true, 100, {0.5, 1.0, 1.5, 2.2}, {1, 1, 2, 3}},
      {"phone terms shift the beat", 0.05f, 0.175f, 120, true, 100, {0.2, 0.3, 0.7, 0.75}, {0, 1, 1, 2}},
      {"a shift longer than a beat keeps every beat", 0.05f, 0.175f, 300, true, 100, {0.3, 0.5, 0.7, 0.9},
       {1, 2, 3, 4}},
      {"not started: no music ticks", 0, 0, 120, false, 100, {0.5, 1.0, 1.5, 2.2}, {0, 0, 0, 0}},
      {"ChangeBPM restarts the count", 0, 0, 120, true, 100, {0.5, 2.2, 2.3, 2.4}, {1, 2, 3, 3}, 2},
      {"no tempo", 0.05f, 0.175f, 0, true, 100, {0.05, 0.5, 1.0, 99.99}, {0, 0, 0, 0}},
      {"negative tempo", 0, 0, -60, true, 100, {0.05, 0.5, 1.0, 99.99}, {0, 0, 0, 0}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    GameConfig::musicDelay = r.d;
    GameConfig::touchTimingOffset = r.c;
    auto& o = engine::CreateObject("music");
    auto& player = o.AddComponent<ScriptedPlayer>();
    auto& mc = o.AddComponent<game::MusicController>();
    mc.musicPlayer = &player;
    mc.bpm = r.bpm;
    mc.canStartGame = r.canStart;
    player.length = r.length;
    CountingListener& l = MakeListener(mc);
    SetFrame(0.01);
    for (std::size_t i = 0; i < r.musicTimes.size(); ++i) {
      if (static_cast<int>(i) == r.changeBpmBeforeFrame) mc.ChangeBPM(60);
      player.time = r.musicTimes[i];
      Step();
      EXPECT_EQ(static_cast<int>(l.bpms.size()), r.ticksAfter[i]) << "music time " << r.musicTimes[i];
    }
    engine::Destroy(&o);
    Step();
  }
}

// Before 0.1 s of music and in its last "DTPMUSIC" seconds the scene clock counts (with the
// same shift), whether or not the game may start.
TEST_F(BeatTickTest, SceneClockTakesOverWhileTheMusicIsSilent) {
  const struct {
    const char* name;
    double musicTime;
    bool canStart;
  } rows[] = {{"before the music", 0.05, false}, {"before the music, started", 0.0, true},
              {"last DTPMUSIC seconds", 9.96, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    GameConfig::musicDelay = 0.05f;
    GameConfig::touchTimingOffset = 0.175f;
    auto& o = engine::CreateObject("music");
    auto& player = o.AddComponent<ScriptedPlayer>();
    auto& mc = o.AddComponent<game::MusicController>();
    mc.musicPlayer = &player;
    mc.bpm = 60;
    mc.canStartGame = r.canStart;
    player.length = 10;
    player.time = r.musicTime;
    CountingListener& l = MakeListener(mc);
    SetFrame(0.2);
    const double start = eng().time().timeSinceLevelLoad;
    // Scene clock from `start` in 0.2 s frames; shifted by 0.225 s, beat 0 passes on the
    // frame where the clock exceeds 0.225, beat 1 where it exceeds 1.225.
    std::vector<double> tickClocks;
    for (int i = 0; i < 8; ++i) {
      const std::size_t before = l.bpms.size();
      Step();
      if (l.bpms.size() > before) tickClocks.push_back(eng().time().timeSinceLevelLoad);
    }
    ASSERT_EQ(tickClocks.size(), 2u);
    EXPECT_GT(tickClocks[0], 0.225);
    EXPECT_LE(tickClocks[0], 0.225 + 0.2 + 1e-6);
    EXPECT_GT(tickClocks[1], 1.225);
    EXPECT_LE(tickClocks[1], 1.225 + 0.2 + 1e-6);
    EXPECT_GE(start, 0);
    engine::Destroy(&o);
    Step();
    eng().time().timeSinceLevelLoad = 0;
  }
}

}  // namespace
