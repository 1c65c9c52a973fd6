// The counting number, the typewriter text, the ring effect, the lane hit effect and the
// one-line helpers, on the virtual clock.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/pool/Pool.h"
#include "frame/ui/effects/IdleMotions.h"
#include "frame/ui/effects/NumberRunning.h"
#include "frame/ui/effects/RoundRingEffect.h"
#include "frame/ui/effects/SmallEffects.h"
#include "frame/ui/effects/TextAnimation.h"
#include "frame/ui/effects/TouchEffect.h"
#include "frame/views/characters/Triggers.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// Drives the interface effects frame by frame on a virtual clock, so durations become exact frame
// counts. Tests put an effect on a new scene object, start it, step the engine and compare text,
// colour, scale or activity with the expected frame. Several effects read their settings when
// enabled, so those tests build them on an inactive object and activate it last. Tests that change
// the time scale set it back to 1 at the end.
class CountingTrigger final : public DoTrigger {
 public:
  void Trigger() override { ++fired; }
  int fired = 0;
};

class EffectsTest : public testsupport::EngineTest {
 protected:
  EffectsTest() : tweens_(eng()) {}
  engine::TweenManager tweens_;
  // The reference form of dynamic_cast throws if the engine runs on another clock, so a wrong
  // setup fails at once.
  engine::VirtualClock& clock() { return dynamic_cast<engine::VirtualClock&>(eng().clock()); }

  // Holds references to components owned by the scene object, so it is usable only while that
  // object exists.
  struct Counter {
    NumberRunning& run;
    engine::ui::Text& text;
  };
  // The text is not handed to the counter explicitly; the two work together by sitting on the same
  // object.
  Counter MakeCounter() {
    auto& go = scene().Create("Counter");
    auto& text = go.AddComponent<engine::ui::Text>();
    auto& run = go.AddComponent<NumberRunning>();
    Step();  // Start, and a frame time for the step
    return {run, text};
  }
};

TEST_F(EffectsTest, CountingUpAndDownEndsOnTheTargetAndCallsBackOnce) {
  // The step is the distance covered in one frame, cut to a whole number: 1000 in one second at 60
  // frames is 16.67, so 16, and 100 gives 1.67, so 1. Counting down gives the same size with a
  // minus sign.
  struct Case {
    double from, to;
    int step;
  } cases[] = {{0, 100, 1}, {100, 0, -1}, {0, 1000, 16}, {500, -500, -16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    Counter counter = MakeCounter();
    int done = 0;
    std::vector<double> shown;
    counter.run.startRun(c.from, c.to, 1.0f, [&] { ++done; });
    EXPECT_EQ(counter.run.step(), c.step);
    int frames = 0;
    // The frame limit turns a run that never ends into a failed check instead of a hang.
    while (counter.run.running() && frames < 2000) {
      Step();
      ++frames;
      shown.push_back(counter.run.numFrom);
      // The frame that ends the run is left out, because it writes the target itself: 1000 is not
      // a multiple of 16, so the count goes from 992 to the end value and not to 1008.
      if (done == 0) {
        EXPECT_EQ(counter.text.text(), fmt::format("{}", counter.run.numFrom));
      }
    }
    EXPECT_EQ(done, 1);
    EXPECT_EQ(counter.text.text(), fmt::format("{}", c.to));
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[1] - shown[0], c.step) << "moves by the step each frame";
    Step(3);
    EXPECT_EQ(done, 1) << "no second call after the end";
  }
}

TEST_F(EffectsTest, ZeroToHundredAtSixtyFramesTakesAHundredFrames) {
  Counter counter = MakeCounter();
  counter.run.startRun(0, 100, 1.0f);
  int frames = 0;
  while (counter.run.running()) {
    Step();
    ++frames;
  }
  // The step of 1.67 is cut to 1, so the run needs 100 frames, about 1.67 seconds, although one
  // second was asked for.
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(counter.text.text(), "100");
}

