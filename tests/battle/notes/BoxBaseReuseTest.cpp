// Reuse of pooled notes, references to one use, the chart event dispatcher's take-overs and
// the two-player path.
#include <gtest/gtest.h>

#include "NoteFixture.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/ChartEvents.h"

namespace {

using game::BonusState;
using game::BoxBase;
using game::NoteRef;
using testsupport::NoteTest;

// Takes notes through placement, touch, miss and reuse against a recording controller, then reads
// the note's flags and the call lines the controller wrote. The first tests place one object
// twice, or return it to the pool, to see what a new use clears and which references survive. The
// dispatcher tests register event items and check which of the note's own calls a matching item
// replaces. The last one covers the two-player mode, where misses go to the controller. Order
// matters throughout: the first fixed step after a placement resets the touch flags, so tests
// settle before they touch a note.
TEST_F(NoteTest, InitBoxClearsTheUseButKeepsTheRatingAndTheOneStepResetClearsTouchesAgain) {
  BoxBase& note = Place(MakeNote(true), 0, 6.4f);
  Settle();
  // Set before the touch, because the note takes its rating from the host's answer during
  // touchedBox. GOOD differs from the host's default PERFECT, so the later check can tell a kept
  // rating from a fresh one.
  host->rating = BonusState::GOOD;
  note.touchedBox(0, 0);
  note.longTouchedBox(2);
  note.touchEnd();
  // Raised by hand, so that the checks after the second placement start from true and can only
  // pass if the placement clears them.
  note.isTriggerMissed = note.isTriggerPerfect = note.isTriggerExitBottom = note.isLastBox = true;
  note.relationshipBox = NoteRef::To(&note);

  Place(note, 3, 6.4f, 2);
  EXPECT_FALSE(note.isTouched || note.canTouchLong || note.isTouchEnded || note.isHitTextShown);
  EXPECT_FALSE(note.isTriggerMissed || note.isTriggerPerfect || note.isTriggerExitBottom || note.isLastBox);
  EXPECT_EQ(note.holdLength, 0.0f);
  EXPECT_EQ(note.lastEffectHoldLength, 0.0f);
  EXPECT_FALSE(note.relationshipBox);
  EXPECT_EQ(note.touchIndex, -1);
  EXPECT_EQ(note.GetBoxState(), BonusState::GOOD) << "kept until the next rating";

  // Touches made before the first fixed step after the placement are cleared by it.
  note.isTouched = note.isTouchEnded = note.canTouchLong = true;
  // Switched off by hand to show that the same one-time step turns the icon on again.
  note.icon->SetEnabled(false);
  Settle();
  EXPECT_FALSE(note.isTouched || note.isTouchEnded || note.canTouchLong);
  EXPECT_TRUE(note.icon->enabled());
  note.isTouched = true;
  Settle();
  EXPECT_TRUE(note.isTouched) << "only one step after each placement";
}

TEST_F(NoteTest, ReferenceToAnEarlierUseReadsAsGone) {
  BoxBase& first = Place(MakeNote(false), 0, 0.5f, 0, false, 1);
  BoxBase& second = Place(MakeNote(false), 2, 0.5f, 1, false, 2);
  second.previousBox = NoteRef::To(&first);
  first.nextBox = NoteRef::To(&second);
  ASSERT_EQ(second.previousBox.get(), &first);

  // The previous note leaves play and is taken for a later chart note.
  first.endMoving();
  // The rest depends on getting the same object back: only then does the old reference point at a
  // live note at the same address, in a later use.
  ASSERT_EQ(pool.Take(), &first.gameObject());
  Place(first, 6, 0.5f, 3, false, 3);
  EXPECT_EQ(second.previousBox.get(), nullptr)
      << "the recycled note is not the previous note any more (no vocal mute by it)";
  // Unlike relationshipBox in the test above, nextBox survives initBox, so whoever places the note
  // has to set its neighbours.
  EXPECT_EQ(first.nextBox.get(), &second) << "the neighbours are the feed's to set";

  // A destroyed note reads as gone too.
  NoteRef toSecond = NoteRef::To(&second);
  world().Destroy(&second.gameObject());
  Step();
  EXPECT_FALSE(toSecond);
  EXPECT_EQ(NoteRef::To(nullptr), NoteRef{});
}

class DispatcherTest : public NoteTest {
 protected:
  DispatcherTest() {
    dispatcher = &scene().Create("Events").AddComponent<game::Zorb::EventHandler>();
    Step();
  }
  // The pointer is static and would otherwise carry over from this test's scene into the next
  // test.
  ~DispatcherTest() override { game::Zorb::EventHandler::ins = nullptr; }

  /// An item that answers `type` for every player note without a tag.
  int& Listen(game::NoteEventType type) {
    game::Zorb::NoteEventItem item;
    item.eventType = type;
    item.noteID = game::Zorb::EventHandler::ID_FOR_ALL_NOTE;
    item.mustHitSection = true;
    // The item is copied into the dispatcher, so the callback shares the counter through a
    // pointer; a plain local would be gone once this method returns.
    auto fired = std::make_shared<int>(0);
    item.onTrigger.push_back([fired] { ++*fired; });
    dispatcher->noteEvents.push_back(item);
    fired_.push_back(fired);
    return *fired;
  }

  game::Zorb::EventHandler* dispatcher = nullptr;

