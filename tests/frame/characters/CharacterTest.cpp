#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "frame/config/GameConfig.h"

namespace {

using chartest::CharacterTest;
using game::Character;
using game::CharacterType;
using Strings = std::vector<std::string>;

TEST(CharacterNames, GetCharacterTypeTable) {
  struct Row {
    const char* text;
    int expected;
  };
  const Row rows[] = {
      {"pt", 2},   {"partner", 2}, {"op", 1},  {"opponent", 1}, {"2", 2},  {"x", 0},
      {"  PT ", 2}, {"Opponent", 1}, {"hero", 0}, {"0", 0},       {"1", 1},  {"", 0},
      {"2x", 0},   {"7", 7},         {"-1", -1},  {" 1 ", 1},
  };
  for (const auto& r : rows)
    EXPECT_EQ(static_cast<int>(Character::GetCharacterType(r.text)), r.expected) << "text '" << r.text << "'";
}

TEST(CharacterNames, GetCharacterNameLowersAndTrims) {
  EXPECT_EQ(Character::GetCharacterName("  Volt Prime\t\n"), "volt prime");
  EXPECT_EQ(Character::GetCharacterName(""), "");
  EXPECT_EQ(Character::GetCharacterName("   "), "");
}

TEST_F(CharacterTest, SingMapsAndFallsBackToTheBasicFour) {
  struct Row {
    int lane;
    bool swap;
    const char* expected;  // the only trigger set; "" for none
  };
  const Row rows[] = {
      {0, false, "Sing0"}, {3, false, "Sing3"}, {6, false, "Sing2"}, {4, false, "Sing0"}, {9, false, "Sing1"},
      {0, true, "Sing3"},  {3, true, "Sing0"},  {1, true, "Sing1"},  {4, true, "Sing3"},  {7, true, "Sing0"},
      {-1, false, ""},
  };
  for (const auto& r : rows) {
    Character& c = MakeCharacter(r.swap);
    c.Sing(r.lane);
    const Strings expected = *r.expected ? Strings{r.expected} : Strings{};
    EXPECT_EQ(SetTriggers(c), expected) << "lane " << r.lane << " swap " << r.swap;
  }
}

TEST_F(CharacterTest, MissNoteHasNoFallbackButTintsKeepingAlpha) {
  Character& c = MakeCharacter();
  c.color.a = 0.5f;
  c.colorChangeWhenMiss = {0.2f, 0.4f, 0.6f, 1};
  c.MissNote(6);
  EXPECT_TRUE(SetTriggers(c).empty());
  const engine::Color tint = c.spriteRenderer->color;
  EXPECT_FLOAT_EQ(tint.r, 0.2f);
  EXPECT_FLOAT_EQ(tint.g, 0.4f);
  EXPECT_FLOAT_EQ(tint.b, 0.6f);
  EXPECT_FLOAT_EQ(tint.a, 0.5f);

  c.MissNote(1);
  EXPECT_EQ(SetTriggers(c), Strings{"MissNote1"});

  // The next hit clears the miss tint.
  c.Sing(0);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 1);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.a, 0.5f);
}

TEST_F(CharacterTest, LongNotesResetPendingLongTriggersFirst) {
  Character& c = MakeCharacter();
  c.SingLongStart(1);
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongStart1"});
  c.SingLongStart(6);  // no pose 6: lane 2; the pending start of lane 1 is dropped
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongStart2"});
  c.spriteRenderer->color = engine::Color::black();
  c.SingLongEnd(6);
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongEnd2"});
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0) << "a long-note end keeps the tint";
}

TEST_F(CharacterTest, NamedAnimationHoldsTheProtocolUntilItEndsOrIsDisabled) {
  Character& c = MakeCharacter();
  c.PlayAnimationByName("hey");
  EXPECT_TRUE(c.isPlayingNamedAnimation);
  EXPECT_EQ(AnimatorOf(c).GetCurrentAnimatorStateInfo().name, "hey") << "the exact name wins over hey-loop";
  c.spriteRenderer->color = engine::Color::black();
  c.Sing(0);
  c.MissNote(0);
  c.SingLongStart(0);
  c.Idle(120);
  EXPECT_TRUE(SetTriggers(c).empty());
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0) << "no re-tint while held";

  // Disabling ends the hold.
  c.gameObject().SetActive(false);
  c.gameObject().SetActive(true);
  EXPECT_FALSE(c.isPlayingNamedAnimation);
  c.Sing(0);
  EXPECT_EQ(SetTriggers(c), Strings{"Sing0"});
}

TEST_F(CharacterTest, HoldEndsAfterTheClipLength) {
  Character& c = MakeCharacter();
  c.PlayAnimationByName("hey");  // 0.5 s
  Step(20);
  EXPECT_TRUE(c.isPlayingNamedAnimation);
  Step(20);
  EXPECT_FALSE(c.isPlayingNamedAnimation);
}

