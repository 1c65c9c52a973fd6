// The map-side health components: the animator gauge that follows the bar and the hit-point
// counter with its triggers, against a fake battle.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/health/HealthBar.h"
#include "battle/health/HealthBarAnimation.h"
#include "battle/health/HealthBattle.h"
#include "battle/health/PlayerHealth2.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

// Tests two components that reach the battle through the global registered pointer: a hit-point
// counter that fires triggers by range and reports the end of the game, and a gauge that poses an
// animator by the share on the bar's slider. The fake battle lets a test switch the playing state,
// swap the bar and count the game-over calls. Both components do their start or per-frame work
// during Step, so a test sets up its state, steps, and then checks.
class FakeBattle : public engine::Component, public game::HealthBattle {
 public:
  bool playing = true;
  int preGameOvers = 0;
  engine::Handle<game::HealthBar> bar{};
  bool isPlaying() const override { return playing; }
  game::HealthBar* GetHealthBar() const override { return bar.get(); }
  void PreGameOver() override { ++preGameOvers; }
};

class CountingTrigger : public game::DoTrigger {
 public:
  int fired = 0;
  void Trigger() override { ++fired; }
};

class HealthComponentsTest : public testsupport::EngineTest {
 protected:
  HealthComponentsTest() {
    battle_ = &scene().Create("Battle").AddComponent<FakeBattle>();
    game::registeredHealthBattle = battle_;
  }
  // The registered pointer is global and would otherwise still point at this test's battle after
  // its scene is gone.
  ~HealthComponentsTest() override { game::registeredHealthBattle = nullptr; }

  FakeBattle* battle_ = nullptr;
};

TEST_F(HealthComponentsTest, PlayerHealthShowsOneLessAndFiresEveryMatchingRange) {
  engine::GameObject& go = scene().Create("Hp");
  auto& hp = go.AddComponent<game::PlayerHealth2>();
  auto& low = go.AddComponent<CountingTrigger>();
  auto& zero = go.AddComponent<CountingTrigger>();
  auto& full = go.AddComponent<CountingTrigger>();
  // Ranges include both ends and may overlap: 0 lies in {0, 5} and in {0, 0}, and the starting 20
  // lies in {15, 20}.
  hp.listHealthChangeTrigger = {{0, 5, &low}, {0, 0, &zero}, {15, 20, &full}};
  engine::GameObject& canvas = scene().Create("Canvas");
  engine::ui::MakeCanvas(canvas);
  hp.txtCurrentHealth = &engine::ui::CreateText(canvas, "Hp", "");
  Step(1);
  EXPECT_EQ(game::PlayerHealth2::ins.get(), &hp);
  EXPECT_EQ(hp.txtCurrentHealth.get()->text(), "19") << "20 of 20 shows 19";
  EXPECT_EQ(full.fired, 1) << "the triggers are applied once at start";

  hp.Change(-20);
  EXPECT_EQ(hp.currentHealth, 0);
  EXPECT_EQ(low.fired, 1);
  EXPECT_EQ(zero.fired, 1) << "both ranges holding 0 fire";
  EXPECT_EQ(full.fired, 1);
  EXPECT_EQ(battle_->preGameOvers, 1);

  hp.SetHP(40);
  EXPECT_EQ(hp.currentHealth, 20) << "clamped to the maximum";
  EXPECT_EQ(full.fired, 2);
}

TEST_F(HealthComponentsTest, PlayerHealthIgnoresChangesOutsidePlayingButRecoversAlways) {
  auto& hp = scene().Create("Hp").AddComponent<game::PlayerHealth2>();
  Step(1);
  battle_->playing = false;
  hp.Change(-25);
  hp.SetHP(3);
  EXPECT_EQ(hp.currentHealth, 20);
  EXPECT_EQ(battle_->preGameOvers, 0);
  battle_->playing = true;
  // Lowers health while playing is on, so that RecoverFull has something to restore; at 20 the
  // check below would pass without it doing anything.
  hp.SetHP(4);
  battle_->playing = false;
  hp.RecoverFull();
  EXPECT_EQ(hp.currentHealth, 20) << "RecoverFull has no state check";

  // Without a registered battle a change is dropped just as it is outside playing, so health stays
  // at 20 and does not fall to 15.
  game::registeredHealthBattle = nullptr;  // no battle at all
  battle_->playing = true;
  hp.Change(-5);
  EXPECT_EQ(hp.currentHealth, 20);
}

