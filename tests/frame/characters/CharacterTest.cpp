/*
 * Exercises a character through its gameplay calls and reads the results back as set triggers,
 * sprite colour, animator floats or positions. The fixture's MakeCharacter supplies a character
 * with a sprite renderer and an animator, while a few tests build their own object by hand. Step
 * advances the engine in frames of 1/60 s, so clip lengths, beats and tween times below are
 * counted in frames. Triggers, the tint and a named animation interact: a hit clears the miss
 * tint, and a running named animation blocks both until it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CharacterFixture.h"
#include "engine/tween/TweenManager.h"
#include "frame/config/GameConfig.h"
#include "frame/views/BPMTick.h"

namespace {

using chartest::CharacterTest;
using game::Character;
using game::CharacterType;
using Strings = std::vector<std::string>;

// The text is trimmed and lowered before matching, so "  PT " reads as "pt" and gives 2. Text that
// is wholly a number passes through with its value, even one without a name: "7" gives 7 and "-1"
// gives -1. "2x" is not wholly a number and falls to 0, like unknown and empty text.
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

// Trimming takes tabs and newlines as well as spaces, at both ends, and keeps the inner space.
// Text of blanks alone becomes empty.
TEST(CharacterNames, GetCharacterNameLowersAndTrims) {
  EXPECT_EQ(Character::GetCharacterName("  Volt Prime\t\n"), "volt prime");
  EXPECT_EQ(Character::GetCharacterName(""), "");
  EXPECT_EQ(Character::GetCharacterName("   "), "");
}

// A lane from 4 to 7 without a pose of its own falls back to the lane four below, so 6 plays
// Sing2. The swap exchanges 0 and 3 and applies to the result of the fallback: lane 4 becomes 0
// and then Sing3, lane 7 becomes 3 and then Sing0. Lanes -1, 8 and 9 set nothing; they are not
// wrapped round.
TEST_F(CharacterTest, SingMapsAndFallsBackToTheBasicFour) {
  struct Row {
    int lane;
    bool swap;
    const char* expected;  // the only trigger set; "" for none
  };
  const Row rows[] = {
      {0, false, "Sing0"}, {3, false, "Sing3"}, {6, false, "Sing2"}, {4, false, "Sing0"}, {9, false, ""},
      {0, true, "Sing3"},  {3, true, "Sing0"},  {1, true, "Sing1"},  {4, true, "Sing3"},  {7, true, "Sing0"},
      {-1, false, ""}, {8, false, ""},
  };
  for (const auto& r : rows) {
    // A new character for each row keeps a trigger set by an earlier lane out of this row's
    // result.
    Character& c = MakeCharacter(r.swap);
    c.Sing(r.lane);
    // An empty text must become an empty list, because Strings{""} would be a list holding one
    // empty string and would not equal "no triggers".
    const Strings expected = *r.expected ? Strings{r.expected} : Strings{};
    EXPECT_EQ(SetTriggers(c), expected) << "lane " << r.lane << " swap " << r.swap;
  }
}

// Sing would turn lane 6 into lane 2, but a miss without a pose sets no trigger at all. The tint
// still changes: red, green and blue come from colorChangeWhenMiss, alpha from the character's own
// colour.
TEST_F(CharacterTest, MissNoteHasNoFallbackButTintsKeepingAlpha) {
  Character& c = MakeCharacter();
  // The two alphas differ, 0.5 here and 1 in the miss colour, so the check on tint.a tells which
  // of them was used.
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

// A long start or end clears the long trigger still pending before it sets its own. Otherwise the
// animator would hold SingLongStart1 and SingLongStart2 together and could enter the wrong pose.
// The fallback for lanes without a pose works as in Sing.
TEST_F(CharacterTest, LongNotesResetPendingLongTriggersFirst) {
  Character& c = MakeCharacter();
  c.SingLongStart(1);
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongStart1"});
  c.SingLongStart(6);  // no pose 6: lane 2; the pending start of lane 1 is dropped
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongStart2"});
  // Black serves as a marker: had the long end written the normal tint, red would be back at 1.
  c.spriteRenderer->color = engine::Color::black();
  c.SingLongEnd(6);
  EXPECT_EQ(SetTriggers(c), Strings{"SingLongEnd2"});
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0) << "a long-note end keeps the tint";
}

// While a named animation plays, Sing, MissNote, SingLongStart and Idle return without setting a
// trigger or touching the tint. The hold is state on the character, so disabling has to clear it;
// if it stayed, a character that was switched off in mid-clip would ignore notes after coming
// back.
TEST_F(CharacterTest, NamedAnimationHoldsTheProtocolUntilItEndsOrIsDisabled) {
  Character& c = MakeCharacter();
  c.PlayAnimationByName("hey");
  EXPECT_TRUE(c.isPlayingNamedAnimation);
  EXPECT_EQ(AnimatorOf(c).GetCurrentAnimatorStateInfo().name, "hey") << "the exact name wins over hey-loop";
  // With red at 0, a write of either the normal tint by Sing or the miss tint by MissNote could
  // show up in the check below.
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
  // 20 frames are 0.33 s, inside the 0.5 s clip; the next 20 bring it to 0.67 s, past its end.
  Step(20);
  EXPECT_TRUE(c.isPlayingNamedAnimation);
  Step(20);
  EXPECT_FALSE(c.isPlayingNamedAnimation);
}

TEST_F(CharacterTest, PlayAnimationByNameFallsBackToContainsAndNeedsAnActiveObject) {
  Character& c = MakeCharacter();
  // "y-lo" is no clip's full name and occurs in "hey-loop" but not in "hey", so this goes through
  // the contains search.
  c.PlayAnimationByName("y-lo");
  EXPECT_EQ(AnimatorOf(c).GetCurrentAnimatorStateInfo().name, "hey-loop");

  Character& off = MakeCharacter();
  off.gameObject().SetActive(false);
  off.PlayAnimationByName("hey");
  EXPECT_FALSE(off.isPlayingNamedAnimation);

  // A name that matches nothing must not start the hold, since no clip would be there to end it.
  // The animator also stays in its Idle state.
  Character& none = MakeCharacter();
  none.PlayAnimationByName("nothing");
  EXPECT_FALSE(none.isPlayingNamedAnimation);
  EXPECT_EQ(AnimatorOf(none).GetCurrentAnimatorStateInfo().name, "Idle");
}

// The speed is the clip length divided by the beat length, times idleSpeedScale. At 120 a beat
// lasts 60 / 120 = 0.5 s, so the 1 s clip needs speed 2.
TEST_F(CharacterTest, BeatSpeedPlaysTheIdleClipOncePerBeat) {
  Character& c = MakeCharacter();
  c.Idle(120);  // a 1 s idle clip at 0.5 s a beat
  EXPECT_EQ(SetTriggers(c), Strings{"Idle"});
  EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2);
  c.SetBeatSpeed(0);  // no tempo: the speed stays
  EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2);
  // The scale takes effect at the next change of tempo. A write at the unchanged 120 would give 2
  // * 2 = 4; at 60 a beat lasts 1 s, which gives 1 * 2 = 2 again.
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
  // SetPosition places the foot, not the object: the marker sits at (0.25, -0.5) from the object,
  // so the object goes to 3 - 0.25 = 2.75 and 2 + 0.5 = 2.5.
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
  // The left and right positions lie this far from the centre: 1 - 1.5 = -0.5 and 1 + 1.5 = 2.5.
  // They do not depend on the frame's width of 1.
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
  // A grey tint shows whether SetAlpha leaves the other parts alone; with white, a reset to white
  // would go unnoticed.
  c.spriteRenderer->color = {0.3f, 0.3f, 0.3f, 1};
  c.SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(c.GetAlpha(), 0.25f);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0.3f) << "alpha only";
}

// Each call has to cope with a missing renderer and animator. The getters then answer with
// defaults: alpha 1, sorting order 0 and the object's own position as the centre.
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
  // The switch is a static shared by all tests, so it is put back straight after the character is
  // made. The renderer is still disabled afterwards, so the switch has its effect during creation.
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
  // The child has to exist before the Character is added: the renderer is expected right after
  // AddComponent, with no Step in between.
  auto& child = scene().Create("sprite");
  child.SetParent(&o, false);
  auto& r = child.AddComponent<engine::SpriteRenderer>(chartest::Frame());
  auto& c = o.AddComponent<Character>();
  EXPECT_EQ(c.spriteRenderer.get(), &r);
}

// The beat ticker lists the character itself (it is a tick listener) and every beat idles it.
TEST_F(CharacterTest, BeatTickerIdlesTheCharacterOnEveryBeat) {
  Character& c = MakeCharacter();
  auto& ticker = scene().Create("ticker").AddComponent<game::BPMTick>();
  ticker.bpm = 120;
  ticker.Add(&c.gameObject());
  ASSERT_EQ(ticker.listTick.size(), 1u);
  int idles = 0;
  for (int frame = 0; frame < 140; ++frame) {  // 2.33 s: beats at 0, 0.5, 1, 1.5 and 2 s
    Step();
    if (AnimatorOf(c).IsTriggerSet("Idle")) {
      ++idles;
      // The trigger is cleared by hand, otherwise it could stay set and be counted again in the
      // following frames.
      AnimatorOf(c).ResetTrigger("Idle");
    }
  }
  EXPECT_EQ(idles, 5);
  EXPECT_FLOAT_EQ(c.lastBpm, 120);
}

// A tempo that is NaN or infinite leaves both the speed and lastBpm as they were, so no such value
// reaches the animator.
TEST_F(CharacterTest, BeatSpeedIgnoresTempiThatAreNotNumbers) {
  Character& c = MakeCharacter();
  c.SetBeatSpeed(120);
  for (float bpm : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
    c.SetBeatSpeed(bpm);
    EXPECT_FLOAT_EQ(AnimatorOf(c).GetFloat("IdleSpeed"), 2) << bpm;
    EXPECT_FLOAT_EQ(c.lastBpm, 120) << bpm;
  }
}

class CharacterColorTest : public CharacterTest {
 protected:
  // As a member of the derived class it is built after the base fixture, whose engine it needs,
  // and destroyed before it.
  engine::TweenManager tweens_{eng()};
};

TEST_F(CharacterColorTest, SetColorTweensOverItsTime) {
  Character& c = MakeCharacter();
  c.SetColor({0, 0, 0, 1, 2});
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 1) << "a tween starts from the colour shown";
  Step(60);  // 1 s of 2
  // The tween runs evenly from 1 to 0 over 120 frames, about 0.008 a frame, so the tolerance of
  // 0.02 covers some two frames.
  EXPECT_NEAR(c.spriteRenderer->color.r, 0.5f, 0.02f);
  c.Idle(120);  // a beat mid-tween leaves the tween running
  EXPECT_NEAR(c.spriteRenderer->color.r, 0.5f, 0.02f);
  // 60 + 61 = 121 frames, one past the 2 s, so rounding in the summed frame times cannot leave the
  // tween just short of its end.
  Step(61);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0);
  EXPECT_FLOAT_EQ(c.color.r, 0);

  // No time, a negative one or one that is not a number: at once.
  for (float time : {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    c.SetColor({0.25f, 0.5f, 0.75f, 1, time});
    EXPECT_FLOAT_EQ(c.spriteRenderer->color.g, 0.5f) << time;
    // Returns the sprite to white, so green has to move from 1 to 0.5 anew for the next time
    // value.
    c.SetColor({1, 1, 1, 1, 0});
  }
}

// After the miss the running tween must not paint over the miss tint. The following hit shows the
// tween's target, red 0, and not the value of about 0.5 that a 2 s tween would have reached after
// these 60 frames.
TEST_F(CharacterColorTest, MissDuringATintTweenShowsTheMissTint) {
  Character& c = MakeCharacter();
  c.SetColor({0, 0, 0, 1, 2});
  Step(30);
  c.MissNote(0);
  Step(30);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, c.colorChangeWhenMiss.r);
  c.Sing(0);
  EXPECT_FLOAT_EQ(c.spriteRenderer->color.r, 0) << "the next hit shows the new normal tint";
}

// Each part is limited to 0..1: 2 becomes 1, -1 becomes 0, alpha 1.5 becomes 1. A part that is NaN
// ends up as 1.
TEST_F(CharacterTest, TintPartsAreClamped) {
  Character& c = MakeCharacter();
  c.SetColor({2, -1, std::nanf(""), 1.5f, 0});
  EXPECT_EQ(c.spriteRenderer->color, (engine::Color{1, 0, 1, 1}));
}

TEST_F(CharacterTest, ChangeAnimatorReplacesTheControllerButNotWithNothing) {
  Character& c = MakeCharacter();
  auto other = std::make_shared<engine::AnimatorController>();
  other->AddParameter("Sing5", engine::ParameterType::Trigger);
  other->AddState("Pose", other->AddClip(chartest::Clip("pose", 2, 12)));
  c.ChangeAnimator(other);
  // The new controller has a Sing5 trigger, so lane 5 is used directly; a lookup still based on
  // the old controller would fall back to lane 1.
  c.Sing(5);
  EXPECT_EQ(SetTriggers(c), Strings{"Sing5"});

  c.ChangeAnimator(nullptr);
  EXPECT_EQ(AnimatorOf(c).controller(), other);
}

TEST_F(CharacterTest, ResetScaleUsesTheSelectionScale) {
  Character& c = MakeCharacter();
  c.characterSelectionScale = 1.5f;
  c.ResetScale(true);
  // True mirrors the character by a negative x scale. The selection scale applies to x and y,
  // while z stays 1 and the focus scale is unaffected.
  EXPECT_EQ(c.transform().localScale(), (engine::Vec3{-1.5f, 1.5f, 1}));
  c.ResetScale(false);
  EXPECT_EQ(c.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
  EXPECT_EQ(c.GetFocusScale(), (engine::Vec3{1, 1, 1}));
}

// Without an exact match every clip containing the name plays, in the controller's order:
// the last one played is the one showing.
TEST_F(CharacterTest, PlayAnimationByNamePlaysEveryContainingClipInOrder) {
  auto& o = scene().Create("Hey");
  auto& r = o.AddComponent<engine::SpriteRenderer>(chartest::Frame());
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Idle", controller->AddClip(chartest::Clip("idle", 4, 4)));
  // Clip takes a frame count and a rate: 6 frames at 12 a second last 0.5 s, and the 12 of
  // "big-hey" last 1 s.
  controller->AddState("hey-loop", controller->AddClip(chartest::Clip("hey-loop", 6, 12)));
  controller->AddState("big-hey", controller->AddClip(chartest::Clip("big-hey", 12, 12)));
  auto& a = o.AddComponent<engine::Animator>(controller);
  a.target = &r;
  auto& c = o.AddComponent<Character>();
  Strings played;
  auto sub = a.stateChanged.Subscribe([&](const std::string& s) { played.push_back(s); });
  c.PlayAnimationByName("hey");
  EXPECT_EQ(played, (Strings{"hey-loop", "big-hey"}));
  Step(40);  // the later, longer clip (1 s) holds past the first one's 0.5 s
  EXPECT_TRUE(c.isPlayingNamedAnimation);
  // 40 + 25 = 65 frames, or 1.08 s, just past the end of the 1 s clip.
  Step(25);
  EXPECT_FALSE(c.isPlayingNamedAnimation);
}

}  // namespace
