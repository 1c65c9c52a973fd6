// A note's life against the recording controller: live, pressed, held, ended, missed, at the
// line, gone, and reused.
#include <gtest/gtest.h>

#include <algorithm>

#include "NoteFixture.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using game::BonusState;
using game::BoxBase;
using testsupport::NoteTest;

// Takes notes from placement through press, hold, end or miss to their release, and checks what
// they ask of the recording controller and the two singers. Scrolling the container moves a note
// past the perfect line at y 0, and the note reacts to its new position. A press or the line
// starts the note's action, the tail reaching the line ends a hold, and an untouched note is
// missed and later returned to the pool. The controller's rating and playing flag are set before
// the step that reads them.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(NoteTest, ShortPressSingsFlashesEndsAndScoresOnce) {
  BoxBase& note = Place(MakeNote(false), 0.2f, 0.5f, 1);
  Settle();
  int taps = 0;
  auto tap = note.onTap.Subscribe([&] { ++taps; });

  ASSERT_TRUE(note.touchedBox(0.2f, 0));
  // The number sung is the lane plus 4: lane 1 gives 5 here, and lanes 2 and 0 give 6 and 4 in the
  // hold tests below.
  EXPECT_EQ(singer->sung, std::vector<std::string>{"Sing 5"});
  EXPECT_TRUE(rival->sung.empty());
  // The whole list is compared, so the order of the calls counts as well as their number.
  const std::vector<std::string> expected = {
      "TruePressButton false", "HandleTouchSuccessNote 7", "PlayBoxTouchedEffectText 7",
      "addTouchEffect 7 0.00 5", "PlayTouchAnim 1 false", "AddScore 5", "OnTouchedBox 7"};
  EXPECT_EQ(host->calls, expected);
  EXPECT_TRUE(note.isTouched);
  EXPECT_TRUE(note.IsTouchEnd());
  EXPECT_FALSE(note.icon->enabled()) << "the head is hidden by the press";
  EXPECT_EQ(note.GetBoxState(), BonusState::PERFECT);
  EXPECT_EQ(taps, 1);

  EXPECT_FALSE(note.touchedBox(0.2f, 0)) << "a second press";
  // Release and hold reports may still arrive for a note that has ended; they must return before
  // reaching the controller, or the score could be counted twice.
  note.touchEnd();
  note.longTouchedBox(3);
  EXPECT_EQ(host->calls.size(), expected.size()) << "nothing after the end";
  EXPECT_EQ(taps, 1);
}

TEST_F(NoteTest, PressRatedBelowPerfectGetsNoSplash) {
  host->rating = BonusState::COOL;
  BoxBase& note = Place(MakeNote(false), 0.2f, 0.5f);
  note.touchedBox(0.6f, 0);
  EXPECT_EQ(host->Count("addTouchEffect"), 0);
  EXPECT_EQ(note.GetBoxState(), BonusState::COOL);
}

TEST_F(NoteTest, LongPressHoldsWithSplashesOnPerfectAndEndsWhenTheTailPasses) {
  struct Row { BonusState rating; int splashes; };
  for (const Row r : {Row{BonusState::PERFECT, 2}, Row{BonusState::GOOD, 0}}) {
    host->rating = r.rating;
    // Both rows use the same controller, singer and container, so the records are emptied and the
    // scroll is put back before the next note is placed.
    host->calls.clear();
    singer->sung.clear();
    container->transform().SetPosition({0, 0, 0});
    BoxBase& note = Place(MakeNote(true), 0, 8.0f, 2);
    Settle();
    ASSERT_TRUE(note.touchedBox(0, 0));
    EXPECT_TRUE(note.canTouchLong);
    EXPECT_FALSE(note.IsTouchEnd());
    EXPECT_EQ(singer->sung, std::vector<std::string>{"SingLongStart 6"});
    EXPECT_TRUE(Has(host->calls, "StartLoopTouchAnim 2 false"));
    EXPECT_FALSE(note.lineObj->activeSelf()) << "the body gives way to its held copy";
    EXPECT_TRUE(note.cloneLineObj->activeSelf());
    // Drops the press's own calls, including its PERFECT splash, so that the counts below cover
    // the hold alone.
    host->calls.clear();

    // The controller reports the hold each frame as the container scrolls down.
    for (float hold : {1.0f, 2.0f, 3.5f, 5.0f, 6.6f, 7.9f}) {
      ScrollTo(note, -hold);
      note.longTouchedBox(hold);
    }
    EXPECT_EQ(host->Count("addTouchEffect"), r.splashes) << "one splash per 3 units, only on PERFECT";
    EXPECT_EQ(host->Count("HapticMedium"), r.splashes) << "each splash with a pulse";
    if (r.splashes) {
      EXPECT_EQ(host->calls.front(), "addTouchEffect 7 0.00 6") << "at the perfect line, not the scrolled container";
    }
    EXPECT_FALSE(note.IsTouchEnd());

    ScrollTo(note, -8.0f);  // the tail reaches the line
    EXPECT_TRUE(note.IsTouchEnd());
    EXPECT_EQ(host->Count("StopLoopTouchAnime 2 false"), 1);
    EXPECT_EQ(singer->sung.back(), "SingLongEnd 6");
    EXPECT_FALSE(note.cloneLineObj->activeSelf());
    EXPECT_EQ(host->Count("AddScore"), 1);
  }
}

