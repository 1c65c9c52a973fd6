/*
 * Feeds a timed trigger with hand-picked times and steps a sprite animation through engine frames,
 * checking what each one fires or shows. The trigger tests call CheckAndTrigger directly, so time
 * is just the argument, and they read the result from counters or from a shared log of object
 * names in firing order. The animation tests depend on stepped engine time and find the current
 * frame by comparing the renderer's sprite with the fixture's own list. Both components keep state
 * between calls, so the order of calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/util/RandomUtils.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"

namespace {

// Counts its firings and, when a log is set, appends its object's name. The log is borrowed and
// has to outlive the trigger; with the default null only the count changes.
class CountingTrigger final : public game::DoTrigger {
 public:
  int count = 0;
  std::vector<std::string>* log = nullptr;
  void Trigger() override {
    ++count;
    if (log) log->push_back(gameObject().name());
  }
};

class TriggersTest : public testsupport::EngineTest {
 protected:
  /// `n` named triggers ("t0", "t1", ...) writing into `log`, and a timed trigger over them.
  game::TimeMusicTrigger& Timed(int n, float time, int random) {
    // The object names restart at t0 on each call, so log entries are unambiguous only within one
    // timed trigger's list.
    auto& t = scene().Create("Timed").AddComponent<game::TimeMusicTrigger>();
    t.timeTrigger = time;
    t.numTriggerRandom = random;
    for (int i = 0; i < n; ++i) {
      auto& c = scene().Create("t" + std::to_string(i)).AddComponent<CountingTrigger>();
      c.log = &log;
      t.listTrigger.emplace_back(&c);
    }
    return t;
  }
  std::vector<std::string> Names(const game::TimeMusicTrigger& t) const {
    std::vector<std::string> names;
    // Each slot is dereferenced unchecked, so this is for lists without empty or destroyed
    // entries.
    for (const auto& h : t.listTrigger) names.push_back(h.get()->gameObject().name());
    return names;
  }
  std::vector<std::string> log;
};

TEST_F(TriggersTest, TimeMusicTriggerFiresOnceAfterItsTime) {
  auto& o = scene().Create("Trigger");
  auto& a = o.AddComponent<CountingTrigger>();
  auto& b = o.AddComponent<CountingTrigger>();
  auto& t = o.AddComponent<game::TimeMusicTrigger>();
  t.timeTrigger = 2;
  t.listTrigger = {&a, nullptr, &b};  // an empty slot is skipped
  EXPECT_FLOAT_EQ(t.TimeTrigger(), 2);
  t.CheckAndTrigger(1);
  t.CheckAndTrigger(2);  // not greater
  EXPECT_EQ(a.count, 0);
  EXPECT_FALSE(t.isTriggered);
  t.CheckAndTrigger(2.01f);
  // Once fired, neither a later time nor an earlier one, as after a rewind, may fire the list
  // again.
  t.CheckAndTrigger(5);
  t.CheckAndTrigger(1);
  EXPECT_EQ(a.count, 1);
  EXPECT_EQ(b.count, 1);
  EXPECT_TRUE(t.isTriggered);
}

TEST_F(TriggersTest, SkipAllPastTheTimeSilencesTheTriggerForGood) {
  auto& early = Timed(2, 10, 0);
  early.SkipAll(9);  // not past: still armed
  EXPECT_FALSE(early.isTriggered);
  // Skipping past the time sets isTriggered without running the list, so the later checks find the
  // trigger already spent and the log stays empty.
  early.SkipAll(10.5f);
  EXPECT_TRUE(early.isTriggered);
  for (float t : {11.f, 20.f, 100.f}) early.CheckAndTrigger(t);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggersTest, SteppedTimesFireOnce) {
  auto& t = Timed(1, 3, 0);
  // The times run from 0 to 10 across the threshold of 3, so about seventy calls lie past it and
  // only the first of them may log.
  for (int i = 0; i <= 100; ++i) t.CheckAndTrigger(static_cast<float>(i) * 0.1f);
  EXPECT_EQ(log, std::vector<std::string>{"t0"});
}

TEST_F(TriggersTest, RandomSelectionShufflesClampsAndWritesTheCountBack) {
  struct Row {
    int triggers, count, fired, countAfter;
  };
  // A count above the list size is clamped and stored back: 5 of 3 fires 3 and leaves 3. With 0 or
  // a negative count the whole list fires in its own order and the count stays as it was. An empty
  // list turns a count of 2 into 0.
  for (const Row row : {Row{3, 5, 3, 3}, Row{4, 2, 2, 2}, Row{4, 0, 4, 0}, Row{3, -1, 3, -1}, Row{0, 2, 0, 0}}) {
    log.clear();
    eng().random().Seed(77);
    auto& t = Timed(row.triggers, 1, row.count);
    const std::vector<std::string> names = Names(t);
    // What the shared shuffle gives for the same seed.
    std::vector<std::string> expected = names;
    if (row.count >= 1) {
      // Shuffling names instead of triggers gives the same permutation, because both lists have
      // the same length and start from the same seed. The second Seed rewinds the generator so
      // that CheckAndTrigger draws the same numbers again.
      eng().random().Seed(77);
      game::RandomUtils::Shuffle(expected);
      expected.resize(static_cast<std::size_t>(row.countAfter));
      eng().random().Seed(77);
    }
    t.CheckAndTrigger(2);
    const std::string where = std::to_string(row.triggers) + " triggers, count " + std::to_string(row.count);
    EXPECT_EQ(static_cast<int>(log.size()), row.fired) << where;
    EXPECT_EQ(t.numTriggerRandom, row.countAfter) << where;
    EXPECT_EQ(log, expected) << where;
    std::vector<std::string> distinct = log;
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << where << ": each fires once";
    // Only the timed trigger's object is removed here. The counting triggers of earlier rows stay
    // in the scene under repeated names, but no later list refers to them.
    engine::Destroy(&t.gameObject());
    Step();
  }
}

TEST_F(TriggersTest, ATriggerDestroyedByAnEarlierOneIsSkipped) {
  class Destroyer final : public game::DoTrigger {
   public:
    engine::GameObject* victim = nullptr;
    void Trigger() override { engine::Destroy(victim); }
  };
  auto& t = Timed(1, 0, 0);
  auto& killer = scene().Create("killer").AddComponent<Destroyer>();
  // The victim is taken while it is still at index 0; the insert below moves it to index 1, behind
  // its destroyer, so it dies during the same pass that would have reached it.
  killer.victim = &t.listTrigger[0].get()->gameObject();
  t.listTrigger.insert(t.listTrigger.begin(), &killer);
  t.CheckAndTrigger(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggersTest, BaseTriggerDoesNothingAndAnswersTheTriggerMessage) {
  auto& o = scene().Create("Base");
  auto& base = o.AddComponent<game::DoTrigger>();
  base.Trigger();
  auto& t = o.AddComponent<game::TimeMusicTrigger>();
  t.listTrigger = {&base};
  t.CheckAndTrigger(1);
  EXPECT_TRUE(t.triggered());
  auto& counted = scene().Create("Counted").AddComponent<CountingTrigger>();
  // CountingTrigger sets up no message handling of its own, so the base class has to answer the
  // name and pass it on to the virtual override.
  EXPECT_TRUE(counted.gameObject().SendMessage("Trigger"));
  EXPECT_EQ(counted.count, 1);
}

class ImageAnimateTest : public testsupport::EngineTest {
 protected:
  ImageAnimateTest() {
    auto& o = scene().Create("Anim");
    renderer = &o.AddComponent<engine::SpriteRenderer>();
    anim = &o.AddComponent<game::ImageAnimate>();
    // Each Create call gives a distinct sprite, which lets Shown tell the frames apart by pointer
    // although their rectangles are equal.
    for (int i = 0; i < 4; ++i) frames.push_back(engine::Sprite::Create(nullptr, {0, 0, 10, 10}));
    anim->spriteList = frames;
    // Playback starts only when a test calls Play, so the frame counts below begin at a known
    // point.
    anim->autoPlay = false;
    anim->timeChange = 0.05f;  // a frame every 3 engine frames (1/60 s)
  }
  // Gives the index of the sprite on the renderer, or -1 when it is none of the fixture's frames.
  int Shown() const {
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (renderer->sprite == frames[i]) return static_cast<int>(i);
    return -1;
  }
  /// The frames shown, one entry per change, while stepping `n` engine frames.
  std::vector<int> Run(int n) {
    // The frame visible before the first step is the first entry, so a run with n changes returns
    // n + 1 entries.
    std::vector<int> seen{Shown()};
    for (int i = 0; i < n; ++i) {
      Step();
      if (Shown() != seen.back()) seen.push_back(Shown());
    }
    return seen;
  }
  engine::SpriteRenderer* renderer = nullptr;
  game::ImageAnimate* anim = nullptr;
  std::vector<engine::SpritePtr> frames;
};

TEST_F(ImageAnimateTest, FramesWrapAndStopShowsTheLast) {
  struct Row {
    int frame, shown;
  };
  // Indices wrap around the four frames in both directions: 4 becomes 0, 7 becomes 3 and -1
  // becomes 3.
  for (const Row row : {Row{0, 0}, Row{2, 2}, Row{4, 0}, Row{7, 3}, Row{-1, 3}}) {
    anim->UpdateSprite(row.frame);
    EXPECT_EQ(Shown(), row.shown) << "frame " << row.frame;
  }
  anim->Play();
  EXPECT_EQ(Shown(), 0);
  anim->Stop();
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(anim->frameIndex, 3);
  EXPECT_FALSE(anim->playing());

  // This one belongs to no object and has neither renderer nor frames, so the wrap must not divide
  // by a list size of zero.
  game::ImageAnimate empty;
  empty.UpdateSprite(4);  // no frames: nothing to show
  empty.Stop();
  EXPECT_FALSE(empty.isPlaying);
}

TEST_F(ImageAnimateTest, WithoutLoopingEachFrameShowsOnceThenItStops) {
  anim->isLoop = false;
  anim->Play();
  // Four frames of three steps need only 12 steps; the rest of the 60 show that the last frame
  // stays and nothing restarts.
  EXPECT_EQ(Run(60), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(anim->playing());
  EXPECT_EQ(Shown(), 3);
  anim->isLoop = true;
  anim->Play();
  // 24 steps at three per frame give eight changes, which with the starting frame makes nine
  // entries.
  EXPECT_EQ(Run(24), (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0}));
  EXPECT_TRUE(anim->playing());
}

TEST_F(ImageAnimateTest, ALongFrameAdvancesOneFrame) {
  anim->isLoop = false;
  anim->Play();
  auto& clock = static_cast<engine::VirtualClock&>(eng().clock());
  // One second covers twenty frame times of 0.05 s, yet the animation moves from 0 to 1 only and
  // does not catch up.
  clock.Advance(1.0);  // one frame of a whole second: many frame times
  Step();
  EXPECT_EQ(Shown(), 1);
  clock.Advance(1.0);
  Step();
  EXPECT_EQ(Shown(), 2);
}

TEST_F(ImageAnimateTest, StandsStillWithoutFramesTargetsOrFrameTime) {
  anim->timeChange = 0;
  anim->Play();
  EXPECT_EQ(Run(30), std::vector<int>{0}) << "timeChange 0";
  anim->timeChange = 0.05f;
  // This empties the component's list only; the fixture's copy still lets Shown recognise the
  // sprite left on the renderer.
  anim->spriteList.clear();
  anim->Play();
  Step(30);
  EXPECT_EQ(Shown(), 0) << "no frames";
}

TEST_F(ImageAnimateTest, AutoPlayStartsAtStartOnTheObjectsRenderer) {
  auto& o = scene().Create("Auto");
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  // Neither autoPlay nor spriteRenderer is set, so the test covers the default of playing by
  // itself and the lookup of the renderer on the same object.
  auto& a = o.AddComponent<game::ImageAnimate>();
  a.spriteList = frames;
  a.timeChange = 0.05f;
  Step();
  EXPECT_TRUE(a.playing());
  EXPECT_EQ(a.spriteRenderer.get(), &r);
  EXPECT_EQ(r.sprite, frames[0]);
  EXPECT_TRUE(o.SendMessage("Stop"));
  EXPECT_EQ(r.sprite, frames[3]);
}

}  // namespace
