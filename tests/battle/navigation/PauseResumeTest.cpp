// The tutorial hold, and the app going to the background and coming back: one count-in and
// one music start per return, whatever paused the game.
#include <gtest/gtest.h>

#include "NavigationFixture.h"
#include "engine/video/TestClip.h"
#include "engine/video/VideoPlayerComponent.h"

namespace {

using State = game::GameController::GameState;

// Drives the game controller through the tutorial hold, the pause panel's actions and the app's
// pause event, then checks game state, music starts and count-ins. The class adds two triggers to
// the shared battle: one raises the app event, the other pauses and freezes game time. Tests
// usually play into the song, note the running counters, interrupt, then step long enough for a
// surplus count-in or music start to show. The counters carry on within a test, so they are
// compared with values read beforehand.
class PauseResumeTest : public navtest::NavigationTest {
 protected:
  void Background(bool paused) { eng().app().applicationPause.Invoke(paused); }
  /// What the pause panel's pause button does.
  void ManualPause() {
    // Pausing the controller and freezing game time are separate steps, so a return from this
    // state has to undo both.
    gc->PauseGame();
    eng().time().timeScale = 0;
  }
};

TEST_F(PauseResumeTest, TutorialHoldKeepsItsStateAndOnlyItsReleasePlaysAgain) {
  PlayTo(3);
  const int plays = player->plays;
  gc->PauseTutorial();
  EXPECT_EQ(gc->gameState, State::PAUSE_TUTORIAL);
  EXPECT_FALSE(player->playing);

  player->Play();  // something else started the music: a pause must stop it again
  gc->PauseGame();
  EXPECT_EQ(gc->gameState, State::PAUSE_TUTORIAL) << "a pause keeps the tutorial hold";
  EXPECT_FALSE(player->playing);

  gc->ResumeGame();
  // 300 steps are five seconds, longer than the three-second count-in, so one started by mistake
  // would have ended and brought the music back.
  Step(300);
  EXPECT_EQ(gc->gameState, State::PAUSE_TUTORIAL) << "a resume does nothing in the hold";
  EXPECT_FALSE(player->playing);
  EXPECT_EQ(hud->counts, 1) << "no count-in was started by the resume";

  // The count is read again because the direct Play() above came after the first reading.
  const int before = player->plays;
  gc->ResumeTutorial();
  EXPECT_EQ(gc->gameState, State::PLAYING);
  EXPECT_TRUE(player->playing);
  EXPECT_EQ(player->plays, before + 1);
  EXPECT_GT(player->plays, plays);
}

TEST_F(PauseResumeTest, HoldAndReleaseAreIgnoredFromOtherStates) {
  struct Row {
    State from;
    bool hold;  // PauseTutorial, else ResumeTutorial
  };
  const Row rows[] = {{State::PREPARING, true},   {State::PAUSE, true},       {State::GAME_OVER, true},
                      {State::PAUSE_TUTORIAL, true}, {State::PLAYING, false}, {State::PAUSE, false},
                      {State::PRE_GAME_OVER, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(r.from) << (r.hold ? " hold" : " release"));
    // The state is written straight in, with the music off, so a call that wrongly acts shows up
    // as a changed state or a started player.
    gc->gameState = r.from;
    player->playing = false;
    r.hold ? gc->PauseTutorial() : gc->ResumeTutorial();
    EXPECT_EQ(gc->gameState, r.from);
    EXPECT_FALSE(player->playing);
  }
}

TEST_F(PauseResumeTest, ReleaseInsideTheLeadInLeavesTheMusicStartToTheLeadIn) {
  gc->timeMoving = 2;
  gc->startGame(1);
  ASSERT_GE(FramesUntil([&] { return gc->timeBoxMoving > 0.5; }), 0);
  gc->PauseTutorial();
  Step(60);
  gc->ResumeTutorial();
  EXPECT_FALSE(player->playing) << "the music waits for the rest of the lead-in";
  // At least one frame must pass: 0 would mean the music had started inside the release itself.
  EXPECT_GE(FramesUntil([&] { return player->playing; }), 1);
  EXPECT_EQ(player->plays, 1);
  // The lead-in ends at its full 2 units, within one frame, although a second of holding lay in
  // the middle.
  EXPECT_NEAR(gc->leadInMoved, gc->timeMoving, 1.0 / 60);
}

TEST_F(PauseResumeTest, PlayingGoesToPauseInTheBackgroundAndBackWithOneCountIn) {
  PlayTo(5);
  const int plays = player->plays;
  const int counts = hud->counts;
  const double at = player->time;
  Background(true);
  EXPECT_EQ(gc->gameState, State::PAUSE);
  EXPECT_FALSE(player->playing);
  Step(120);
  EXPECT_NEAR(player->time, at, 1e-9);
  Background(false);
  EXPECT_EQ(gc->gameState, State::PREPARING);
  ASSERT_GE(FramesUntil([&] { return Playing(); }), 0);
  // Five more seconds after play returns leave room for a second count-in or music start to spoil
  // the counts below.
  Step(300);
  EXPECT_EQ(hud->counts, counts + 1);
  EXPECT_EQ(player->plays, plays + 1);
  EXPECT_TRUE(player->playing);
}

// The app coming back while the pause panel is open: the panel closes, game time runs again
// and one count-in brings the game back; the panel's Play afterwards starts nothing more.
TEST_F(PauseResumeTest, ManualPauseThenBackgroundAndBackGivesOneCountInAndOneMusicStart) {
  PlayTo(5);
  const int plays = player->plays;
  const int counts = hud->counts;
  ManualPause();
  Background(true);
  EXPECT_EQ(gc->gameState, State::PAUSE);
  Background(false);
  EXPECT_EQ(hud->pauseCloses, 1);
  EXPECT_EQ(eng().time().timeScale, 1.0f);
  EXPECT_EQ(gc->gameState, State::PREPARING);
  Step(30);
  gc->ResumeGame();  // the panel's Play, pressed during the count-in
  // Entries into PLAYING are counted as changes from not playing to playing. A second count-in
  // would leave the state and enter it again, giving 2, which a look at the final state alone
  // would miss.
  int playingEntries = 0;
  bool wasPlaying = false;
  for (int i = 0; i < 600; ++i) {
    Step();
    if (Playing() && !wasPlaying) ++playingEntries;
    wasPlaying = Playing();
  }
  EXPECT_EQ(playingEntries, 1);
  EXPECT_EQ(hud->counts, counts + 1);
  EXPECT_EQ(player->plays, plays + 1);
  EXPECT_TRUE(player->playing);
}

TEST_F(PauseResumeTest, ASecondResumeDuringTheCountInIsIgnored) {
  PlayTo(5);
  const int counts = hud->counts;
  gc->PauseGame();
  gc->ResumeGame();
  Step(60);
  gc->ResumeGame();
  const int toPlaying = FramesUntil([&] { return Playing(); });
  // The 60 frames before the second resume count too: about 120 more make (60 + 120) / 60 = 3
  // seconds. A restarted count-in would give about 4.
  EXPECT_NEAR((60 + toPlaying) / 60.0, 3.0, 3.0 / 60) << "the first count-in keeps its time";
  EXPECT_EQ(hud->counts, counts + 1);
}

TEST_F(PauseResumeTest, BackgroundDoesNothingWhilePreparingOrOffTheGameScreen) {
  struct Row {
    const char* what;
    bool gameScreen;
    bool playing;  // PLAYING, else the first count-in (PREPARING)
  };
  const Row rows[] = {{"preparing", true, false}, {"another screen", false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    state->currentScreen = r.gameScreen ? game::ScreenKind::GAME_SCREEN : game::ScreenKind::MAIN_MENU_SCREEN;
    // Both rows share one battle, so play state, start flag, music and HUD count are put back by
    // hand before startGame; otherwise the second row would begin in the first one's running song.
    gc->ResetPlay();
    gc->gameState = State::PREPARING;
    gc->isGameStarted = false;
    player->playing = false;
    player->time = 0;
    hud->counts = 0;
    gc->timeMoving = 1;
    gc->startGame(1);
    if (r.playing) {
      ASSERT_GE(FramesUntil([&] { return player->playing; }), 0);
    }
    const State before = gc->gameState;
    Background(true);
    EXPECT_EQ(gc->gameState, before);
    Background(false);
    EXPECT_EQ(gc->gameState, before);
    // In the preparing row the first count-in must survive the trip to the background and still
    // start the music. In the other row it is playing already.
    ASSERT_GE(FramesUntil([&] { return player->playing; }), 0);
    EXPECT_EQ(hud->counts, 1);
  }
}

TEST_F(PauseResumeTest, AnIntrosStreamVideoPlaysAgainOnReturn) {
  videotest::TempFolder folder;
  const auto clip = folder.path() / "intro.mp4";
  videotest::WriteClip(clip, false);
  auto& video = scene().Create("IntroVideo").AddComponent<engine::VideoPlayerComponent>();
  // Preparing on the calling thread lets a single Step be enough before isPlaying() is checked.
  video.player.prepareOnWorker = false;
  video.player.playOnAwake = false;
  video.player.SetSource(clip.string());
  video.player.Play();
  Step();
  ASSERT_TRUE(video.player.isPlaying()) << video.player.error();
  gc->activeVideoPlayer = &video;
  gc->isAnimationDone = false;  // the intro runs; the game has not started

  Background(true);
  video.player.Pause();  // stopped while the app was away
  Step(10);
  Background(false);
  EXPECT_TRUE(video.player.isPlaying());
  EXPECT_EQ(gc->gameState, State::PREPARING) << "an intro is not resumed as a game";
  EXPECT_EQ(hud->counts, 0);
}

}  // namespace
