// The pause panel's Replay: game time runs again so its one-second wait ends, every boost is
// cleared, the held load starts at the press and the song is replayed through it.
#include <gtest/gtest.h>

#include "NavigationFixture.h"
#include "battle/hud/PauseGameUI.h"

namespace {

using State = game::GameController::GameState;
namespace names = game::scenes;

class PauseReplayTest : public navtest::NavigationTest {
 protected:
  PauseReplayTest() {
    pauseUI = &scene().Create("PauseScreen").AddComponent<game::PauseGameUI>();
    PlayTo(3);
    // What the pause button does.
    gc->PauseGame();
    eng().time().timeScale = 0;
  }
  game::PauseGameUI* pauseUI;
};

TEST_F(PauseReplayTest, ReplayClearsTheBoostsAndReplaysAfterOneSecondOfGameTime) {
  game::ActiveBoosts::Health = game::ActiveBoosts::SpeedDown = game::ActiveBoosts::SpeedUp = true;
  game::ActiveBoosts::GhostTap = game::ActiveBoosts::LuckyStar = true;
  level->currentSongId = 1;
  pauseUI->OnBtnReplayClick();
  EXPECT_EQ(eng().time().timeScale, 1.0f) << "game time runs again";
  for (bool inUse : {game::ActiveBoosts::Health, game::ActiveBoosts::SpeedDown, game::ActiveBoosts::SpeedUp,
                     game::ActiveBoosts::GhostTap, game::ActiveBoosts::LuckyStar})
    EXPECT_FALSE(inUse) << "the new attempt starts without boosts";
  EXPECT_TRUE(gc->nextLevelLoad) << "the held load starts with the press";

  Step(55);
  EXPECT_EQ(gc->gameState, State::PAUSE) << "still in its one-second wait";
  Step(10);
  EXPECT_EQ(gc->gameState, State::PRE_GAME_OVER) << "the wait ended on game time";
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 1);
  EXPECT_EQ(level->currentSongId, 1) << "the same song";
}

TEST_F(PauseReplayTest, ASecondPressStartsNothingMore) {
  pauseUI->OnBtnReplayClick();
  Step(30);
  eng().time().timeScale = 0;  // something stopped game time again: the press resets it
  pauseUI->OnBtnReplayClick();
  EXPECT_EQ(eng().time().timeScale, 0.0f) << "the second press did nothing";
  eng().time().timeScale = 1;
  EXPECT_EQ(Reached(), names::SCENE_GAME);
  Step(120);
  EXPECT_EQ(BuildsOf(names::SCENE_GAME), 1);
}

TEST_F(PauseReplayTest, WithoutABattleNothingHappens) {
  engine::Destroy(gc);
  Step();
  ASSERT_FALSE(game::GameController::THIS.get());
  game::ActiveBoosts::Health = true;
  pauseUI->OnBtnReplayClick();
  EXPECT_FALSE(pauseUI->replayStarted());
  EXPECT_TRUE(game::ActiveBoosts::Health) << "nothing cleared for a replay that cannot run";
  EXPECT_EQ(Reached(120), scene().name());
}

}  // namespace
