// The trigger components of stages: animator triggers and the flash-light setting, beat
// listeners, contacts in 2D and 3D, lifecycle callbacks, clip and sound triggers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/AnimationController.h"
#include "characters/animation/ImageScaleTick.h"
#include "characters/triggers/AnimationTriggers.h"
#include "characters/triggers/ColliderDetector.h"
#include "characters/triggers/LogicTrigger.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Physics3DWorld.h"
#include "engine/physics/Rigidbody3D.h"
#include "engine/tween/TweenManager.h"
#include "frame/settings/SettingOptions.h"
#include "frame/views/BPMTick.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/Prefs.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

/// Counts its firings into a shared log under its object's name.
class Recording final : public game::DoTrigger {
 public:
  // Not owned, and dereferenced without a check, so it must be set before the first firing;
  // Recorder() below does that.
  std::vector<std::string>* log = nullptr;
  void Trigger() override { log->push_back(gameObject().name()); }
};

// Builds a controller with the given trigger parameters and one state per name. No transitions are
// added, so a state changes only when something plays another one.
engine::AnimatorControllerPtr ControllerWith(const std::vector<std::string>& triggers,
                                             const std::vector<std::string>& states = {"Idle"}) {
  auto c = std::make_shared<engine::AnimatorController>();
  for (const auto& t : triggers) c->AddParameter(t, engine::ParameterType::Trigger);
  for (const auto& s : states) {
    engine::AnimationClip clip;
    clip.name = s;
    // Two empty frames at 4 per second make a clip of half a second. The tests look at states and
    // triggers, not at pictures.
    clip.frames.assign(2, nullptr);
    clip.frameRate = 4;
    c->AddState(s, c->AddClip(clip));
  }
  return c;
}

class TriggerComponentsTest : public testsupport::EngineTest {
 protected:
  // Each call builds a new controller, so two animators made here share neither parameters nor
  // states.
  engine::Animator& AnimatorObject(const std::string& name, const std::vector<std::string>& triggers,
                                   const std::vector<std::string>& states = {"Idle"}) {
    return scene().Create(name).AddComponent<engine::Animator>(ControllerWith(triggers, states));
  }
  Recording& Recorder(const std::string& name) {
    auto& r = scene().Create(name).AddComponent<Recording>();
    r.log = &log;
    return r;
  }

  // The installation below refers to these preferences, so they are declared first and destroyed
  // last. They live in memory, which lets the tests change settings without touching stored ones.
  platform::MemoryPreferences prefs_;
  platform::PrefsInstallation install_{prefs_};
  engine::TweenManager tweens_{eng()};
  std::vector<std::string> log;
};

TEST_F(TriggerComponentsTest, FlashTriggersFollowTheFlashLightSettingCaseSensitively) {
  struct Row {
    const char* trigger;
    bool flashLight;
    bool fires;
  };
  // With the flash light off, "flash_on" is held back, but "Flash_on" still fires because the
  // capital letter does not match. Names without the prefix ignore the setting.
  for (const Row row : {Row{"flash_on", false, false}, Row{"flash_on", true, true}, Row{"Flash_on", false, true},
                        Row{"beat", false, true}}) {
    game::SettingOptions::setIsFlashLightEnable(row.flashLight);
    engine::Animator& lamp = AnimatorObject("lamp", {row.trigger});
    engine::Animator& plain = AnimatorObject("plain", {"other"});
    auto& t = scene().Create("trigger").AddComponent<game::AnimationTrigger>();
    t.triggerName = row.trigger;
    t.animators = {&lamp, nullptr, &plain};  // an empty entry and one without the parameter are skipped
    t.Trigger();
    EXPECT_EQ(lamp.IsTriggerSet(row.trigger), row.fires) << row.trigger << " flash light " << row.flashLight;
    EXPECT_FALSE(plain.IsTriggerSet("other"));
    // Clears this row's objects before the next row creates its own under the same names.
    world().ReplaceActiveScene("next");
  }
}

TEST_F(TriggerComponentsTest, AnimationTickFiresOnEveryBeatOfTheTicker) {
  // Counts the beats directly from the ticker. Comparing with this count spares the test from
  // knowing on which frame a beat falls.
  class Beats final : public engine::Component, public game::ITickListener {
   public:
    int beats = 0;
    void Tick(int) override { ++beats; }
  };
  engine::Animator& dancer = AnimatorObject("dancer", {"Idle"});
  auto& tick = dancer.gameObject().AddComponent<game::AnimationTick>();
  tick.triggerName = "Idle";
  tick.animators = {&dancer};
  auto& counter = scene().Create("counter").AddComponent<Beats>();
  auto& ticker = scene().Create("ticker").AddComponent<game::BPMTick>();
  ticker.bpm = 120;
  ticker.Add(&dancer.gameObject());
  ticker.Add(&counter.gameObject());
  int pulled = 0;
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s: five beats at 120 bpm
    Step();
    if (dancer.IsTriggerSet("Idle")) {
      ++pulled;
      // No transition consumes the trigger, so it would stay set after the first beat. Without the
      // reset `pulled` would count frames instead of beats.
      dancer.ResetTrigger("Idle");
    }
  }
  EXPECT_GE(counter.beats, 5);
  EXPECT_EQ(pulled, counter.beats) << "one trigger per beat";
}