TEST_F(EffectsTest, EqualEndsCallBackAtOnceAndWriteTheNextFrame) {
  Counter counter = MakeCounter();
  // A marker text, which shows that startRun calls back without touching the text yet.
  counter.text.SetText("old");
  counter.run.setPrefix("x");
  int done = 0;
  counter.run.startRun(7, 7, 1.0f, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(counter.text.text(), "old") << "written the next frame";
  Step();
  EXPECT_EQ(counter.text.text(), "x7");
  EXPECT_FALSE(counter.run.running());
  Step(2);
  EXPECT_EQ(done, 1);
}

TEST_F(EffectsTest, ZeroDurationAndPausedTimeNeverGiveAnUnboundedStep) {
  struct Case {
    const char* name;
    float duration, timeScale;
    bool endsAtOnce;
  } cases[] = {{"duration 0", 0, 1, true}, {"negative duration", -2, 1, true},
               {"time scale 0", 1, 0, false}, {"both", 0, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter is created and started at normal speed, and only then does the case's scale
    // apply.
    eng().time().timeScale = 1;
    Counter counter = MakeCounter();
    eng().time().timeScale = c.timeScale;
    Step();  // the frame time now follows the scale
    int done = 0;
    counter.run.startRun(0, 50, c.duration, [&] { ++done; });
    if (c.endsAtOnce) {
      EXPECT_EQ(done, 1);
      EXPECT_FALSE(counter.run.running());
      // Written within startRun, unlike a run with equal ends and a normal duration, which writes
      // on the next frame.
      EXPECT_EQ(counter.text.text(), "50");
    } else {
      // No time passes in a paused frame, so the computed step would be 0 and the run would never
      // move; the smallest step is 1.
      EXPECT_EQ(counter.run.step(), 1);
      Step(3);
      EXPECT_EQ(counter.run.numFrom, 3) << "one a frame while paused";
      EXPECT_EQ(done, 0);
    }
  }
  eng().time().timeScale = 1;
}

TEST(RunStepTest, StepIsFiniteForEveryFrameTime) {
  EXPECT_EQ(RunStep(0, 100, 1, 1.0f / 60), 1);
  // The raw step is about 1.67e19, far beyond int, and converting such a value to int is undefined
  // in C++.
  EXPECT_EQ(RunStep(0, 1e12, 1e-9f, 1.0f / 60), std::numeric_limits<int>::max()) << "clamped, not undefined";
  // The lower limit is the negated maximum, one above the smallest int, so both directions have
  // the same range.
  EXPECT_EQ(RunStep(0, -1e12, 1e-9f, 1.0f / 60), -std::numeric_limits<int>::max());
  EXPECT_EQ(RunStep(0, 100, 1, 0), 1);
  // Duration and frame time are both zero, which as a plain division would be 0 / 0. The result
  // still has size 1 and the sign of the direction.
  EXPECT_EQ(RunStep(100, 0, 0, 0), -1);
}

TEST_F(EffectsTest, DotFormatGroupsDigitsBetweenPrefixAndSuffix) {
  Counter counter = MakeCounter();
  counter.run.isDotFormat = true;
  counter.run.setPrefix("Score: ");
  counter.run.setSuffic(" pts");
  // Equal ends, so a single frame is enough to show the final number.
  counter.run.startRun(1234567, 1234567, 1);
  Step();
  EXPECT_EQ(counter.text.text(), "Score: 1,234,567 pts");
  // Text set directly appears as it is, without the prefix, the suffix or digit grouping.
  counter.run.setText("plain");
  EXPECT_EQ(counter.text.text(), "plain");
}

// ---- Typewriter text ----

struct Typewriter {
  TextAnimation& anim;
  engine::ui::Text& text;
};

Typewriter MakeTypewriter(engine::Scene& scene, int displaySeconds) {
  auto& go = scene.Create("Caption");
  auto& text = go.AddComponent<engine::ui::Text>();
  auto& anim = go.AddComponent<TextAnimation>();
  anim.textUI = &text;
  anim.timeDisplayBeforeHide = displaySeconds;
  return {anim, text};
}

TEST_F(EffectsTest, TwentyCharactersTypeInOneSecondThenHideTwoSecondsLater) {
  Step();
  Typewriter tw = MakeTypewriter(scene(), 2);
  const std::string line = "Twenty characters!!!";
  ASSERT_EQ(line.size(), 20u);
  tw.anim.Play(line);
  // Each character takes 0.05 seconds, so 20 of them need 60 frames and frame 30 falls in the
  // middle.
  Step(30);
  EXPECT_GT(tw.text.text().size(), 0u);
  EXPECT_LT(tw.text.text().size(), line.size()) << "half way through the typing";
  Step(32);
  EXPECT_EQ(tw.text.text(), line) << "typed after one second";
  EXPECT_TRUE(tw.anim.hidePending());
  // This reaches frame 177, or 2.95 seconds, just short of the hide at 3 seconds: one for typing
  // and two for display. The ten frames after it pass that point.
  Step(115);
  EXPECT_TRUE(tw.anim.gameObject().activeSelf()) << "still shown just before two seconds";
  Step(10);
  EXPECT_FALSE(tw.anim.gameObject().activeSelf());
}

TEST_F(EffectsTest, RichTagsDoNotCountAndAreNeverShownHalfTyped) {
  // Only the five letters of "Hello" count, at 0.05 seconds each.
  EXPECT_FLOAT_EQ(TextAnimation::TypingSeconds("<color=#ff0000>Hello</color>"), 0.25f);
  Step();
  Typewriter tw = MakeTypewriter(scene(), 0);
  tw.anim.autoHideWhenFinish = false;
  tw.anim.Play("<b>Hi there</b>");
  // Ten frames are about 0.17 of the 0.4 seconds that "Hi there" needs, so the typing stops
  // between the opening and closing tags.
  Step(10);
  const std::string& shown = tw.text.text();
  EXPECT_EQ(shown.rfind("<b>", 0), 0u) << shown;
  EXPECT_NE(shown.find("</b>"), std::string::npos) << "an open tag is closed: " << shown;
}

TEST_F(EffectsTest, ASecondPlayCancelsThePendingHide) {
  Step();
  Typewriter tw = MakeTypewriter(scene(), 2);
  tw.anim.Play(std::string(20, 'a'));  // typed at 1 s, would hide at 3 s
  // The second Play comes at 1.5 seconds, when the first line is fully typed and only its hide is
  // outstanding.
  Step(90);
  EXPECT_TRUE(tw.anim.hidePending());
  tw.anim.Play(std::string(40, 'b'));  // typed at 3.5 s, hides at 5.5 s
  EXPECT_FALSE(tw.anim.hidePending());
  Step(102);  // 3.2 s
  EXPECT_TRUE(tw.anim.gameObject().activeSelf()) << "the first hide was cancelled";
  // This ends at 5.7 seconds, after the second line's own hide at 5.5.
  Step(150);
  EXPECT_FALSE(tw.anim.gameObject().activeSelf());
}

TEST_F(EffectsTest, WithoutAnimationTheTextIsSetAtOnceAndHiddenAtOnce) {
  Step();
  // With zero display seconds and no typing, Play sets the text and hides the object in the same
  // call, so no frame is stepped.
  Typewriter tw = MakeTypewriter(scene(), 0);
  tw.anim.isPlayAnimation = false;
  tw.anim.Play("Now");
  EXPECT_EQ(tw.text.text(), "Now");
  EXPECT_FALSE(tw.anim.gameObject().activeSelf());
}

TEST_F(EffectsTest, TypewriterWithoutATextOnlyShowsItsObject) {
  Step();
  auto& go = scene().Create("Bare");
  // Starts inactive, so the check after Play shows that Play itself turns the object on.
  go.SetActive(false);
  auto& anim = go.AddComponent<TextAnimation>();
  anim.Play("nothing to type into");
  EXPECT_TRUE(go.activeSelf());
  Step(3);
  EXPECT_TRUE(go.activeSelf());
}

// ---- Ring ----

class RingTest : public EffectsTest {
 protected:
  void SetUp() override {
    clock().SetStep(0.25);  // exact in binary, so "after 3 s" is one known frame
    eng().templates().Register("Ring", [](engine::GameObject& root) {
      root.AddComponent<engine::SpriteRenderer>();
      root.AddComponent<RoundRingEffect>();
    });
    auto& holder = scene().Create("Rings");
    // Kept inactive while the pool is set up, so the pool wakes with its template name and start
    // amount already filled in.
    holder.SetActive(false);
    pool = &holder.AddComponent<Pool>();
    pool->itemPrefab = "Ring";
    pool->startAmount = 1;
    holder.SetActive(true);
    Step();
  }
  Pool* pool = nullptr;
};

TEST_F(RingTest, ReturnsToItsPoolInactiveOnTheFirstFrameAfterItsTime) {
  // At 0.25 seconds a frame, 3 seconds are 12 frames out, and the ring goes back on the 13th. Zero
  // and negative times return it on the very first frame.
  struct Case {
    float time;
    int framesActive;  // frames of 0.25 s it stays out
  } cases[] = {{3, 12}, {0, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    engine::GameObject* ring = pool->GetItem();
    ASSERT_NE(ring, nullptr);
    auto* effect = ring->GetComponent<RoundRingEffect>();
    effect->time = c.time;
    // The time is taken when the ring is enabled, so changing the field needs this switch off and
    // on to have an effect.
    ring->SetActive(false);
    ring->SetActive(true);  // enabled with the new time
    effect->Init(*pool, engine::Color{0.2f, 0.8f, 0.4f, 1});
    // Counted while the ring is out, so a growth of exactly one shows that it was returned once
    // and not twice.
    const std::size_t queued = pool->queued();
    // The pool can hand out a ring that faded in an earlier pass, so Init has to bring it back to
    // full opacity.
    EXPECT_FLOAT_EQ(ring->GetComponent<engine::SpriteRenderer>()->color.a, 1);
    Step(c.framesActive);
    EXPECT_TRUE(ring->activeSelf());
    Step();
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_EQ(pool->queued(), queued + 1);
  }
}

TEST_F(RingTest, GrowsAndFadesWhileItIsOut) {
  engine::GameObject* ring = pool->GetItem();
  ring->GetComponent<RoundRingEffect>()->Init(*pool, engine::Color::white());
  EXPECT_EQ(ring->transform().localScale().x, 0);
  // Six frames are 1.5 seconds, enough for the ring to be partly grown and partly faded but not
  // finished.
  Step(6);
  EXPECT_GT(ring->transform().localScale().x, 0);
  EXPECT_LT(ring->transform().localScale().x, RoundRingEffect::kEndScale);
  EXPECT_LT(ring->GetComponent<engine::SpriteRenderer>()->color.a, 1);
}

// ---- Lane hit effect ----

TEST_F(EffectsTest, TouchEffectColoursAndTriggersOnlyLanesItKnows) {
  auto& go = scene().Create("Hit");
  auto& particle = go.AddComponent<engine::ParticleSystem>();
  // Keeps the particles still until Play, so isPlaying() below tells something about Play.
  particle.playOnAwake = false;
  auto& t0 = scene().Create("T0").AddComponent<CountingTrigger>();
  auto& t1 = scene().Create("T1").AddComponent<CountingTrigger>();
  auto& effect = go.AddComponent<TouchEffect>();
  effect.particle = &particle;
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, kept{0.5f, 0.5f, 0.5f, 1};
  effect.colorLane = {red, blue};
  effect.listTrigger = {&t0, &t1};
  // The trigger counts add up over the cases: lane 1 gives 0 and 1, then lane 0 gives 1 and 1.
  // Lanes 2 and -1 lie outside the lists, so they take the first colour and leave both counts
  // alone.
  struct Case {
    int lane;
    engine::Color color;
    int t0, t1;
  } cases[] = {{1, blue, 0, 1}, {0, red, 1, 1}, {2, red, 1, 1}, {-1, red, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lane);
    effect.Play(c.lane);
    EXPECT_TRUE(particle.isPlaying());
    EXPECT_EQ(particle.startColorA, c.color);
    EXPECT_EQ(t0.fired, c.t0);
    EXPECT_EQ(t1.fired, c.t1);
  }
  effect.colorLane.clear();
  // A grey found in neither lane, so any recolouring by Play would show.
  particle.startColorA = particle.startColorB = kept;
  effect.Play(0);
  EXPECT_EQ(particle.startColorA, kept) << "no colour list: the particle keeps its colour";
  // The direction is shown by mirroring the object on its y axis.
  effect.SetEffectDirection(true);
  EXPECT_EQ(particle.transform().localScale().y, -1);
  effect.SetEffectDirection(false);
  EXPECT_EQ(particle.transform().localScale().y, 1);
}

TEST_F(EffectsTest, TouchEffectWithoutParticleStillFiresItsTrigger) {
  auto& t0 = scene().Create("T0").AddComponent<CountingTrigger>();
  auto& effect = scene().Create("Hit").AddComponent<TouchEffect>();
  effect.listTrigger = {&t0};
  effect.Play(0);
  // Lane 3 is beyond the single trigger in the list, so the count stays at 1.
  effect.Play(3);
  EXPECT_EQ(t0.fired, 1);
}

// ---- Small helpers and motions ----

TEST_F(EffectsTest, RandomParticlesActivateExactlyOneAndAnEmptyListNone) {
  auto& holder = scene().Create("Holder");
  // The choice is made on activation, so the list has to be filled while the holder is still
  // inactive.
  holder.SetActive(false);
  std::vector<engine::GameObject*> options;
  auto& picker = holder.AddComponent<RadomParticles>();
  for (int i = 0; i < 3; ++i) {
    auto& o = scene().Create("Option" + std::to_string(i));
    o.SetActive(false);
    options.push_back(&o);
    picker.gos.emplace_back(&o);
  }
  holder.SetActive(true);
  int active = 0;
  for (auto* o : options) active += o->activeSelf() ? 1 : 0;
  EXPECT_EQ(active, 1);
  // Stops the test on -1, which would otherwise become a huge index in the next check.
  ASSERT_GE(picker.chosen(), 0);
  EXPECT_TRUE(options[static_cast<std::size_t>(picker.chosen())]->activeSelf());
  // This object is active from the start, so its component wakes with an empty list and reports
  // -1.
  auto& empty = scene().Create("Empty").AddComponent<RadomParticles>();
  EXPECT_EQ(empty.chosen(), -1);
}

TEST_F(EffectsTest, ChangeColorPicksFromTheListAndAnEmptyListChangesNothing) {
  auto& go = scene().Create("Tinted");
  auto& sprite = go.AddComponent<engine::SpriteRenderer>();
  auto& change = go.AddComponent<ChangeMaterialColor>();
  change.targetMaterial = &sprite;
  change.ChangeColor();
  EXPECT_EQ(sprite.color, engine::Color::white());
  const std::vector<engine::Color> colors{{1, 0, 0, 1}, {0, 1, 0, 1}};
  change.colors = colors;
  // The pick is random, so either colour is accepted, and several calls make a stray value more
  // likely to show.
  for (int i = 0; i < 5; ++i) {
    change.ChangeColor();
    EXPECT_TRUE(sprite.color == colors[0] || sprite.color == colors[1]);
  }
}

TEST_F(EffectsTest, HideOnDisableDeactivatesItsObject) {
  auto& go = scene().Create("Hides");
  auto& hide = go.AddComponent<HideOnDisable>();
  Step();
  hide.SetEnabled(false);
  EXPECT_FALSE(go.activeSelf());
}

TEST_F(EffectsTest, SideToSideFollowsTheCosineAndSpinnerTurnsWithGameTime) {
  EXPECT_FLOAT_EQ(SideToSideOffset(3, 2, 0, 0), 3);
  // With speed 2, a time of half pi gives an angle of pi, where the cosine is -1 and the offset is
  // the full range on the other side.
  EXPECT_NEAR(SideToSideOffset(3, 2, 0, 3.14159265 / 2), -3, 1e-4);
  auto& mover = scene().Create("Mover").AddComponent<MovingLoop>();
  mover.transform().SetPosition({0, 4, 2});
  Step(10);
  EXPECT_FLOAT_EQ(mover.transform().position().x,
                  SideToSideOffset(mover.range, mover.speed, mover.phase(), eng().time().time));
  EXPECT_EQ(mover.transform().position().y, 4);
  EXPECT_LE(std::fabs(mover.transform().position().x), 3.0f);
  // The speed may have either sign, so only its size is fixed.
  EXPECT_EQ(std::fabs(mover.speed), 2.0f);

  auto& spinner = scene().Create("Spinner").AddComponent<Spinner>();
  Step();  // Start
  const float before = spinner.transform().localEulerAngles().z;
  Step(60);
  // Sixty frames are one second, so the spinner turns at 100 degrees a second.
  EXPECT_NEAR(spinner.transform().localEulerAngles().z - before, 100, 0.5);
  eng().time().timeScale = 0;
  // Lets the zero scale reach the frame time before the reference angle is read.
  Step(2);
  const float paused = spinner.transform().localEulerAngles().z;
  Step(10);
  EXPECT_EQ(spinner.transform().localEulerAngles().z, paused) << "game time: still while paused";
  eng().time().timeScale = 1;
}

TEST_F(EffectsTest, RandomShakeWaitsWithinItsRangeAndStopsWithTheComponent) {
  auto& go = scene().Create("Shaker");
  auto& shake = go.AddComponent<ShakeRandom>();
  Step(2);
  EXPECT_GE(shake.interval(), 3);
  EXPECT_LE(shake.interval(), 6);
  EXPECT_TRUE(engine::tween::IsTweening(engine::TweenId(shake)));
  bool turned = false;
  // Eight seconds of frames, more than the longest pause of 6, so a working shake must show within
  // the limit.
  for (int frame = 0; frame < 60 * 8 && !turned; ++frame) {
    Step();
    turned = go.transform().localEulerAngles().z != 0;
  }
  EXPECT_TRUE(turned) << "shakes after its pause";
  // Taken before the component is destroyed, because the id is made from the component itself.
  const engine::TweenId id(shake);
  engine::Destroy(&shake);
  Step();
  EXPECT_FALSE(engine::tween::IsTweening(id));
}

}  // namespace
}  // namespace game
