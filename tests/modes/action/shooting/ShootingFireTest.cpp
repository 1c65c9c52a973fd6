// The shooting controller's sight tests and firing passes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/LevelController.h"
#include "ShootingFixture.h"

namespace {

using engine::InputAction;
using game::BoxBase;
using shootingtest::ShootingTest;

using shootingtest::kLine;

// The camera's size is 5.6875 in the fixture, so the sight may travel from -2.84375 to 2.84375.
TEST_F(ShootingTest, ThePlacedGunHasItsSightOnTheLineAndTheCameraLimits) {
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(game::GunController::ins.get(), gun);
  EXPECT_FLOAT_EQ(gun->gunSightTrans->transform().position().y, kLine);
  EXPECT_FLOAT_EQ(gun->sightMinX, -0.5f * camera->orthographicSize);
  EXPECT_FLOAT_EQ(gun->sightMaxX, 0.5f * camera->orthographicSize);
}

// Compares the two sight tests over the same positions at three speeds. The strict one has fixed
// bounds; the lenient one widens with the margin, so its expected values are computed from that
// margin. Neither contains the other: with a margin of 0, a note half its size above the line
// passes the strict test and fails the lenient one.
TEST_F(ShootingTest, TheSightTestsAtAndPastEachBoundWithTheSpeedMargin) {
  const float half = 0.5f * game::GameConfig::defaultNoteSize;
  struct Row {
    // The margin grows with the note speed up to a limit: the default speed gives 0.3, and four
    // times that gives 1, not 1.2.
    float speedFactor, margin;
  } speeds[] = {{0, 0}, {1, 0.3f}, {4, 1}};
  for (const Row& s : speeds) {
    gc->boxSpeed = s.speedFactor * game::GameConfig::defaultNoteSpeed;
    // The table below is built from the margin, so a wrong one has to stop the test here before it
    // turns up as a row of misleading failures.
    ASSERT_NEAR(gc->SightMargin(), s.margin, 1e-5);
    const float m = s.margin;
    struct Case {
      const char* what;
      // The sight stays at x 0 and the note moves. A negative noteX therefore puts the sight to
      // the right of the note and tests the right bound. With a margin of 0.3 the lenient bound
      // lies near 1.09, so -1.09 passes and -1.11 does not.
      float noteX, noteY, length;
      bool strict, lenient;
    } cases[] = {
        {"centred on the line", 0, kLine, 1, true, true},
        {"strict right bound", -0.79f, kLine, 1, true, true},
        {"past the strict right bound", -0.80f - m * 0.5f, kLine, 1, false, m > 0.02f},
        {"lenient right bound", -0.79f - m, kLine, 1, m == 0, true},
        {"past the lenient right bound", -0.81f - m, kLine, 1, false, false},
        {"strict left bound", 0.79f, kLine, 1, true, true},
        {"past the lenient left bound", 0.81f + m, kLine, 1, false, false},
        {"half a note above", 0, kLine + half, 1, true, m >= half},
        {"past half a note above", 0, kLine + half + 0.01f, 1, false, m > half + 0.01f},
        {"lenient upper reach", 0, kLine + m, 1, m <= half, true},
        {"past the lenient upper reach", 0, kLine + m + 0.01f, 1, m + 0.01f <= half, false},
        {"a short note below by half a size", 0, kLine - half, 1, true, m >= half || 1 >= half},
        {"a long note below by its length", 0, kLine - 3, 3, true, true},
        {"a long note past its length", 0, kLine - 3.01f, 3, false, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "speed x" << s.speedFactor << ": " << c.what);
      PlaceSight(0);
      BoxBase& note = Note(c.noteX, c.noteY, c.length);
      // Sets the size exactly to the length, as the reach below the line depends on it: a note of
      // length 3 is still hit 3 below and no longer at 3.01.
      note.sizeY = c.length;
      EXPECT_EQ(gc->IsUnderSight(note), c.strict);
      EXPECT_EQ(gc->IsUnderSightLenient(note), c.lenient);
      // One note at a time: the destroyed one is gone after the step, before the next position is
      // tried.
      engine::Destroy(&note.gameObject());
      Step();
    }
  }
}

TEST_F(ShootingTest, AShortNoteIsShotOnceThenSkipped) {
  BoxBase& note = Note(0, kLine + 0.5f);
  PlaceSight(0);
  gc->FireAtSight();
  EXPECT_TRUE(note.isTouched);
  EXPECT_EQ(gun->shotsPlayed, 1);
  // The sight has not moved and the note is still under it, so just its touched state can prevent
  // a second shot. The gun's count and the controller's own count must agree.
  gc->FireAtSight();
  EXPECT_EQ(gun->shotsPlayed, 1);
  EXPECT_EQ(gc->shotsFired, 1);
}

// A shot into the void plays no effect, counts no miss and marks no wrong lane, for which -1
// stands as "none".
TEST_F(ShootingTest, FiringAtNothingCostsNothing) {
  BoxBase& elsewhere = Note(1.6f, kLine + 4);  // another lane, far above
  PlaceSight(-1.6f);
  gc->FireAtSight();
  EXPECT_FALSE(elsewhere.isTouched);
  EXPECT_EQ(gun->shotsPlayed, 0);
  EXPECT_EQ(gc->missCount, 0);
  EXPECT_EQ(gc->wrongTouchedLane, -1);
}

TEST_F(ShootingTest, OpponentAndHiddenNotesAreNeverShot) {
  // Above the line: opponent notes touch themselves on it.
  BoxBase& opponent = Note(0, kLine + 0.5f, 1, true);
  BoxBase& hidden = Note(0, kLine + 0.2f);
  // All three notes lie within the heights at which other cases do hit a note of the player, so it
  // is their side or their hidden state that spares them, not their place.
  hidden.isShowNote = false;
  BoxBase& longOpponent = Note(0, kLine + 0.3f, 3, true);
  PlaceSight(0);
  gc->FireAtSight();
  EXPECT_FALSE(opponent.isTouched);
  EXPECT_FALSE(hidden.isTouched);
  EXPECT_FALSE(longOpponent.isTouched);
  EXPECT_EQ(gun->shotsPlayed, 0);
}

TEST_F(ShootingTest, ASpecialNoteIsShotAsAShortNote) {
  // The special pool is handed to Note in place of the default one. With length 1 the note is
  // still built as a short note, which is why one shot and no loop is expected.
  game::ObjectPool& special = gc->GetSpecialPool("bomb", false);
  BoxBase& note = Note(0, kLine + 0.3f, 1, false, &special);
  PlaceSight(0);
  gc->FireAtSight();
  EXPECT_TRUE(note.isTouched);
  EXPECT_EQ(gun->shotsPlayed, 1);
  EXPECT_FALSE(gun->IsShotLooping());
}

// A long note is held by firing again each frame. The first pass touches it and starts the loop;
// the later ones must neither end it nor count another shot.
TEST_F(ShootingTest, ALongNoteLoopsWhileHeldAndIsReleasedOnceOutOfBothTests) {
  BoxBase& note = Note(0, kLine + 0.2f, 3);
  PlaceSight(0);
  gc->FireAtSight();
  EXPECT_TRUE(note.isTouched);
  EXPECT_TRUE(gun->IsShotLooping());
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    gc->FireAtSight();
    EXPECT_FALSE(note.isTouchEnded);
  }
  EXPECT_EQ(gun->shotsPlayed, 1);  // one looping shot, not one a frame
  // At the default speed the margin is 0.3, which puts the sight at 1.14, just outside the lenient
  // bound of about 1.09. Leaving the strict bound alone would not release the note.
  PlaceSight(0.79f + gc->SightMargin() + 0.05f);  // off the lenient reach
  gc->FireAtSight();
  EXPECT_TRUE(note.isTouchEnded);
  EXPECT_FALSE(gun->IsShotLooping());
}

