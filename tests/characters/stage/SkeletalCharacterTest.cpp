/*
 * Checks a skeletal character on a two-part rig built in code, without any texture. Make() puts
 * the animator and the rig on the object first, then the character, and runs one step so that its
 * start code can find them. The controller has triggers but no transitions, so a trigger that was
 * set stays set and the tests read the set triggers as a record of what the character asked for. A
 * test that makes a second call therefore resets the earlier trigger first, or expects it still in
 * the list.
 */
#include <gtest/gtest.h>

#include "characters/stage/SkeletalCharacter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/config/GameConfig.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::SkeletalCharacter;
using Strings = std::vector<std::string>;

// Sizes are in units: at 100 pixels per unit, Part(2, 1) is a 200 x 100 pixel rectangle. The pivot
// is the middle of the bottom edge, so a part stands on the position it is given.
engine::SpritePtr Part(float w, float h) { return engine::Sprite::Create(nullptr, {0, 0, w * 100, h * 100}, {0.5f, 0}, 100); }

// A controller with the four basic sing triggers, "MissNote0", "Idle" and "IdleSpeed", and a
// picture-less idle clip of 1 s.
engine::AnimatorControllerPtr BasicController() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->AddParameter("Idle", engine::ParameterType::Trigger);
  c->AddParameter("IdleSpeed", engine::ParameterType::Float, 1);
  c->AddParameter("MissNote0", engine::ParameterType::Trigger);
  // Triggers exist for notes 0 to 3 alone, which is what forces the fallback for higher notes.
  for (int n = 0; n < 4; ++n) {
    c->AddParameter("Sing" + std::to_string(n), engine::ParameterType::Trigger);
    c->AddParameter("SingLongStart" + std::to_string(n), engine::ParameterType::Trigger);
  }
  engine::AnimationClip idle;
  idle.name = "idle";
  // Four empty frames at 4 frames a second give the clip its length of 1 s.
  idle.frames.assign(4, nullptr);
  idle.frameRate = 4;
  c->AddState("Idle", c->AddClip(idle));
  return c;
}

class SkeletalCharacterTest : public testsupport::EngineTest {
 protected:
  // Legs (1 x 1 units) and a torso (2 x 1) on them, the object at (3, 0).
  SkeletalCharacter& Make() {
    auto& o = scene().Create("Rig");
    o.transform().SetLocalPosition({3, 0, 0});
    auto& a = o.AddComponent<engine::Animator>(BasicController());
    auto& rig = o.AddComponent<engine::SkeletonRig>();
    rig.animator = &a;
    // With the object at x 3, the torso spans 2 to 4 and the legs 2.5 to 3.5; stacked, they reach
    // from y 0 to 2. The geometry test relies on these numbers.
    rig.AddPart("legs", Part(1, 1), {0, 0}, 0);
    rig.AddPart("torso", Part(2, 1), {0, 1}, 1);
    auto& c = o.AddComponent<SkeletalCharacter>();
    c.idleClip = a.controller()->clips[0];
    Step();  // Start
    return c;
  }
  // Dereferences the found rig, so it is for characters from Make() and not for the bare one.
  static engine::SkeletonRig& Rig(SkeletalCharacter& c) { return *c.skeleton; }
  // The names come in the order the controller declares its parameters, not the order they were
  // set. Comparing the whole list also proves that no other trigger was set.
  static Strings SetTriggers(SkeletalCharacter& c) {
    Strings out;
    for (const auto& p : c.animator->controller()->parameters)
      if (p.type == engine::ParameterType::Trigger && c.animator->IsTriggerSet(p.name)) out.push_back(p.name);
    return out;
  }
};

TEST_F(SkeletalCharacterTest, FindsItsRigAndTintsItAtStart) {
  SkeletalCharacter& c = Make();
  ASSERT_TRUE(c.skeleton && c.skeletalAnimator && c.meshRenderer);
  EXPECT_EQ(c.spriteRenderer.get(), nullptr) << "no sprite search: the parts are not the character's sprite";
  EXPECT_EQ(Rig(c).color(), engine::Color::white());
  EXPECT_TRUE(Rig(c).visible());
}

// The rig takes the miss colour with its own alpha; the frame character keeps the normal
// tint's alpha (tested beside it in the frame's tests).
TEST_F(SkeletalCharacterTest, MissShowsTheMissColoursOwnAlpha) {
  SkeletalCharacter& c = Make();
  c.colorChangeWhenMiss = {0.3f, 0.2f, 0.7f, 0.5f};
  c.MissNote(0);
  EXPECT_EQ(SetTriggers(c), Strings{"MissNote0"});
  EXPECT_EQ(Rig(c).color(), (engine::Color{0.3f, 0.2f, 0.7f, 0.5f}));
  for (const auto& part : Rig(c).parts) EXPECT_FLOAT_EQ(part.renderer->color.a, 0.5f) << part.name;
  c.Sing(1);
  EXPECT_EQ(Rig(c).color(), engine::Color::white()) << "the next hit restores the normal tint";
}

