/*
 * Checks how a chart of notes becomes a road of pooled platforms: their times, positions, lanes,
 * notes, moving kind and visibility. The fixture registers bare templates, and Road() wires a
 * generator to fresh pools, a chart, a pace the test controls and a scripted random source, so
 * results are exact. Init() builds the first stretch, and each GetNextPlatform() shifts the road
 * by one and returns the new target at index 1. Index 0 is the platform the ball leaves. The last
 * test moves a simulated ball along the road to show that positions and note times agree.
 */
#include <gtest/gtest.h>

#include <deque>

#include "BallTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "frame/config/GameConfig.h"
#include "frame/pool/Pool.h"
#include "modes/action/ball/road/LevelGenerator.h"
#include "modes/action/ball/road/Platform.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::LevelGenerator;
using game::Platform;

// Supplies the ball's speed, its z and the song time, from which the generator places platforms. A
// test that changes them must do so before Init(), as the platforms are placed there.
struct FakePace : game::RoadPace {
  float speed = 15, z = 3;
  double time = 0;
  float BallSpeed() const override { return speed; }
  float BallRootZ() const override { return z; }
  double MusicTime() const override { return time; }
};

class LevelGeneratorTest : public testsupport::EngineTest {
 protected:
  LevelGeneratorTest() {
    auto& t = eng().templates();
    t.Register("TestPlatform", [](engine::GameObject& o) { o.AddComponent<Platform>(); });
    t.Register("TestMovingPlatform", [](engine::GameObject& o) {
      // The tag is what tells a moving platform from a plain one in these tests; both templates
      // otherwise hold the same component.
      o.tag = std::string(Platform::kMovingTag);
      o.AddComponent<Platform>();
    });
    t.Register("TestPlatformBack", [](engine::GameObject& o) { o.AddComponent<Platform>(); });
  }

  game::Pool& MakePool(const char* prefab) {
    engine::GameObject& o = scene().Create(prefab);
    o.SetActive(false);  // the pool wakes once it knows its template
    auto& pool = o.AddComponent<game::Pool>();
    // Starting empty also makes queued() meaningful: a count above zero means that an instance was
    // given back.
    pool.startAmount = 0;  // instances only on demand
    pool.itemPrefab = prefab;
    o.SetActive(true);
    return pool;
  }

  LevelGenerator& Road(const std::vector<balltest::NoteSpec>& notes) {
    // Replaces the chart of an earlier call. A test may call Road() several times and gets a new
    // generator with its own pools and counters each time.
    chart_ = balltest::MakeChart(scene(), notes);
    auto& g = scene().Create("road").AddComponent<LevelGenerator>();
    g.platformPool = &MakePool("TestPlatform");
    g.movingPlatformPool = &MakePool("TestMovingPlatform");
    g.platformBackPool = &MakePool("TestPlatformBack");
    g.music = chart_.music;
    g.pace = &pace_;
    // The lane thresholds for zero experience, 0.8, 0.6 and 0.15 s, are the ones the lane table
    // below is built on.
    g.laneConfig = LevelGenerator::LaneConfigFor(0);
    // lane steps take the low end; moving rolls come from the script (99: never moves)
    g.random = [this](int lo, int hi) {
      // The upper bound tells the two uses apart: 100 means a moving roll, and other bounds belong
      // to lane steps. The bound is exclusive, so 99 is the highest roll there is.
      if (hi != 100) return lo;
      if (rolls_.empty()) return 99;
      const int r = rolls_.front();
      rolls_.pop_front();
      return r;
    };
    return g;
  }

  static std::vector<balltest::NoteSpec> Spaced(int n, float gap, float from = 1) {
    std::vector<balltest::NoteSpec> notes;
    // Note ids run 0, 1, 2, 3 and start over, so neighbours always differ.
    for (int i = 0; i < n; ++i) notes.emplace_back(from + gap * i, i % 4, true);
    return notes;
  }