TEST_F(CharacterTest, PlayAnimationByNameFallsBackToContainsAndNeedsAnActiveObject) {
  Character& c = MakeCharacter();
  c.PlayAnimationByName("y-lo");
  EXPECT_EQ(AnimatorOf(c).GetCurrentAnimatorStateInfo().name, "hey-loop");

  Character& off = MakeCharacter();
  off.gameObject().SetActive(false);
  off.PlayAnimationByName("hey");
  EXPECT_FALSE(off.isPlayingNamedAnimation);

  Character& none = MakeCharacter();
  none.PlayAnimationByName("nothing");
  EXPECT_FALSE(none.isPlayingNamedAnimation);
  EXPECT_EQ(AnimatorOf(none).GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(CharacterTest, BeatSpeedPlaysTheIdleClipOncePerBeat) {
  Character& c = MakeCharacter();
  c.Idle(120);  // a 1 s idle clip at 0.5 s a beat
  EXPECT_EQ(SetTriggers(c), Strings{"Idle"});
  EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2);
  c.SetBeatSpeed(0);  // no tempo: the speed stays
  EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2);
  c.idleSpeedScale = 2;
  c.SetBeatSpeed(120);  // same tempo: nothing is written
  EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2);
  c.SetBeatSpeed(60);
  EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2);
}

TEST_F(CharacterTest, FootLandsOnTheGivenPosition) {
  Character& c = MakeCharacter();
  c.transform().SetLocalPosition({1, 1, 0});
  EXPECT_FLOAT_EQ(c.GetFootPosition().y, 1) << "no marker: the object is the foot";
  auto& foot = scene().Create("foot");
  foot.SetParent(&c.gameObject(), false);
  foot.transform().SetLocalPosition({0.25f, -0.5f, 0});
  c.footTranform = &foot;
  c.SetPosition({3, 2, 0});
  const engine::Vec3 f = c.GetFootPosition();
  EXPECT_FLOAT_EQ(f.x, 3);
  EXPECT_FLOAT_EQ(f.y, 2);
  EXPECT_FLOAT_EQ(c.transform().position().x, 2.75f);
  EXPECT_FLOAT_EQ(c.transform().position().y, 2.5f);
}

TEST_F(CharacterTest, CentreSidesSortingAndAlpha) {
  Character& c = MakeCharacter();
  c.transform().SetLocalPosition({1, 0, 0});
  c.offsetShowCam = 1.5f;
  Step();
  // The 1 x 2 unit frame stands on its pivot at the bottom centre.
  EXPECT_FLOAT_EQ(c.GetCenterPosition().x, 1);
  EXPECT_FLOAT_EQ(c.GetCenterPosition().y, 1);
  EXPECT_FLOAT_EQ(c.GetLeftPosition().x, -0.5f);
  EXPECT_FLOAT_EQ(c.GetRightPosition().x, 2.5f);
  EXPECT_FLOAT_EQ(c.GetTopPosition().y, 2);
  EXPECT_EQ(c.GetFocusTransform(), nullptr);
  auto& focus = scene().Create("focus");
  c.SetFocusTransform(&focus);
  EXPECT_EQ(c.GetFocusTransform(), &focus.transform());

  EXPECT_EQ(c.GetSortingOrder(), 3);
  c.SetSortingOrder(9);
  EXPECT_EQ(c.spriteRenderer->sortingOrder, 9);
  c.spriteRenderer->color = {0.3f, 0.3f, 0.3f, 1};
  c.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(c.GetAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0.3f) << "alpha only";
}

TEST_F(CharacterTest, WithoutSpriteOrAnimatorNothingBreaks) {
  auto& o = scene().Create("Bare");
  auto& c = o.AddComponent<Character>();
  c.Sing(2);
  c.MissNote(2);
  c.SingLongStart(5);
  c.SingLongEnd(5);
  c.Idle(100);
  c.PlayAnimationByName("hey");
  EXPECT_FLOAT_EQ(c.GetAlpha(), 1);
  EXPECT_EQ(c.GetSortingOrder(), 0);
  EXPECT_FLOAT_EQ(c.GetCenterPosition().x, 0);
}

TEST_F(CharacterTest, HiddenByRemoteSwitchStillTakesTriggers) {
  const int saved = game::GameConfig::showCharacters;
  game::GameConfig::showCharacters = 0;
  Character& c = MakeCharacter();
  game::GameConfig::showCharacters = saved;
  EXPECT_FALSE(c.spriteRenderer->enabled());
  c.Sing(1);
  EXPECT_EQ(SetTriggers(c), Strings{"Sing1"});
}

TEST_F(CharacterTest, SpriteFoundOnTheChildNamedSprite) {
  auto& o = scene().Create("Nested");
  auto& child = scene().Create("sprite");
  child.SetParent(&o, false);
  auto& r = child.AddComponent<engine::SpriteRenderer>(chartest::Frame());
  auto& c = o.AddComponent<Character>();
  EXPECT_EQ(c.spriteRenderer.get(), &r);
}

}  // namespace