// No step runs between SetColor and the check, so the time of 2 is stored but does not delay the
// colour.
TEST_F(SkeletalCharacterTest, SetColorAppliesAtOnceWhateverItsTime) {
  SkeletalCharacter& c = Make();
  c.SetColor({0.1f, 0.2f, 0.3f, 0.4f, 2});
  EXPECT_EQ(Rig(c).color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_FLOAT_EQ(c.color.time, 2);
  c.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(c.GetAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(Rig(c).color().r, 0.1f) << "alpha only";
}

// Notes 6 and 5 fall back to 2 and 1, the remainder after dividing by 4. Note 12 would give 0 the
// same way, but it is refused before any fallback, so Sing0 stays unset.
TEST_F(SkeletalCharacterTest, SingFallsBackToTheBasicFourAndLogsEachTry) {
  SkeletalCharacter& c = Make();
  // The capture is opened at debug level to receive these messages. One call leaves two lines, one
  // for the note asked for and one for the fallback.
  testsupport::LogCapture debug(engine::Debug(), spdlog::level::debug);
  c.Sing(6);
  EXPECT_EQ(SetTriggers(c), Strings{"Sing2"});
  EXPECT_EQ(debug.Count("Call Sing :: 6"), 1);
  EXPECT_EQ(debug.Count("Call Sing :: 2"), 1);

  c.animator->ResetTrigger("Sing2");
  c.SingLongStart(5);
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongStart1"});
  c.Sing(12);  // not a note id
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongStart1"});
}

TEST_F(SkeletalCharacterTest, IdleNeedsNoSpriteAndSetsTheSpeed) {
  SkeletalCharacter& c = Make();
  c.Tick(120);
  EXPECT_EQ(SetTriggers(c), Strings{"Idle"});
  // 120 a minute is two a second, and the idle clip lasts 1 s, hence speed 2.
  EXPECT_FLOAT_EQ(c.animator->GetFloat("IdleSpeed"), 2);
  c.isPlayingNamedAnimation = true;
  // Without this reset the trigger from the first Tick would still be listed and the mute could
  // not be seen.
  c.animator->ResetTrigger("Idle");
  c.Tick(120);
  EXPECT_TRUE(SetTriggers(c).empty()) << "muted while a named clip plays";
}

TEST_F(SkeletalCharacterTest, GeometryAndSortingComeFromTheRig) {
  SkeletalCharacter& c = Make();
  c.offsetShowCam = 1.5f;
  // Parts from x 2 to 4 and y 0 to 2.
  EXPECT_FLOAT_EQ(c.GetCenterPosition().x, 3);
  EXPECT_FLOAT_EQ(c.GetCenterPosition().y, 1);
  EXPECT_FLOAT_EQ(c.GetTopPosition().y, 2);
  EXPECT_FLOAT_EQ(c.GetBottomPosition().y, 0);
  // The camera offset is measured from the centre, not from the rig's edge: 3 - 1.5 = 1.5 on the
  // left and 3 + 1.5 = 4.5 on the right.
  EXPECT_FLOAT_EQ(c.GetLeftPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(c.GetRightPosition().x, 4.5f);
  EXPECT_FLOAT_EQ(c.GetFootPosition().x, 3);

  c.SetSortingOrder(10);
  EXPECT_EQ(c.GetSortingOrder(), 10);
  // Each part keeps its own order on top of the character's: legs 10 + 0, torso 10 + 1.
  EXPECT_EQ(Rig(c).parts[0].renderer->sortingOrder, 10);
  EXPECT_EQ(Rig(c).parts[1].renderer->sortingOrder, 11);
}

TEST_F(SkeletalCharacterTest, HiddenByTheRemoteSwitchStillTakesTriggers) {
  const int saved = game::GameConfig::showCharacters;
  game::GameConfig::showCharacters = 0;
  SkeletalCharacter& c = Make();
  // The switch is a global, so it is put back before any check. The rig stays hidden afterwards,
  // which shows that the value was taken while Make() ran.
  game::GameConfig::showCharacters = saved;
  EXPECT_FALSE(Rig(c).visible());
  for (const auto& part : Rig(c).parts) EXPECT_FALSE(part.renderer->enabled()) << part.name;
  c.Sing(0);
  EXPECT_EQ(SetTriggers(c), Strings{"Sing0"});
}

// Every call here has to be harmless without a rig and an animator. The position then falls back
// to the object's own, so the top is at y 2.
TEST_F(SkeletalCharacterTest, WithoutRigOrAnimatorNothingBreaks) {
  auto& o = scene().Create("Bare");
  o.transform().SetLocalPosition({1, 2, 0});
  auto& c = o.AddComponent<SkeletalCharacter>();
  Step();
  c.Sing(6);
  c.MissNote(2);
  c.SingLongStart(1);
  c.SingLongEnd(1);
  c.Idle(100);
  c.SetColor({0, 0, 0, 1, 0});
  EXPECT_FLOAT_EQ(c.GetAlpha(), 1);
  EXPECT_EQ(c.GetSortingOrder(), 0);
  EXPECT_FLOAT_EQ(c.GetTopPosition().y, 2) << "the foot point";
}

}  // namespace