  FakePace pace_;
  balltest::ChartObject chart_{};
  std::deque<int> rolls_;
};

TEST_F(LevelGeneratorTest, LaneConfigByExperience) {
  const auto first = LevelGenerator::LaneConfigFor(0);
  EXPECT_FLOAT_EQ(first.time_change_4_lane, 0.8f);
  EXPECT_FLOAT_EQ(first.time_change_3_lane, 0.6f);
  EXPECT_FLOAT_EQ(first.time_change_2_lane, 0.15f);
  // An experience this large gets the fallback set, whose thresholds are longer than those for a
  // beginner, so the same gap may give a smaller step.
  const auto fallback = LevelGenerator::LaneConfigFor(9999999);
  EXPECT_FLOAT_EQ(fallback.time_change_4_lane, 1.5f);
  EXPECT_FLOAT_EQ(fallback.time_change_3_lane, 0.9f);
  EXPECT_FLOAT_EQ(fallback.time_change_2_lane, 0.4f);
  EXPECT_FLOAT_EQ(fallback.time_change_1_lane, 0.2f);
}

TEST_F(LevelGeneratorTest, LaneChoiceTable) {
  LevelGenerator& g = Road({});
  // Without a previous platform the road starts in the middle lane, whatever the note id.
  EXPECT_EQ(g.ChooseLane(nullptr, 3, 1), 2);
  Platform& prev = scene().Create("prev").AddComponent<Platform>();
  prev.currentLane = 2;
  prev.timePlay = 10;
  struct Case {
    int prevId, id;
    float gap;
    // A higher id steps to the right and a lower one to the left, and the gap sets how far. From
    // lane 2 a gap of 0.8 gives 2 + 3 = 5 or 2 + 4 = 6, both clamped to 4; a gap of 0.1 gives 2 +
    // 1 = 3 or 2 - 1 = 1. Notes 1 and 2 following each other keep the lane.
    int lowLane, highLane;  // with the random step at its low and its high end
  } cases[] = {
      {1, 1, 2.0f, 2, 2},  {1, 2, 2.0f, 2, 2},   {2, 1, 2.0f, 2, 2},   // kept
      {0, 3, 0.8f, 4, 4},  {3, 0, 0.8f, 0, 0},                          // 3-4, clamped
      {0, 3, 0.6f, 4, 4},  {3, 0, 0.6f, 0, 0},                          // 2-3
      {0, 3, 0.15f, 4, 4}, {0, 3, 0.1f, 3, 3},  {3, 0, 0.1f, 1, 1},    // 2, 1
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.prevId << "->" << k.id << " gap " << k.gap);
    prev.noteData = game::GlimberNoteData(0, 10, k.prevId, 1, true, 0, "");
    g.random = [](int lo, int) { return lo; };
    EXPECT_EQ(g.ChooseLane(&prev, k.id, 10 + k.gap), k.lowLane);
    // The bound is exclusive, so hi - 1 is the largest step that can be drawn.
    g.random = [](int, int hi) { return hi - 1; };
    EXPECT_EQ(g.ChooseLane(&prev, k.id, 10 + k.gap), k.highLane);
  }
  // from lane 0 the steps are seen unclamped
  prev.currentLane = 0;
  prev.noteData = game::GlimberNoteData(0, 10, 0, 1, true, 0, "");
  // Each gap sits on or below a threshold and goes with its smallest and largest step. At 0.15 and
  // 0.1 the two are equal, so chance plays no part there.
  const std::pair<float, std::pair<int, int>> steps[] = {{0.8f, {3, 4}}, {0.6f, {2, 3}}, {0.15f, {2, 2}}, {0.1f, {1, 1}}};
  for (const auto& [gap, range] : steps) {
    g.random = [](int lo, int) { return lo; };
    EXPECT_EQ(g.ChooseLane(&prev, 3, 10 + gap), range.first) << gap;
    g.random = [](int, int hi) { return hi - 1; };
    EXPECT_EQ(g.ChooseLane(&prev, 3, 10 + gap), range.second) << gap;
  }
}