TEST_F(NoteTest, HeldBodyIsShortenedAtTheLine) {
  BoxBase& note = Place(MakeNote(true), 0, 6.4f);
  Settle();
  note.touchedBox(0, 0);
  ScrollTo(note, -2.0f);
  note.longTouchedBox(2.0f);
  const engine::Transform& held = note.cloneLineObj->transform();
  EXPECT_NEAR(held.position().y, 0.0f, 1e-5f) << "pinned to the perfect line";
  // Of the 6.4 units, 2 have passed the line, which leaves 4.4. The cap's scale is the inverse of
  // that, so it keeps its size as the body shrinks.
  EXPECT_NEAR(held.localScale().y, 4.4f, 1e-5f);
  EXPECT_NEAR(note.lineCloneEnd->transform().localScale().y, -1.0f / 4.4f, 1e-5f);
  EXPECT_NEAR(note.lineCloneEnd->transform().position().y, 4.4f, 1e-4f) << "the cap at the remaining tail";
}

TEST_F(NoteTest, LongPressWithItsTailAlreadyPastEndsInThePress) {
  BoxBase& note = Place(MakeNote(true), -7.0f, 6.4f);  // tail at -0.6, below the line
  Settle();
  ASSERT_TRUE(note.touchedBox(7.0f, 0));
  EXPECT_TRUE(note.IsTouchEnd());
  EXPECT_EQ(host->Count("AddScore"), 1);
  // The hold starts and ends within one call, so the looping lane animation has to be stopped
  // there too.
  EXPECT_EQ(host->Count("StopLoopTouchAnime"), 1);
  EXPECT_FALSE(note.cloneLineObj->activeSelf());
}

TEST_F(NoteTest, OpponentNotePressesItselfAtTheLineAndHoldsByItsTravel) {
  BoxBase& note = Place(MakeNote(true), 3, 6.4f, 0, true);
  Settle();
  int perfect = 0;
  auto sub = note.onPerfectLine.Subscribe([&] { ++perfect; });
  ScrollTo(note, 0.5f);
  EXPECT_FALSE(note.isTouched) << "above the line";
  ScrollTo(note, -0.25f);
  EXPECT_TRUE(note.isTouched);
  EXPECT_EQ(perfect, 1);
  // The press happens at the first step below the line, not exactly on it, and that position is
  // kept as the start of the hold.
  EXPECT_FLOAT_EQ(note.startTouchPositionY, -0.25f);
  EXPECT_EQ(rival->sung, std::vector<std::string>{"SingLongStart 4"});
  EXPECT_TRUE(singer->sung.empty());
  EXPECT_EQ(host->Count("TruePressButton true"), 1);
  EXPECT_EQ(host->Count("PlayBoxTouchedEffectText"), 0) << "never a rating text";
  EXPECT_EQ(host->Count("StartLoopTouchAnim"), 0) << "the lane flash is the player's";
  ScrollTo(note, -2.25f);
  // Travel is measured from the press position: -0.25 - (-2.25) = 2.0, not 2.25 from the line.
  EXPECT_FLOAT_EQ(note.holdLength, 2.0f);
  EXPECT_EQ(perfect, 1) << "once per use";
  // Puts the tail at -6.5 + 6.4 = -0.1, just past the line, which ends the hold without a score
  // because the note is the opponent's.
  ScrollTo(note, -6.5f);
  EXPECT_TRUE(note.IsTouchEnd());
  EXPECT_EQ(rival->sung.back(), "SingLongEnd 4");
  EXPECT_EQ(host->Count("AddScore"), 0);
}

