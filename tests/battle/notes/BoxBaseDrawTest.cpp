// Drawing a note: lane sprites by side, animated parts, bad lanes, tint, hidden notes.
#include <gtest/gtest.h>

#include "NoteFixture.h"
#include "battle/notes/NoteSpriteList.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Triggers.h"
#include "support/LogCapture.h"

namespace {

using game::BoxBase;
using testsupport::NoteTest;

// Places notes in lanes and reads back which sprite, tint and visibility their renderers ended up
// with. Sprite names carry the side and the lane, as in "ophead2", so a name comparison shows
// which array and index were used; an empty handle or a missing sprite reads as "none". Side,
// colour and sprite lists are set before placing, because placing is what applies them.
std::string Name(const engine::Handle<engine::SpriteRenderer>& r) {
  return r && r->sprite ? r->sprite->name : "none";
}

TEST_F(NoteTest, LaneSpritesFollowTheSide) {
  struct Row { bool opponent; bool sameAsPlayer; std::string prefix; };
  // The "op" prefix is expected in just one of the four combinations: an opponent's note while the
  // opponent does not share the player's look.
  const Row rows[] = {{false, false, ""}, {true, false, "op"}, {true, true, ""}, {false, true, ""}};
  for (const Row& r : rows) {
    host->opSameAsPlayer = r.sameAsPlayer;
    BoxBase& note = Place(MakeNote(true), 0, 6.4f, 3, r.opponent);
    SCOPED_TRACE(r.opponent ? "opponent" : "player");
    EXPECT_EQ(Name(note.icon), r.prefix + "head3");
    EXPECT_EQ(Name(note.line), r.prefix + "body3");
    EXPECT_EQ(Name(note.lineEnd), r.prefix + "end3");
    EXPECT_EQ(Name(note.lineClone), r.prefix + "body3");
    EXPECT_EQ(Name(note.lineCloneEnd), r.prefix + "end3");
  }
}

TEST_F(NoteTest, UpdateNoteSpriteDrawsTheOtherSideAndKeepsTheNotesOwn) {
  BoxBase& note = Place(MakeNote(false), 0, 0.5f, 2);
  note.UpdateNoteSprite(true);
  EXPECT_EQ(Name(note.icon), "ophead2");
  EXPECT_FALSE(note.isOpponent);
}

TEST_F(NoteTest, LaneOutsideTheHeadArraysHidesTheHeadAndLogsOnce) {
  testsupport::LogCapture log;
  BoxBase& note = MakeNote(true);
  // A valid lane comes first so that head1 and body1 are in place, and the bad lane 6 can be seen
  // to leave them alone.
  Place(note, 0, 6.4f, 1);
  Place(note, 0, 6.4f, 6);
  EXPECT_FALSE(note.icon->enabled());
  EXPECT_EQ(Name(note.icon), "head1") << "nothing read past the array";
  EXPECT_EQ(Name(note.line), "body1") << "a body outside its array keeps its sprite";
  EXPECT_TRUE(log.Contains("no head sprite for lane 6"));
  // Lets the delayed reset run, since it could switch the head back on after placement had hidden
  // it.
  Settle();
  EXPECT_FALSE(note.icon->enabled()) << "the one-step reset does not show it again";
  Place(note, 0, 6.4f, 0);
  EXPECT_TRUE(note.icon->enabled());
  EXPECT_EQ(Name(note.icon), "head0");
}

TEST_F(NoteTest, AnimatedPartsTakeTheirFramesFromTheSpriteLists) {
  BoxBase& note = MakeNote(false);
  auto& animate = note.gameObject().AddComponent<game::ImageAnimate>();
  auto& lists = note.gameObject().AddComponent<game::NoteSpriteList>();
  for (int lane = 0; lane < 2; ++lane) {  // lists for two lanes only
    game::SpriteListData frames;
    // Lane 1 gets head1 then head3, so two frames starting with head1 prove that the list was
    // picked by lane.
    frames.sprites = {player.heads[static_cast<std::size_t>(lane)], player.heads[3]};
    lists.iconSpriteList.push_back(frames);
  }
  Place(note, 0, 0.5f, 1);
  ASSERT_EQ(animate.spriteList.size(), 2u);
  EXPECT_EQ(animate.spriteList.front()->name, "head1");
  EXPECT_EQ(Name(note.icon), "none") << "the sprite is left to the animation";
  Place(note, 0, 0.5f, 2);  // no list entry: the array's sprite
  EXPECT_EQ(Name(note.icon), "head2");
  // The fallback to the array leaves the animation's old frames as they were.
  EXPECT_EQ(animate.spriteList.front()->name, "head1");
}

TEST_F(NoteTest, TintKeepsEachPartsAlpha) {
  BoxBase& note = MakeNote(true);
  note.icon->SetAlpha(0.25f);
  note.line->SetAlpha(0.5f);
  // The colour's own alpha of 1 must not reach the parts: the icon takes green 0.2 but stays at
  // alpha 0.25.
  note.customColor = {1.0f, 0.2f, 0.3f, 1.0f};
  Place(note, 0, 6.4f);
  EXPECT_FLOAT_EQ(note.icon->color.g, 0.2f);
  EXPECT_FLOAT_EQ(note.icon->color.a, 0.25f);
  EXPECT_FLOAT_EQ(note.line->color.b, 0.3f);
  EXPECT_FLOAT_EQ(note.line->color.a, 0.5f);
  EXPECT_FLOAT_EQ(note.lineCloneEnd->color.r, 1.0f);
}

TEST_F(NoteTest, HiddenNoteDrawsNothingAndKeepsItsLogic) {
  BoxBase& note = MakeNote(true);
  note.initBox(3, 0, {0, 0, 0}, 1, 5, false, false, "", 0, 5, 0);
  note.setScaleBox(6.4f);
  Settle();
  EXPECT_FALSE(note.icon->enabled());
  EXPECT_FALSE(note.line->enabled());
  EXPECT_FALSE(note.lineEnd->enabled());
  ASSERT_TRUE(note.touchedBox(0, 0));
  EXPECT_FALSE(note.cloneLineObj->activeSelf()) << "the held copy stays hidden";
  EXPECT_TRUE(note.canTouchLong);
  // The tail is 6.4 above the head, so this scroll brings it exactly to the line, where the hold
  // ends and scores once.
  ScrollTo(note, -6.4f);
  EXPECT_TRUE(note.IsTouchEnd());
  EXPECT_EQ(host->Count("AddScore"), 1);
}

}  // namespace