TEST_F(TriggerComponentsTest, ImageScaleTickPulsesFromRestAndBack) {
  auto& o = scene().Create("speaker");
  // Set before the component is added, so that it finds this scale as its rest.
  o.transform().SetLocalScale({2, 2, 1});
  auto& pulse = o.AddComponent<game::ImageScaleTick>();
  pulse.scale = {3, 4};
  pulse.time = 0.25f;
  Step();
  auto scale = [&] { return o.transform().localScale(); };
  o.transform().SetLocalScale({2.5f, 2.5f, 1});  // mid-way through an earlier pulse
  pulse.Tick(120);
  EXPECT_EQ(scale(), (engine::Vec3{2, 2, 1})) << "a beat starts from rest";
  engine::Vec3 peak{};
  int peakFrame = -1;
  for (int frame = 0; frame < 40; ++frame) {  // 0.25 s out, 0.25 s back
    Step();
    // The strict comparison keeps the first frame on which the largest scale is reached. The way
    // out takes 0.25 s, or 15 frames, and frames count from 0, hence the expected 14. The whole
    // pulse needs 30 of the 40 frames.
    if (scale().x > peak.x) peak = scale(), peakFrame = frame;
    if (frame == 7) {
      EXPECT_GT(scale().x, 2) << "on its way out";
    }
    EXPECT_FLOAT_EQ(scale().z, 1) << "z keeps the rest's";
  }
  EXPECT_NEAR(peak.x, 3, 1e-3);
  EXPECT_NEAR(peak.y, 4, 1e-3);
  EXPECT_NEAR(peakFrame, 14, 1) << "the way out takes `time`";
  EXPECT_EQ(scale(), (engine::Vec3{2, 2, 1})) << "and back to rest";
  // Disabled mid-pulse it ends at rest; enabled it takes the scale it finds as its rest.
  pulse.Tick(120);
  Step(5);
  // Five of the fifteen frames of the way out have passed. The scale is checked without another
  // step, so the return to rest has to happen inside the disabling itself.
  pulse.SetEnabled(false);
  EXPECT_EQ(scale(), (engine::Vec3{2, 2, 1}));
  o.transform().SetLocalScale({1, 1, 1});
  pulse.SetEnabled(true);
  EXPECT_EQ(pulse.restScale, (engine::Vec3{1, 1, 1}));
  pulse.Tick(120);
  // Long enough for the whole pulse, which must now end at the new rest of 1 and not at the
  // earlier 2.
  Step(40);
  EXPECT_EQ(scale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(TriggerComponentsTest, LogicTriggerRunsEachListAtItsMoment) {
  auto& o = scene().Create("logic");
  // Inactive before the component is added, so the enable event cannot pass before its callback is
  // in the list.
  o.SetActive(false);
  auto& logic = o.AddComponent<game::LogicTrigger>();
  auto note = [this](const char* what) { return [this, what] { log.push_back(what); }; };
  logic.OnFired.Add(note("fired"));
  logic.OnStart.Add(note("start"));
  logic.OnEnableEvent.Add(note("enable"));
  logic.OnDisableEvent.Add(note("disable"));
  logic.OnDestroyEvent.Add(note("destroy"));
  o.SetActive(true);
  Step();
  logic.Trigger();
  o.SetActive(false);
  // The object is already inactive, so destroying it must not report a second "disable". The step
  // afterwards carries out the destruction.
  engine::Destroy(&o);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"enable", "start", "fired", "disable", "destroy"}));
}

TEST_F(TriggerComponentsTest, ClipTriggerPlaysAllOrARandomFewLegacyAnimations) {
  std::vector<engine::Animator*> crowd;
  auto& clips = scene().Create("cheer").AddComponent<game::AnimationClipTrigger>();
  // Each fan has its own animator, starting in "Idle", and a LegacyAnimation that names the state
  // to play. Counting the animators found in "Cheer" therefore counts the animations that were
  // started.
  for (int i = 0; i < 4; ++i) {
    engine::Animator& a = AnimatorObject("fan" + std::to_string(i), {}, {"Idle", "Cheer"});
    auto& legacy = a.gameObject().AddComponent<game::LegacyAnimation>();
    legacy.clip = "Cheer";
    crowd.push_back(&a);
    clips.animations.emplace_back(&legacy);
  }
  auto cheering = [&] {
    int n = 0;
    for (auto* a : crowd) n += a->GetCurrentAnimatorStateInfo().IsName("Cheer") ? 1 : 0;
    return n;
  };
  clips.numAnimationRandom = 2;
  clips.Trigger();
  EXPECT_EQ(cheering(), 2) << "two of four, each once";
  // Puts all the fans back, so the next count shows only what the second firing started.
  for (auto* a : crowd) a->Play("Idle");
  // Zero turns the random choice off and plays the whole list.
  clips.numAnimationRandom = 0;
  clips.Trigger();
  EXPECT_EQ(cheering(), 4);
  // A clip the animator lacks is logged once and skipped.
  testsupport::LogCapture capture;
  auto& missing = crowd[0]->gameObject().AddComponent<game::LegacyAnimation>();
  missing.clip = "Bow";
  missing.Play();
  missing.Play();
  EXPECT_EQ(capture.Count("no animator state"), 1);
}