TEST_F(ShootingTest, ALongNoteShotWhileAnotherLeavesKeepsTheLoop) {
  BoxBase& leaving = Note(-1.6f, kLine + 0.2f, 3);
  PlaceSight(-1.6f);
  gc->FireAtSight();
  ASSERT_TRUE(leaving.isTouched);
  BoxBase& arriving = Note(1.6f, kLine + 0.2f, 3);
  PlaceSight(1.6f);
  // This single pass both releases the first note and takes the second. The release must not stop
  // the looping shot that the new note needs, whichever of the two is handled first.
  gc->FireAtSight();
  EXPECT_TRUE(leaving.isTouchEnded);
  EXPECT_TRUE(arriving.isTouched);
  EXPECT_TRUE(gun->IsShotLooping());
}

TEST_F(ShootingTest, ReleasingTheMouseFreesHeldNotesAndStopsTheLoop) {
  BoxBase& note = Note(0, kLine + 0.2f, 3);
  PlaceSight(0);
  input_.Inject(InputAction::MouseDown({270, 700}));
  // The injected action reaches the input system with the step, and HandleTouch must come after it
  // to see the button down. The release below needs the same order.
  Step();
  gc->HandleTouch();
  EXPECT_TRUE(note.isTouched);
  EXPECT_TRUE(gun->IsShotLooping());
  input_.Inject(InputAction::MouseUp());
  Step();
  gc->HandleTouch();
  EXPECT_TRUE(note.isTouchEnded);
  EXPECT_FALSE(gun->IsShotLooping());
}

