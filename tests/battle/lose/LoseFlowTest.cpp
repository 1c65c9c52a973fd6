// The lose flow of the controller: who can lose, the way from the empty health bar through
// the game-over panel to the revive offer or the lost result, and the revive count.
#include <gtest/gtest.h>

#include "LoseFixture.h"
#include "frame/core/DataTransaction.h"
#include "frame/views/GameModes.h"

namespace {

using losetest::LoseTest;
using game::GameMode;

// PreGameOver is called directly, without touching the health bar, so the rows test only the rule
// of who can lose. The state and the music are put back by hand before each row, since a losing
// row leaves GAME_OVER and a stopped player behind.
TEST_F(LoseTest, FirstStorySongCannotBeLostAndALossHappensOnce) {
  struct Row {
    GameMode mode;
    int songIndex;
    bool loses;
  };
  const Row rows[] = {
      {GameMode::StoryMode, 0, false},  {GameMode::StoryModeNoteUp, 0, false}, {GameMode::StoryMode, 1, true},
      {GameMode::StoryModeNoteUp, 2, true}, {GameMode::FreePlay, 0, true},     {GameMode::Food, 0, true},
  };
  hud->hasReplayPanel = true;
  for (const Row& r : rows) {
    // Mode and song share one number in the trace: a mode of value 1 with song 2 reads as 102.
    SCOPED_TRACE(static_cast<int>(r.mode) * 100 + r.songIndex);
    tracker->fails.clear();
    level->gameMode = r.mode;
    level->currentSongId = r.songIndex;
    gc->gameState = State::PLAYING;
    player->playing = true;
    gc->PreGameOver();
    EXPECT_EQ(state() == State::GAME_OVER, r.loses);
    EXPECT_EQ(player->playing, !r.loses) << "the music stops only on a loss";
    // An assertion rather than an expectation, because the losing rows read fails[0] next.
    ASSERT_EQ(tracker->fails.size(), r.loses ? 1u : 0u);
    if (r.loses) {
      EXPECT_EQ(tracker->fails[0].first, "song_index_" + std::to_string(r.songIndex));
      gc->PreGameOver();  // already GAME_OVER: nothing
      EXPECT_EQ(tracker->fails.size(), 1u);
    }
  }
}

TEST_F(LoseTest, EmptyBarOpensTheGameOverPanelAndNextOffersTheRevive) {
  PlayUntil(3);
  LoseAllHealth();
  EXPECT_EQ(state(), State::GAME_OVER);
  EXPECT_FALSE(player->playing);
  EXPECT_EQ(hud->gameOverPanels, 1) << "no pre-game-over screen in this scene: the panel at once";
  EXPECT_EQ(hud->replayPanels, 0) << "the revive waits for the panel's Next";
  gc->CheckAndShowRevivalPopup();
  EXPECT_EQ(hud->replayPanels, 1);
  EXPECT_FALSE(gc->lostResultShown);
  // Two seconds of frames, to catch a revive or a restart that would come without the player's
  // choice.
  Step(120);
  EXPECT_EQ(state(), State::GAME_OVER) << "nothing moves on by itself";
  EXPECT_FALSE(player->playing);
}

// With a limit of 2, losses 1 and 2 each get a revive panel and raise numRevival to 1 and 2. At
// loss 3 the count has reached the limit, so the same Next call ends on the lost result instead.
TEST_F(LoseTest, WithTwoRevivesTheThirdEmptyBarEndsOnTheLoseResult) {
  game::GameConfig::maxRevivals = 2;
  int overs = 0;
  engine::Connection c = gc->onBattleOver.Subscribe([&] { ++overs; });
  PlayUntil(4);
  for (int loss = 1; loss <= 3; ++loss) {
    SCOPED_TRACE(loss);
    // Past the damage-free seconds of the last revive.
    ASSERT_GE(FramesUntil([&] { return Playing() && player->playing && !gc->IsUnDying(); }, 60 * 30), 0);
    // The damage is 20 against a bar of at most 10, so one call empties it however much health the
    // last revive gave back. It has to wait for IsUnDying to end, or the hit would not count.
    LoseAllHealth();
    ASSERT_EQ(state(), State::GAME_OVER);
    ASSERT_EQ(hud->gameOverPanels, loss);
    gc->CheckAndShowRevivalPopup();  // the panel's Next
    if (loss < 3) {
      EXPECT_EQ(hud->replayPanels, loss);
      EXPECT_FALSE(gc->lostResultShown);
      gc->Revival(true);
      EXPECT_EQ(level->numRevival, loss);
    }
  }
  EXPECT_EQ(hud->replayPanels, 2) << "no third revive panel";
  EXPECT_TRUE(gc->lostResultShown);
  EXPECT_EQ(overs, 1);
  ASSERT_NE(game::DataTransaction::Instance(), nullptr);
  EXPECT_EQ(game::DataTransaction::Instance()->gameResult, game::GameResultType::LOSE);
  ASSERT_TRUE(game::DataTransaction::Instance()->matchRecorder);
  EXPECT_FALSE(game::DataTransaction::Instance()->matchRecorder->succeeded);
}

// Each row takes one panel away, and the flow must move on to the next step that exists rather
// than stop at GAME_OVER with nothing open.
TEST_F(LoseTest, MissingPanelsShortenTheFlowToTheLostResult) {
  struct Row {
    bool hasHud, gameOverPanel, replayPanel;
    int expectGameOverPanels, expectReplayPanels;
    const char* what;
  };
  const Row rows[] = {
      {false, false, false, 0, 0, "no HUD"},
      {true, false, true, 0, 1, "no game-over panel: the revive offer at once"},
      {true, true, false, 1, 0, "no revive panel: lost after Next"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // The rows share one controller and HUD, so the result flag, the counters and the state are
    // all reset before the next loss.
    gc->lostResultShown = false;
    hud->gameOverPanels = hud->replayPanels = 0;
    hud->hasGameOverPanel = r.gameOverPanel;
    hud->hasReplayPanel = r.replayPanel;
    gc->gameUI = r.hasHud ? hud : nullptr;
    gc->gameState = State::PLAYING;
    gc->PreGameOver();
    // Next can be pressed only where the game-over panel opened. In the other rows PreGameOver has
    // to go on to the revive offer or the lost result by itself.
    if (r.gameOverPanel) gc->CheckAndShowRevivalPopup();
    EXPECT_EQ(hud->gameOverPanels, r.expectGameOverPanels);
    EXPECT_EQ(hud->replayPanels, r.expectReplayPanels);
    EXPECT_EQ(gc->lostResultShown, !r.replayPanel || !r.hasHud) << "lost unless a revive panel is open";
  }
}

TEST_F(LoseTest, LostResultAddsTheScoreOnceAndClearsTheSlowMotion) {
  PlayUntil(2);
  gc->score = 321;
  // The level's score is compared by its growth. The second gameOver call must add nothing: the
  // growth is 321, not 642.
  const int before = level->currentScore;
  LoseAllHealth();
  // Started after the loss so that the time scale is 0.5 when gameOver runs, which makes the later
  // check for 1 mean something.
  gc->StartSlowMotion();
  gc->gameOver();
  gc->gameOver();
  EXPECT_EQ(level->currentScore, before + 321);
  EXPECT_FLOAT_EQ(engine::GameTime().timeScale, 1.0f);
  gc->Revival(true);
  EXPECT_EQ(level->numRevival, 0) << "no revive once the song is lost";
}

TEST_F(LoseTest, TutorialFirstPlayGoesHomeAfterItsLoseDialog) {
  // Set here because the fixture clears it, and before the loss because the losing call reads it
  // and clears it again.
  game::ProgressPrefs::isTutorialSong = true;
  PlayUntil(2);
  LoseAllHealth();
  EXPECT_FALSE(game::ProgressPrefs::isTutorialSong) << "the flag is used once";
  EXPECT_TRUE(gc->goHomeAfterEnding);
  EXPECT_EQ(hud->gameOverPanels, 0) << "home instead of the game-over panel";
}

TEST_F(LoseTest, SlowMotionHalvesGameTimeAndTheMusicInAnyState) {
  for (State state : {State::PLAYING, State::GAME_OVER}) {
    SCOPED_TRACE(static_cast<int>(state));
    gc->gameState = state;
    // The duration counts in scaled time: 1 second at a scale of 0.5 takes 2 real seconds, or 120
    // frames. The check below allows 3 frames either way.
    gc->SetSlowMotionInTime(1);
    EXPECT_FLOAT_EQ(engine::GameTime().timeScale, 0.5f);
    EXPECT_FLOAT_EQ(player->rate, 0.5f) << "the music keeps to the notes";
    // One second of scaled time is two of real time.
    const int frames = FramesUntil([] { return engine::GameTime().timeScale == 1.0f; }, 600);
    EXPECT_NEAR(frames / 60.0, 2.0, 3.0 / 60);
    EXPECT_FLOAT_EQ(player->rate, 1.0f);
  }
  // With a speed of 1 the loop above cannot tell a return to gameSpeed from a plain reset to 1;
  // 1.25 can.
  gc->gameSpeed = 1.25f;
  gc->StartSlowMotion();
  gc->FinishSlowMotion();
  EXPECT_FLOAT_EQ(engine::GameTime().timeScale, 1.25f) << "back to the play's own speed";
  EXPECT_FLOAT_EQ(player->rate, 1.25f);
}

}  // namespace