TEST_F(TriggerComponentsTest, AnimationControllerPlaysNamedAndRandomClips) {
  engine::Animator& a = AnimatorObject("dancer", {}, {"Idle", "Spin", "Jump"});
  auto& c = a.gameObject().AddComponent<game::AnimationController>();
  Step();
  c.PlayRandomAnimation();  // no clips: nothing
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Idle"));
  c.PlayAnimation("Spin");
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Spin"));
  // With a single clip in the list the random choice has one possible result, so the test is
  // repeatable.
  c.animationClips = {"Jump"};
  EXPECT_TRUE(a.gameObject().SendMessage("PlayRandomAnimation"));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Jump"));
}

class ContactTest : public TriggerComponentsTest {
 protected:
  game::ColliderDetector& Detector(engine::GameObject& o, const std::string& id, std::vector<std::string> others) {
    auto& d = o.AddComponent<game::ColliderDetector>();
    d.myID = id;
    d.otherIDs = std::move(others);
    return d;
  }
  // A frame need not contain a fixed step, and contacts are worked out in fixed steps. Stepping
  // frames until the count moves guarantees that at least one has run since the last change.
  void PhysicsStep() {
    const auto steps = eng().fixedStepCount();
    while (eng().fixedStepCount() == steps) Step();
  }
};

TEST_F(ContactTest, TwoDimensionalContactsFireForListedIdsOnly) {
  // Declared before the physics world, which is given its address, so it is destroyed after it.
  engine::InputSystem input(eng(), nullptr);
  engine::Physics2DWorld physics(eng(), &input);
  struct Row {
    const char* otherId;  // null: the other box has no detector
    int fired;
  };
  for (const Row row : {Row{"ball", 1}, Row{"rock", 0}, Row{nullptr, 0}}) {
    log.clear();
    // The physics world stays for all the rows, so the boxes of the previous row have to go before
    // new ones are created at the same places.
    world().ReplaceActiveScene("contacts");
    auto& goal = scene().Create("goal");
    goal.AddComponent<engine::BoxCollider2D>().isTrigger = true;
    auto& d = Detector(goal, "goal", {"ball"});
    // The empty entry in the middle is skipped, and the two recorders around it fire in list
    // order.
    d.triggers = {&Recorder("first"), nullptr, &Recorder("second")};
    auto& ball = scene().Create("ball");
    ball.transform().SetPosition({10, 0, 0});
    ball.AddComponent<engine::BoxCollider2D>();
    if (row.otherId) Detector(ball, row.otherId, {});
    // One physics step while the boxes are 10 apart, so that the move below is a contact beginning
    // and not an overlap present from the start.
    PhysicsStep();
    ball.transform().SetPosition({0, 0, 0});  // contact begins
    PhysicsStep();
    PhysicsStep();  // still touching: no new begin
    const std::vector<std::string> expected =
        row.fired ? std::vector<std::string>{"first", "second"} : std::vector<std::string>{};
    EXPECT_EQ(log, expected) << (row.otherId ? row.otherId : "no detector");
  }
}

TEST_F(ContactTest, ThreeDimensionalContactBeginsFireEveryEntryOnce) {
  engine::Physics3DWorld physics(eng());
  auto& star = scene().Create("star");
  star.transform().SetPosition({0, 0, 5});
  star.AddComponent<engine::SphereCollider3D>().isTrigger = true;
  // The star listens for "player" and holds the trigger to fire. The ball's detector further down
  // lists no ids and only gives the ball its name for this match.
  Detector(star, "star", {"player"}).triggers = {&Recorder("collect")};
  auto& ball = scene().Create("ball");
  ball.AddComponent<engine::SphereCollider3D>();
  // Kinematic, so the ball goes where the test moves it and gravity does not pull it off its line.
  ball.AddComponent<engine::Rigidbody3D>().isKinematic = true;
  Detector(ball, "player", {});
  // Half a unit per step takes the ball from z 0 to 10. It meets the star at 5, overlaps it for
  // several steps and leaves it behind, yet the log may hold only one entry.
  for (int i = 0; i < 20; ++i) {  // passes through the star once
    ball.transform().Translate({0, 0, 0.5f});
    PhysicsStep();
  }
  EXPECT_EQ(log, std::vector<std::string>{"collect"});
}

}  // namespace