TEST_F(ShootingTest, AFingerFiresWhileDownAndReleasesWhenLifted) {
  BoxBase& note = Note(0, kLine + 0.2f, 3);
  PlaceSight(0);
  // The finger's id ties the two actions together: the lift below has to name 3 as well, or the
  // finger would count as still down.
  input_.Inject(InputAction::TouchDown(3, {270, 700}));
  Step();
  gc->HandleTouch();
  EXPECT_TRUE(note.isTouched);
  input_.Inject(InputAction::TouchUp(3));
  Step();
  gc->HandleTouch();
  EXPECT_TRUE(note.isTouchEnded);
}

// The gun disappears while a long note is held. Both ways on, firing and lifting the finger, must
// release that note and leave the fresh short one alone, without reaching for the destroyed gun.
TEST_F(ShootingTest, WithoutAGunNothingIsUnderTheSightAndALiftStillReleasesHeldNotes) {
  for (bool firing : {false, true}) {
    SCOPED_TRACE(firing ? "firing on" : "the finger lifted");
    // The first round ends without a gun, so the second one places another before it can hold a
    // note.
    if (!gun) gun = gc->PlaceGun("gun-test");
    BoxBase& held = Note(0, kLine + 0.2f, 3);
    PlaceSight(0);
    gc->FireAtSight();
    ASSERT_TRUE(held.isTouched);
    engine::Destroy(&gun->gameObject());
    // The fixture's plain pointer does not notice the destruction. Clearing it avoids a dangling
    // pointer and lets the next round see that a gun is needed.
    gun = nullptr;
    Step();
    EXPECT_EQ(game::GunController::ins.get(), nullptr);
    BoxBase& shortNote = Note(0, kLine + 0.1f);
    if (firing) gc->FireAtSight();
    else gc->ReleaseHeldNotes();
    EXPECT_FALSE(shortNote.isTouched);
    EXPECT_TRUE(held.isTouchEnded);
    engine::Destroy(&held.gameObject());
    engine::Destroy(&shortNote.gameObject());
    Step();
  }
}

TEST_F(ShootingTest, AnUnknownGunLeavesTheSongWithoutAGun) {
  // Emptied first, so the last check shows that an unknown id puts nothing in the controller, and
  // not that a gun from the fixture was removed.
  gc->gun = nullptr;
  EXPECT_EQ(gc->PlaceGun("gun-nope"), nullptr);
  EXPECT_EQ(gc->gun.get(), nullptr);
}

}  // namespace

namespace {

// Writes each event down as one line of text, so a case can compare kind, key, score and order in
// a single check.
class KeyTracker : public game::IGameplayTracker {
 public:
  std::vector<std::string> events;
  // The key is a view, so its characters are copied into a string that stays valid after the call.
  void Start(std::string_view key) override { events.push_back("start " + std::string(key)); }
  void Complete(std::string_view key, int score) override {
    events.push_back("complete " + std::string(key) + " " + std::to_string(score));
  }
  void Fail(std::string_view key, int score) override {
    events.push_back("fail " + std::string(key) + " " + std::to_string(score));
  }
  void OnCollectedAchievement(std::string_view) override {}
};

TEST_F(ShootingTest, TheSongsProgressionEventsUseTheShootingKey) {
  auto tracker = std::make_shared<KeyTracker>();
  // The tracker is shared by the whole program, so it is taken out again before the check. The
  // local shared_ptr keeps the recorded events alive until then.
  game::AnalyticsTrackers::SetGameplay(tracker);
  // Works with or without a level controller in the scene; without one the song counts as 0 and
  // the key becomes shooting_song_index_0.
  const int song = game::LevelController::ins ? game::LevelController::ins->currentSongId : 0;
  const std::string key = "shooting_song_index_" + std::to_string(song);
  gc->score = 42;
  gc->TrackSongStart();
  gc->TrackSongComplete();
  gc->TrackSongFail();
  game::AnalyticsTrackers::SetGameplay(nullptr);
  EXPECT_EQ(tracker->events, (std::vector<std::string>{"start " + key, "complete " + key + " 42", "fail " + key + " 42"}));
}

}  // namespace
