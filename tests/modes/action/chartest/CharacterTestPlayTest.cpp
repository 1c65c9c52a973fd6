// The character test's play through its controller and touch handling: which note a press
// takes and how it sounds, the hold at an untouched note, the early jump.
#include <gtest/gtest.h>

#include <string>

#include "CharacterTestFixture.h"
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"

namespace {

using game::BoxBase;
using State = game::GameController::GameState;

// The controller with its start and loop left out.
class TestController : public game::CharacterTestSimulatorGameController {
 public:
  void Start() override {}
  void Update() override {}
};

class CharacterTestPlayTest : public chartest::CharacterTestFixture<TestController> {};

TEST_F(CharacterTestPlayTest, APressTakesTheLowestPlayerNoteAndSoundsItForThePressedLane) {
  BoxBase& opponent = Note(2, kLine + 1.0f, true);
  BoxBase& first = Note(1, kLine + 2.0f, false, 60);
  BoxBase& second = Note(2, kLine + 3.0f, false, 64);
  Step(2);
  PressLane2();
  EXPECT_FALSE(opponent.isTouched);
  EXPECT_TRUE(first.isTouched);
  EXPECT_FALSE(second.isTouched);
  EXPECT_EQ(first.midi, 66);  // one lane to the right of its own
  PressLane2();
  EXPECT_TRUE(second.isTouched);
  EXPECT_EQ(second.midi, 64);  // its own lane
}

TEST_F(CharacterTestPlayTest, AnUntouchedNoteHoldsTheSongJustAboveTheLineUntilAPress) {
  struct Row {
    float aboveLine;
    State expected;
  } rows[] = {{0.5f, State::PLAYING}, {0.25f, State::PLAYING}, {0.15f, State::PAUSE_TUTORIAL}, {-0.3f, State::PAUSE_TUTORIAL}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.aboveLine);
    gc->gameState = State::PLAYING;
    BoxBase& note = Note(0, kLine + r.aboveLine);
    Step(2);
    gc->HandleTouch();
    EXPECT_EQ(gc->gameState, r.expected);
    PressLane2();
    EXPECT_TRUE(note.isTouched);
    EXPECT_EQ(gc->gameState, State::PLAYING);
    Drop(note);
  }
}

TEST_F(CharacterTestPlayTest, AnEarlyPressMovesTheClockToTheNoteAndALatePressDoesNot) {
  gc->musicStarted = true;
  gc->boxSpeed = 2.0f;
  struct Row {
    double clock, noteStart, expectedClock;
  } rows[] = {{4.0, 5.0, 5.0}, {6.0, 5.5, 6.0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.noteStart);
    music->playTime = r.clock;
    music->isPlaying = false;  // a stopped clock: only the jump moves it
    container->transform().SetLocalPosition({0, 0, 0});
    gc->timeBoxMoving = 10;
    BoxBase& note = Note(1, kLine + 2.0f, false, 60, static_cast<float>(r.noteStart));
    Step(2);
    PressLane2();
    ASSERT_TRUE(note.isTouched);
    EXPECT_DOUBLE_EQ(music->playTime, r.expectedClock);
    EXPECT_DOUBLE_EQ(gc->timeBoxMoving, 10 + (r.expectedClock - r.clock));
    if (r.expectedClock != r.clock) {
      EXPECT_FLOAT_EQ(container->transform().localPosition().y, -2.0f * 11.0f);
    }
    Drop(note);
  }
}

}  // namespace