 private:
  // Keeps the counters alive as long as the fixture. The vector may grow, but the integers stay
  // where they are, so references returned earlier remain valid.
  std::vector<std::shared_ptr<int>> fired_;
};

TEST_F(DispatcherTest, EventThatTakesTheMissLeavesNoDamageCountOrMissEvent) {
  int& taken = Listen(game::NoteEventType::MISS_NOTE);
  BoxBase& note = Place(MakeNote(false), 0, 0.5f);
  int misses = 0;
  auto sub = note.onMiss.Subscribe([&] { ++misses; });
  note.CheckMissNote();
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(host->Count("MissNote"), 0);
  // Needs its own check: Count compares the start of a line, so "MissNote" does not match
  // "SetMissNoteTarget".
  EXPECT_EQ(host->Count("SetMissNoteTarget"), 0);
  EXPECT_EQ(misses, 0);
}

TEST_F(DispatcherTest, DispatcherWithoutAMatchLeavesTheMissToTheNote) {
  Listen(game::NoteEventType::TOUCHED_NOTE);
  BoxBase& note = Place(MakeNote(false), 0, 0.5f);
  note.CheckMissNote();
  // Lane 1 is Place's default, and damage 1 is what a short note deals while the host's missDamage
  // is 0.
  EXPECT_EQ(host->Count("MissNote 1 1"), 1);
}

TEST_F(DispatcherTest, EventThatTakesThePressSkipsTheHealthGainAndNamesTheHurtNote) {
  int& taken = Listen(game::NoteEventType::TOUCHED_NOTE);
  BoxBase& note = Place(MakeNote(false), 0, 0.5f);
  ASSERT_TRUE(note.touchedBox(0, 0));
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(host->Count("HandleTouchSuccessNote"), 0);
  EXPECT_EQ(host->Count("SetHurtNoteTarget 7"), 1);
  EXPECT_EQ(host->Count("PlayBoxTouchedEffectText"), 1) << "the rest of the press runs";
  EXPECT_EQ(host->Count("AddScore"), 1);
  EXPECT_EQ(singer->sung.size(), 1u);
}

TEST_F(DispatcherTest, RecordNamesTheNoteIdTagAndSide) {
  game::Zorb::NoteEventItem item;
  item.eventType = game::NoteEventType::MISS_NOTE;
  // Compared with the note's animIndex: lane 2 gives 4 + 2 = 6 and fires, lane 1 gives 5 and does
  // not.
  item.noteID = 6;
  item.noteTag = "bomb";
  item.mustHitSection = true;
  int fired = 0;
  item.onTrigger.push_back([&] { ++fired; });
  dispatcher->noteEvents.push_back(item);
  struct Row { int lane; const char* tag; int fired; };
  const Row rows[] = {{2, "bomb", 1}, {1, "bomb", 0}, {2, "", 0}};  // animIndex is 4 + lane
  for (const Row& r : rows) {
    fired = 0;
    BoxBase& note = MakeNote(false);
    // Calls initBox directly because Place always passes an empty tag.
    note.initBox(1, 0, {0, 0, 0}, r.lane, 4 + r.lane, false, true, r.tag, 0, 0, 0);
    note.setScaleBox(0.5f);
    note.CheckMissNote();
    EXPECT_EQ(fired, r.fired) << r.lane << " " << r.tag;
  }
}

TEST_F(NoteTest, TwoPlayerModeHandsMissesToTheControllerAndRatesNothingItself) {
  host->twoPlayer = true;
  BoxBase& up = MakeNote(false);
  // Set before the placement, since the mask is checked right after it with no frame in between.
  up.isNoteDownToUp = true;
  Place(up, 0, 0.5f);
  BoxBase& down = Place(MakeNote(true), 3, 6.4f, 1, true);
  EXPECT_EQ(up.icon->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
  EXPECT_EQ(down.icon->maskInteraction, engine::MaskInteraction::VisibleOutsideMask);
  EXPECT_EQ(down.lineCloneEnd->maskInteraction, engine::MaskInteraction::VisibleOutsideMask);
  Settle();
  // Both notes hang from the same container and share boxID 7, so this one must not move along and
  // add lines to the counts below.
  up.gameObject().SetActive(false);

  // The note sits at local height 3, so the container goes to -3.5 and the note ends just below
  // the perfect line at 0.
  ScrollTo(down, -0.5f);
  EXPECT_TRUE(down.isTriggerPerfect);
  EXPECT_FALSE(down.isTouched) << "no note presses itself in this mode";
  ASSERT_TRUE(down.touchedBox(0, 0));
  EXPECT_EQ(host->Count("PlayBoxTouchedEffectText"), 0);
  EXPECT_EQ(host->Count("StartLoopTouchAnim 1 false"), 1) << "both sides flash their lanes";
  // A body of 6.4 units starting at -7 ends at about -0.6, which is below the line, so the hold is
  // over.
  ScrollTo(down, -7.0f);
  EXPECT_TRUE(down.IsTouchEnd()) << "the tail test applies to every note";

  BoxBase& missed = Place(MakeNote(false), 10.5f, 0.5f, 2);  // world 0.5
  Settle();
  // At -2 the top of this 0.5-unit note is below passY (-1) but still above bottomY (-3): it is
  // missed without having left the field.
  ScrollTo(missed, -2.0f);
  EXPECT_EQ(host->Count("HandleMissNote 7"), 1);
  EXPECT_EQ(host->Count("MissNote"), 0);
}

}  // namespace