TEST_F(LevelGeneratorTest, RoadOfSevenFollowsTheNotes) {
  // the note 0.1 s after another is dropped
  LevelGenerator& g = Road({{1, 0, true}, {1.1f, 1, true}, {1.5f, 1, false}, {2, 2, true}, {3, 3, true},
                            {4, 0, true}, {5, 1, true}, {6, 2, true}, {7, 3, true}});
  g.Init();
  ASSERT_EQ(g.platforms.size(), 7u);
  // The platform at 0 is the start and carries no note. The notes at 1.1 and 1.5 get no platform,
  // so the rest fall on whole seconds.
  const float times[] = {0, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 7; ++i) {
    Platform* p = g.PlatformAt(i);
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->timePlay, times[i]);
    // Distance is time multiplied by speed, counted from the ball: the platform for second 2 lies
    // at 3 + 2 * 15 = 33.
    EXPECT_FLOAT_EQ(g.GetSpecificPlatform(i)->localPosition().z, pace_.z + times[i] * pace_.speed);
    EXPECT_FLOAT_EQ(g.GetSpecificPlatform(i)->localPosition().x, LevelGenerator::laneX[p->currentLane]);
    // The back plane must share its platform's z, as the two are looked up by the same index.
    EXPECT_FLOAT_EQ(g.GetSpecificPlatformBack(i)->localPosition().z, g.GetSpecificPlatform(i)->localPosition().z);
    EXPECT_EQ(p->noteData.has_value(), i > 0);
  }
  EXPECT_EQ(g.PlatformAt(0)->currentLane, 2);
  EXPECT_EQ(g.PlatformAt(1)->spriteName, "note0");
  // advancing: the third becomes the target, the road keeps seven
  engine::Transform* third = g.GetSpecificPlatform(2);
  EXPECT_EQ(g.GetNextPlatform(), third);
  EXPECT_EQ(g.platforms.size(), 7u);
  EXPECT_FLOAT_EQ(g.PlatformAt(6)->timePlay, 7);
  EXPECT_EQ(g.PlatformAt(6)->lastTrigger, "Spawn");
  // past the chart: note-less platforms 30 s apart
  g.GetNextPlatform();
  g.GetNextPlatform();
  // After three advances the road holds the times 3, 4, 5, 6, 7, 37 and 67: the last note, then
  // two steps of 30.
  EXPECT_FLOAT_EQ(g.PlatformAt(4)->timePlay, 7);
  EXPECT_FALSE(g.PlatformAt(5)->noteData);
  EXPECT_FLOAT_EQ(g.PlatformAt(5)->timePlay, 37);
  EXPECT_FLOAT_EQ(g.PlatformAt(6)->timePlay, 67);
}

TEST_F(LevelGeneratorTest, ShortChartsKeepThreePlatforms) {
  for (const auto& notes : {std::vector<balltest::NoteSpec>{}, std::vector<balltest::NoteSpec>{{2, 1, true}}}) {
    SCOPED_TRACE(notes.size());
    LevelGenerator& g = Road(notes);
    g.Init();
    ASSERT_EQ(g.platforms.size(), 3u);
    EXPECT_EQ(g.PlatformAt(1)->noteData.has_value(), !notes.empty());
    // An empty chart gives the times 0, 30 and 60, and the single note at 2 gives 0, 2 and 32.
    const float last = notes.empty() ? 30 : 2;
    EXPECT_FLOAT_EQ(g.PlatformAt(2)->timePlay, last + 30);
    ASSERT_NE(g.GetNextPlatform(), nullptr);
    EXPECT_EQ(g.platforms.size(), 3u);
    testsupport::LogCapture log;
    // With three platforms index 3 is the first one out of range; it yields null and a log line
    // instead of reading past the end.
    EXPECT_EQ(g.GetSpecificPlatform(3), nullptr);
    EXPECT_TRUE(log.Contains("no platform 3"));
  }
}