class HealthBarAnimationTest : public HealthComponentsTest {
 protected:
  HealthBarAnimationTest() {
    engine::GameObject& root = scene().Create("Hud");
    engine::ui::MakeCanvas(root);
    auto& go = engine::ui::CreateRect(root, "Bar").gameObject();
    bar_ = &go.AddComponent<game::HealthBar>();
    slider_ = &engine::ui::CreateRect(go, "Slider").gameObject().AddComponent<engine::ui::Slider>();
    bar_->iconSlider = slider_;
    // The gauge gets its bar from the battle and not from a reference of its own.
    battle_->bar = bar_;
    engine::AnimationClip clip;
    clip.name = "gauge";
    clip.frameRate = 10;
    clip.loop = false;
    for (int i = 0; i < 10; ++i) clip.frames.push_back(engine::Sprite::Create(nullptr, {0, 0, 4, 4}));
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("gauge", controller->AddClip(clip));
    engine::GameObject& gauge = scene().Create("Gauge");
    animator_ = &gauge.AddComponent<engine::Animator>();
    animator_->SetController(controller);
    anim_ = &gauge.AddComponent<game::HealthBarAnimation>();
    anim_->animator = animator_;
    anim_->animationName = "gauge";
  }
  // Moves the slider directly, without going through the bar's health or its tweens, then runs one
  // frame in which the gauge reads it.
  void Share(float v) {
    slider_->SetValueWithoutNotify(v);
    Step(1);
  }
  // The clip does not loop, so its normalized time can be compared directly with a share from 0 to
  // 1.
  float Pose() const { return animator_->GetCurrentAnimatorStateInfo().normalizedTime; }

  game::HealthBar* bar_ = nullptr;
  engine::ui::Slider* slider_ = nullptr;
  engine::Animator* animator_ = nullptr;
  game::HealthBarAnimation* anim_ = nullptr;
};

TEST_F(HealthBarAnimationTest, PoseFollowsTheShareAndHoldsWhileFallingWhenAsked) {
  Share(0.5f);
  EXPECT_NEAR(Pose(), 0.5f, 1e-4);
  EXPECT_EQ(animator_->speed, 0) << "a frozen pose";
  Share(0.7f);
  EXPECT_NEAR(Pose(), 0.7f, 1e-4);
  anim_->runWhenDescrease = false;
  Share(0.3f);
  EXPECT_NEAR(Pose(), 0.7f, 1e-4) << "keeps its pose while the bar falls";
  // The comparison is with the value kept at 0.7, not with the previous frame: 0.6 is a rise from
  // 0.3 but still holds the pose.
  Share(0.6f);
  EXPECT_NEAR(Pose(), 0.7f, 1e-4) << "still below the kept value";
  Share(0.8f);
  EXPECT_NEAR(Pose(), 0.8f, 1e-4) << "follows again once above it";
  anim_->isReverse = true;
  // Reversed, the pose is 1 - 0.9 = 0.1. Holding is still on, so the share has to rise above the
  // last 0.8 to be followed.
  Share(0.9f);
  EXPECT_NEAR(Pose(), 0.1f, 1e-4);
}

TEST_F(HealthBarAnimationTest, NothingOutsidePlayingOrWithoutTheBar) {
  battle_->playing = false;
  Share(0.4f);
  // The last value is negative until a first share has been taken, so a negative one shows that
  // the frame was skipped.
  EXPECT_LT(anim_->lastValue, 0);
  battle_->playing = true;
  battle_->bar = nullptr;
  Share(0.4f);
  EXPECT_LT(anim_->lastValue, 0);
  battle_->bar = bar_;
  Share(0.4f);
  EXPECT_NEAR(anim_->lastValue, 0.4f, 1e-6);
}

}  // namespace
