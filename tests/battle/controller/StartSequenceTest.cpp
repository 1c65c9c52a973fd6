// The start sequence and the state machine: count-in, lead-in and music start, pause and
// resume at every stage, the end of the song.
#include <gtest/gtest.h>

#include <cmath>

#include "LoopFixture.h"

namespace {

using State = game::GameController::GameState;
// Turns frame counts into seconds; the tolerances below are multiples of it, because events can
// only land on frame boundaries.
constexpr double kFrame = 1.0 / 60.0;

// Tests run the controller frame by frame against the fixture's player and read how many frames
// each stage took. A negative result from FramesUntil counts as a stage that was never reached.
// SetTimeMoving fixes the lead-in length directly, so the expected times do not depend on a song's
// speed.
class StartSequenceTest : public looptest::LoopTest {
 protected:
  void SetTimeMoving(float t) { gc->timeMoving = t; }
};

// The music starts after the count-in plus the lead-in: 2 + 1 = 3 s for a timeMoving of 1, 0 + 3 =
// 3 s for 3, and 1 + 4 = 5 s for 4.
TEST_F(StartSequenceTest, CountInLeadInAndMusicStartFollowTimeMoving) {
  struct Row {
    float timeMoving;
    double countdown;   // seconds of the count-in
    double musicStart;  // seconds from the start request to the first music frame
  };
  const Row rows[] = {{1, 2, 3}, {3, 0, 3}, {4, 1, 5}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "timeMoving " << r.timeMoving);
    // One controller and one player serve all the rows, so state, clock and playing flag are put
    // back before each start.
    gc->ResetPlay();
    gc->gameState = State::PREPARING;
    player->playing = false;
    player->time = 0;
    // Set before CountdownSeconds and startGame, since the length of the count-in depends on it.
    SetTimeMoving(r.timeMoving);
    EXPECT_DOUBLE_EQ(gc->CountdownSeconds(false), r.countdown);
    gc->startGame(1);
    const int toPlaying = FramesUntil([&] { return Playing(); });
    EXPECT_NEAR(toPlaying * kFrame, r.countdown, 2.5 * kFrame);
    const int toMove = FramesUntil([&] { return gc->timeBoxMoving > 0; });
    EXPECT_LE(toMove, 1) << "the container moves from the frame after the count-in";
    const int toMusic = FramesUntil([&] { return player->playing; });
    // Each FramesUntil goes on from where the last one stopped, so the three counts add up to the
    // time since the start request.
    EXPECT_NEAR((toPlaying + toMove + toMusic) * kFrame, r.musicStart, 3 * kFrame);
    EXPECT_NEAR(gc->leadInMoved, r.timeMoving, kFrame);
    EXPECT_EQ(player->plays, 1);
    // The music starts where it would had it started at the exact end of the lead-in (and
    // its clock has run the rest of that frame since).
    EXPECT_NEAR(player->time - kFrame, gc->leadInMoved - r.timeMoving, 1e-6);
    player->plays = 0;
  }
}

TEST_F(StartSequenceTest, StartIsIgnoredWithoutAudioOrDuringASequence) {
  mc->SetCanStartGame(false);
  gc->startGame(1);
  gc->startGame(0);
  // Four seconds of frames, so a refused request that was merely postponed would show up here.
  Step(240);
  EXPECT_FALSE(gc->isGameStarted);
  EXPECT_EQ(gc->gameState, State::PREPARING);
  gc->startGame(2);  // mode 2 needs no audio
  EXPECT_TRUE(gc->isGameStarted);

  // Cleared by hand so that the second half can tell a new start from the one made by mode 2.
  gc->isGameStarted = false;
  mc->SetCanStartGame(true);
  gc->isAnimationDone = false;  // an intro is playing
  gc->startGame(1);
  EXPECT_FALSE(gc->isGameStarted);
  gc->OnIntroFinished();  // the intro ends after the audio is ready: it starts the game
  EXPECT_TRUE(gc->isGameStarted);
}

// The reverse order: the intro ends first, and the end of the intro alone does not start the game
// while the audio is missing. It takes a second start request once the audio is in.
TEST_F(StartSequenceTest, AudioReadyAfterTheIntroStartsTheGame) {
  mc->SetCanStartGame(false);
  gc->isAnimationDone = false;
  gc->OnIntroFinished();
  EXPECT_FALSE(gc->isGameStarted);
  mc->SetCanStartGame(true);
  gc->startGame(1);  // what the music controller does once the audio is in
  EXPECT_TRUE(gc->isGameStarted);
  EXPECT_GE(FramesUntil([&] { return Playing(); }), 0);
}

// A timeMoving of 1 gives a 2 s count-in, so 30 frames stop halfway into its first second. The 200
// frames that follow outlast the rest of it, so a count-in still running would have ended and
// changed the state.
TEST_F(StartSequenceTest, PauseInTheCountdownStaysPaused) {
  SetTimeMoving(1);
  gc->startGame(1);
  Step(30);
  gc->PauseGame();
  Step(200);
  EXPECT_EQ(gc->gameState, State::PAUSE);
  EXPECT_EQ(gc->timeBoxMoving, 0);
  EXPECT_FALSE(player->playing);
  gc->ResumeGame();  // nothing moved yet: a fresh count-in
  EXPECT_EQ(gc->gameState, State::PREPARING);
  EXPECT_GE(FramesUntil([&] { return player->playing; }), 0);
  EXPECT_EQ(player->plays, 1);
}