TEST_F(LevelGeneratorTest, BuildingStopsAfterFiftySkips) {
  // These notes come 0.05 s after the start platform, too soon to get a platform of their own.
  // There are more than fifty of them, so building gives up before it reaches the usable note at
  // 10 and falls back to platforms without notes.
  std::vector<balltest::NoteSpec> notes(55, {0.05f, 1, true});
  notes.emplace_back(10.f, 2, true);
  LevelGenerator& g = Road(notes);
  g.Init();
  ASSERT_EQ(g.platforms.size(), 3u);
  EXPECT_FALSE(g.PlatformAt(1)->noteData);
  EXPECT_FLOAT_EQ(g.PlatformAt(1)->timePlay, 30);
}

TEST_F(LevelGeneratorTest, MovingChanceCounter) {
  LevelGenerator& g = Road({});
  // A roll passes when it is not above the chance. A failure adds 30, so 1 fails against 0 and 31
  // fails against 30; 60 then passes against 60 and sets the chance back to 30.
  EXPECT_FALSE(g.MovingChanceTest(1));  // 0 at first: only a roll of 0 passes
  EXPECT_FLOAT_EQ(g.movingChance, 30);
  EXPECT_FALSE(g.MovingChanceTest(31));
  EXPECT_FLOAT_EQ(g.movingChance, 60);
  EXPECT_TRUE(g.MovingChanceTest(60));
  EXPECT_FLOAT_EQ(g.movingChance, 30);
  // A new generator starts again at 0, where a roll of 0 is enough.
  LevelGenerator& h = Road({});
  EXPECT_TRUE(h.MovingChanceTest(0));
}

TEST_F(LevelGeneratorTest, MovingPlatformsNeedRoomAndNoTestSwitch) {
  struct Case {
    float gap;
    bool testMode;
    bool moves;
  } cases[] = {{1.0f, false, true}, {0.45f, false, false}, {1.0f, true, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.gap << " " << k.testMode);
    // The switch is static and outlives the test, so it is put back at the end; left on, it would
    // stop moving platforms in later tests.
    game::GameConfig::testMode = k.testMode;
    LevelGenerator& g = Road(Spaced(20, k.gap));
    g.Init();
    // Scripted only after Init(), so that the platforms built there cannot use up the roll meant
    // for the next one.
    rolls_ = {0};
    g.GetNextPlatform();
    EXPECT_EQ(g.platforms.back()->tag == Platform::kMovingTag, k.moves);
    // At a gap of 0.45 the chance is not even tried and stays 0. With the test switch on it is
    // still tried and counted, although the platform does not move.
    EXPECT_FLOAT_EQ(g.movingChance, k.gap < 0.5f ? 0 : 30);
    // a moving platform goes back to its own pool
    for (int i = 0; i < 7; ++i) g.GetNextPlatform();
    EXPECT_EQ(g.movingPlatformPool->queued() > 0, k.moves);
  }
  game::GameConfig::testMode = false;
}

