// The battle's lists of notes in play: after every enter and leave each list holds exactly the
// notes still in play in spawn order, whether notes leave from the head, the tail or between,
// and however often the lists fill and empty; and its unpressed part starts past the leading
// pressed notes, however notes leave from inside that run or after it.
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "NoteFixture.h"
#include "battle/notes/NotesInPlay.h"

namespace {

using game::BoxBase;
using game::NotesInPlay;

class NotesInPlayTest : public testsupport::NoteTest {
 protected:
  /// Note number `i`, made (placed on the player's lane 1) when first asked for.
  BoxBase& NoteNumber(std::size_t i) {
    while (notes_.size() <= i) notes_.push_back(&Place(MakeNote(false), 0, 0));
    return *notes_[i];
  }
  /// The notes of the player's lane 1, by their numbers.
  std::vector<std::size_t> Lane1() const { return Numbers(play.List(false, 1)); }
  std::vector<std::size_t> Numbers(std::span<const NotesInPlay::Entry> list) const {
    std::vector<std::size_t> out;
    for (const NotesInPlay::Entry& e : list)
      for (std::size_t i = 0; i < notes_.size(); ++i)
        if (e.note.get() == notes_[i]) out.push_back(i);
    return out;
  }

  NotesInPlay play;
  std::vector<BoxBase*> notes_;
};

// "+3" enters note 3 on lane 1, "-3" takes it off again, "*3" presses it; after each step the
// list must read as a plain vector with the same pushes and erases, and its unpressed part as
// that vector past its leading pressed notes.
struct Script {
  const char* name;
  const char* steps;
  std::size_t reserve = 0;
};

class NotesInPlayScript : public NotesInPlayTest, public ::testing::WithParamInterface<Script> {};

TEST_P(NotesInPlayScript, KeepsTheNotesInPlayInSpawnOrder) {
  play.Reserve(GetParam().reserve);
  for (std::size_t i = 0; i < 16; ++i) NoteNumber(i);
  Step(2);  // past the touch reset after the spawns' physics step: presses from now on last
  std::vector<std::size_t> expected;
  std::istringstream in(GetParam().steps);
  std::string step;
  std::uint64_t lastOrder = 0;
  while (in >> step) {
    SCOPED_TRACE(step);
    const std::size_t i = std::stoul(step.substr(1));
    BoxBase& note = NoteNumber(i);
    if (step[0] == '*') {
      note.isTouched = true;
    } else if (step[0] == '+') {
      play.Enter(note, NotesInPlay::PoolRank::PlainShort);
      expected.push_back(i);
      const std::uint64_t order = play.List(false, 1).back().order;
      EXPECT_GT(order, lastOrder) << "later spawns come later in the search's order";
      lastOrder = order;
    } else {
      play.Leave(note);
      std::erase(expected, i);
    }
    ASSERT_EQ(Lane1(), expected);
    EXPECT_EQ(play.size(), expected.size());
    std::size_t firstUnpressed = 0;
    while (firstUnpressed < expected.size() && NoteNumber(expected[firstUnpressed]).isTouched) ++firstUnpressed;
    ASSERT_EQ(Numbers(play.Unpressed(false, 1)),
              std::vector<std::size_t>(expected.begin() + static_cast<std::ptrdiff_t>(firstUnpressed), expected.end()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, NotesInPlayScript,
    ::testing::Values(
        Script{"OldestFirst", "+0 +1 +2 +3 -0 -1 +4 -2 -3 -4"},
        Script{"NewestFirst", "+0 +1 +2 +3 -3 -2 -1 -0"},
        Script{"BetweenNearTheHeadAndNearTheTail", "+0 +1 +2 +3 +4 +5 +6 -1 -5 -2 +7 -4 -0 -7 -3 -6"},
        Script{"LeavingTwiceAndLeavingUnlisted", "+0 +1 -0 -0 -9 +2 -1 -2 -2"},
        // A small reserve: the list fills while its head has moved on, and reuses the room.
        Script{"SteadyFlowThroughASmallReserve",
               "+0 +1 +2 -0 +3 -1 +4 -2 +5 -3 +6 -4 +7 -5 +8 -6 +9 -7 +10 -8 +11 -9 -10 -11 +12 -12", 3},
        Script{"EmptiedAndRefilled", "+0 +1 -0 -1 +2 +3 -3 +4 -2 -4 +5"},
        Script{"PressedAtTheHeadLeaveOldestFirst", "+0 +1 +2 +3 *0 *1 -0 *2 +4 -1 *3 -2 *4 -3 -4 +5"},
        Script{"PressedBehindAnUnpressedOne", "+0 +1 +2 +3 *1 *2 *3 -0 +4 -2 -1 +5 *5 -3 *4 -4"},
        Script{"LeavingFromInsideThePressedRun", "+0 +1 +2 +3 +4 +5 *0 *1 *2 *3 -2 -1 -3 +6 *5 *4 -0 -6 -4 -5"},
        Script{"PressedBeforeEntering", "*0 +0 +1 *1 +2 -0 *2 -2 -1 +3"},
        Script{"SteadyPressedFlowThroughASmallReserve",
               "+0 +1 +2 *0 +3 -0 *1 +4 -1 *2 +5 -2 *3 +6 *4 -3 *5 +7 -4 -5 *6 *7 -6 +8 -7 *8 -8", 3}),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

TEST_F(NotesInPlayTest, ANoteThatMovedLaneOrSideLeavesFromWhereItWasListed) {
  BoxBase& a = NoteNumber(0);
  BoxBase& b = NoteNumber(1);
  play.Enter(a, NotesInPlay::PoolRank::PlainShort);
  play.Enter(b, NotesInPlay::PoolRank::PlainLong);
  a.lane = 3;
  b.isOpponent = true;
  play.Leave(a);
  EXPECT_EQ(Lane1(), std::vector<std::size_t>{1});
  play.Leave(b);
  EXPECT_TRUE(Lane1().empty());
  EXPECT_EQ(play.size(), 0u);
}

TEST_F(NotesInPlayTest, APressBeforeTheSpawnsTouchResetIsNotPassedOver) {
  BoxBase& early = NoteNumber(0);  // spawned just now: its touch state is cleared after the physics step
  BoxBase& next = NoteNumber(1);
  play.Enter(early, NotesInPlay::PoolRank::PlainShort);
  play.Enter(next, NotesInPlay::PoolRank::PlainShort);
  early.isTouched = true;
  EXPECT_EQ(Numbers(play.Unpressed(false, 1)), (std::vector<std::size_t>{0, 1}));
  Step(2);
  EXPECT_FALSE(early.isTouched) << "the reset undid the press";
  EXPECT_EQ(Numbers(play.Unpressed(false, 1)), (std::vector<std::size_t>{0, 1}));
  early.isTouched = true;  // a press after the reset lasts
  EXPECT_EQ(Numbers(play.Unpressed(false, 1)), std::vector<std::size_t>{1});
}

TEST_F(NotesInPlayTest, PruneDropsNotesThatStartedAnotherUseOrWereDestroyed) {
  for (std::size_t i = 0; i < 5; ++i) play.Enter(NoteNumber(i), NotesInPlay::PoolRank::PlainShort);
  play.Leave(NoteNumber(0));  // the head has moved on
  engine::Destroy(&NoteNumber(2).gameObject());
  Step();
  Place(NoteNumber(3), 2, 0);  // another use of the same object
  play.Prune();
  EXPECT_EQ(Lane1(), (std::vector<std::size_t>{1, 4}));
  EXPECT_EQ(play.size(), 2u);
}

}  // namespace