// Pausing 0.5 s into a 2 s lead-in leaves about 1.5 s to go, and the music has to wait for that
// remainder after the resume. The second pass holds the time scale at 0 during the pause, so the
// result must not depend on scaled time passing.
TEST_F(StartSequenceTest, PauseInTheLeadInStartsTheMusicOnceWhenTheLeadInIsComplete) {
  for (float timeScale : {1.0f, 0.0f}) {
    SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
    gc->ResetPlay();
    gc->gameState = State::PREPARING;
    player->playing = false;
    player->plays = 0;
    player->time = 0;
    SetTimeMoving(2);
    gc->startGame(1);
    ASSERT_GE(FramesUntil([&] { return gc->timeBoxMoving > 0.5; }), 0);
    gc->PauseGame();
    eng().time().timeScale = timeScale;
    Step(400);  // a long pause: nothing may be pending
    EXPECT_FALSE(player->playing);
    // Taken after the long pause, so the comparison below covers the resume count alone.
    const double moved = gc->timeBoxMoving;
    eng().time().timeScale = 1;
    gc->ResumeGame();
    const int countdown = FramesUntil([&] { return Playing(); });
    EXPECT_NEAR(countdown * kFrame, 3.0, 2.5 * kFrame) << "a resume counts 3 s";
    EXPECT_NEAR(gc->timeBoxMoving, moved, 1e-9) << "the container stayed still";
    EXPECT_GE(FramesUntil([&] { return player->playing; }), 0);
    EXPECT_EQ(player->plays, 1);
    EXPECT_NEAR(gc->leadInMoved, gc->timeMoving, kFrame) << "started when the lead-in was complete";
  }
}

// The player counts two plays, the first start and the resume; in the lead-in case it counts one,
// because nothing had played before the pause.
TEST_F(StartSequenceTest, ResumeMidSongCountsThreeSecondsThenPlaysOn) {
  SetTimeMoving(1);
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return player->time > 5; }), 0);
  gc->PauseGame();
  EXPECT_FALSE(player->playing);
  const double at = player->time;
  Step(100);
  gc->ResumeGame();
  const int countdown = FramesUntil([&] { return player->playing; });
  EXPECT_NEAR(countdown * kFrame, 3.0, 2.5 * kFrame);
  EXPECT_NEAR(player->time, at, 1.5 * kFrame) << "from where it stopped";
  EXPECT_EQ(player->plays, 2);
}

// The state is written directly, so each row tests one event and not the path that leads to it.
// PAUSE_TUTORIAL ignores both pause and resume, so leaving it takes some other call.
TEST_F(StartSequenceTest, TransitionTable) {
  struct Row {
    State from;
    void (*event)(game::GameController&);
    State to;
    const char* what;
  };
  const Row rows[] = {
      {State::PLAYING, [](game::GameController& c) { c.PauseGame(); }, State::PAUSE, "pause"},
      {State::PREPARING, [](game::GameController& c) { c.PauseGame(); }, State::PAUSE, "pause while preparing"},
      {State::PAUSE_TUTORIAL, [](game::GameController& c) { c.PauseGame(); }, State::PAUSE_TUTORIAL, "pause in tutorial"},
      {State::PAUSE, [](game::GameController& c) { c.ResumeGame(); }, State::PREPARING, "resume"},
      {State::PAUSE_TUTORIAL, [](game::GameController& c) { c.ResumeGame(); }, State::PAUSE_TUTORIAL, "resume in tutorial"},
      {State::PLAYING, [](game::GameController& c) { c.EndSong(); }, State::PRE_GAME_OVER, "end of song"},
      {State::PLAYING, [](game::GameController& c) { c.PreGameOver(); }, State::GAME_OVER, "health out"},
      {State::PRE_GAME_OVER, [](game::GameController& c) { c.PreGameOver(); }, State::GAME_OVER, "health out late"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    gc->gameState = r.from;
    r.event(*gc);
    EXPECT_EQ(gc->gameState, r.to);
  }
}

TEST_F(StartSequenceTest, AfterTheEndNothingIsFedTouchedOrEndedAgain) {
  SetTimeMoving(1);
  player->length = 8;
  int overs = 0;
  engine::Connection c = gc->onBattleOver.Subscribe([&] { ++overs; });
  gc->startGame(1);
  // The limit of 1200 frames is 20 s, well beyond the 2 s count-in, 1 s lead-in and 8 s song.
  ASSERT_GE(FramesUntil([&] { return gc->gameState == State::PRE_GAME_OVER; }, 1200), 0);
  EXPECT_FALSE(player->playing) << "the music is paused at the end";
  const double moved = gc->timeBoxMoving;
  const double clock = gc->currentTimeMusic;
  // Two more seconds: the container and the music clock must stand still, and onBattleOver must
  // not fire a second time.
  Step(120);
  EXPECT_EQ(gc->timeBoxMoving, moved);
  EXPECT_EQ(gc->currentTimeMusic, clock);
  EXPECT_EQ(overs, 1);
}

}  // namespace