// A first note long after the start: stones without a note, a second apart in the middle
// lane, lead up to it, one step short of it; a first note soon after the start has none.
TEST_F(LevelGeneratorTest, ALongWaitForTheFirstNoteIsSteppedWithStonesUpToIt) {
  struct Case {
    const char* name;
    float first;                // the first note's time
    // A stone is placed only if a whole step still fits before the note. For 6.5 the stone at 5
    // leaves 1.5 s, but one at 6 would leave just 0.5 s and is left out.
    std::vector<float> stones;  // the stones' times, after the start platform at 0
  } cases[] = {{"four seconds or less: straight to the note", 4, {}},
               {"ten seconds: nine stones", 10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
               {"six and a half: up to a step before the note", 6.5f, {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelGenerator& g = Road(Spaced(8, 0.7f, c.first));
    g.Init();
    // the road as the ball lands on it: every platform made, in order
    std::vector<float> times;
    std::vector<bool> withNote;
    std::vector<int> lanes;
    for (int i = 0; i < 7; ++i) {
      times.push_back(g.PlatformAt(i)->timePlay);
      withNote.push_back(g.PlatformAt(i)->noteData.has_value());
      lanes.push_back(g.PlatformAt(i)->currentLane);
    }
    // Seven platforms plus the stones plus two is the start, the stones and exactly the eight
    // notes. One advance more would add a platform past the chart, and the check for notes at the
    // end would fail.
    for (std::size_t k = 0; k < c.stones.size() + 2; ++k) {
      ASSERT_NE(g.GetNextPlatform(), nullptr);
      times.push_back(g.PlatformAt(6)->timePlay);
      withNote.push_back(g.PlatformAt(6)->noteData.has_value());
      lanes.push_back(g.PlatformAt(6)->currentLane);
    }
    EXPECT_FLOAT_EQ(times[0], 0);
    for (std::size_t k = 0; k < c.stones.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_FLOAT_EQ(times[k + 1], c.stones[k]);
      EXPECT_FALSE(withNote[k + 1]);
      EXPECT_EQ(lanes[k + 1], LevelGenerator::LANE_2);
    }
    // Index 0 is the start platform, so the first note follows directly after the stones.
    const std::size_t note = c.stones.size() + 1;
    EXPECT_FLOAT_EQ(times[note], c.first);
    for (std::size_t k = note; k < times.size(); ++k) EXPECT_TRUE(withNote[k]) << "no stones once the notes come";
  }
}

TEST_F(LevelGeneratorTest, VisibleUpToEightyAhead) {
  LevelGenerator& g = Road(Spaced(10, 1));
  g.Init();
  // The distance counts from the ball's z, not from the origin, and the limit is exclusive: 79.9
  // ahead is shown and 80 is not.
  g.GetSpecificPlatform(1)->SetLocalPosition({0, 0, pace_.z + 79.9f});
  g.GetSpecificPlatform(2)->SetLocalPosition({0, 0, pace_.z + 80.f});
  g.UpdateVisibility();
  EXPECT_TRUE(g.platforms[1]->activeSelf());
  EXPECT_FALSE(g.platforms[2]->activeSelf());
}

TEST_F(LevelGeneratorTest, BallAtRoadSpeedLandsOnTheNotes) {
  // The road must allow for song time already gone. The note at 2 s has to lie at -7 + (2 - 0.5) *
  // 18 = 20, where a ball at speed 18 arrives after 1.5 s.
  pace_.time = 0.5;  // the road is built a little into the song
  pace_.z = -7;
  pace_.speed = 18;
  LevelGenerator& g = Road(Spaced(30, 0.7f, 2));
  g.Init();
  // the ball advances frame by frame; each landing advances the road
  const float frame = 1.f / 60;
  float ballZ = pace_.z;
  double t = pace_.time;
  int landed = 0;
  engine::Transform* target = g.GetSpecificPlatform(1);
  // The time limit ends the loop if the ball never reaches a platform; the count after it then
  // fails.
  while (landed < 10 && t < 60) {
    t += frame;
    ballZ += pace_.speed * frame;
    if (ballZ >= target->localPosition().z) {
      Platform* p = target->gameObject().GetComponent<Platform>();
      // landed in the frame that holds the note's time
      EXPECT_LE(p->timePlay, t + 1e-4) << "platform " << landed + 2;
      EXPECT_GT(p->timePlay, t - frame - 1e-4) << "platform " << landed + 2;
      ++landed;
      target = g.GetNextPlatform();
      ASSERT_NE(target, nullptr);
    }
  }
  EXPECT_EQ(landed, 10);
}

}  // namespace