TEST_F(NoteTest, MissIsReportedOnceThenTheBottomExitReleasesTheNote) {
  BoxBase& note = Place(MakeNote(false), 4, 0.5f, 3);
  Settle();
  int misses = 0;
  auto sub = note.onMiss.Subscribe([&] { ++misses; });
  ScrollTo(note, -1.0f);
  EXPECT_FALSE(note.isTriggerMissed) << "still inside the touch window";
  ScrollTo(note, -2.0f);
  // A second step outside the window shows that the miss is not reported again while the note goes
  // on falling.
  ScrollTo(note, -2.5f);
  EXPECT_TRUE(note.isTriggerMissed);
  EXPECT_EQ(host->Count("MissNote 3 1"), 1);
  EXPECT_EQ(host->Count("SetMissNoteTarget 7"), 1);
  EXPECT_EQ(misses, 1);
  EXPECT_EQ(host->Count("countBoxPass"), 0);

  // Missing and leaving are separate stages: the pass is counted and the object freed only at the
  // bottom exit, not at the miss.
  ScrollTo(note, -4.0f);
  EXPECT_FALSE(note.gameObject().activeSelf());
  EXPECT_TRUE(pool.IsFree(note.gameObject()));
  EXPECT_EQ(host->Count("countBoxPass true"), 1);
  Step(3);
  EXPECT_EQ(host->Count("countBoxPass"), 1) << "gone: no more work";
  EXPECT_EQ(host->Count("MissNote"), 1);
}

TEST_F(NoteTest, NotesThatMayNotMissReportNothing) {
  struct Row { const char* what; bool opponent, ignoreTouch, mustTouch, touched; };
  // Each row changes one condition from a player's untouched must-touch note, so a failure points
  // to the check that was lost.
  const Row rows[] = {{"opponent", true, false, true, false},
                      {"ignored", false, true, true, false},
                      {"not must-touch", false, false, false, false},
                      {"touched", false, false, true, true}};
  for (const Row& r : rows) {
    host->calls.clear();
    BoxBase& note = Place(MakeNote(false), 5, 0.5f, 1, r.opponent);
    note.ignoreTouch = r.ignoreTouch;
    note.isMustTouch = r.mustTouch;
    note.isTouched = r.touched;
    note.CheckMissNote();
    EXPECT_EQ(host->Count("MissNote"), 0) << r.what;
  }
}

TEST_F(NoteTest, NothingHappensOutsidePlayOrWhileTouchFailIsSet) {
  struct Row { bool playing, touchFail; };
  for (const Row r : {Row{false, false}, Row{true, true}}) {
    host->calls.clear();
    host->playing = r.playing;
    container->transform().SetPosition({0, 0, 0});
    BoxBase& note = Place(MakeNote(false), 1, 0.5f);
    note.isBoxTouchFail = r.touchFail;
    // This is below the -4 at which a missed note has left play in the test above, so staying
    // active shows that the exit is held back too.
    ScrollTo(note, -5.0f);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(host->calls.empty()) << host->calls.front();
    EXPECT_TRUE(note.gameObject().activeSelf());
    note.gameObject().SetActive(false);  // out of the next row's way
  }
}

TEST_F(NoteTest, NoteStopsCallingAControllerThatIsGone) {
  BoxBase& note = Place(MakeNote(false), 1, 0.5f);
  world().Destroy(&host->gameObject());
  // The destruction takes effect during this step; after it the note's host() has to read as null.
  Step();
  EXPECT_EQ(note.host(), nullptr);
  EXPECT_FALSE(note.touchedBox(0, 0));
  note.CheckMissNote();
  // Puts the note at 1 - 10 = -9, far past the miss and exit positions, where it would normally
  // have calls to make.
  container->transform().SetPosition({0, -10, 0});
  Step();  // no call reaches the destroyed controller (sanitizer builds would catch it)
  EXPECT_TRUE(note.gameObject().activeSelf());
}

}  // namespace
