// --challenge: a goal named by its node and id starts as its detail panel would start it; a
// bad name says what is known and starts nothing.
#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "progression/challenge/ChallengeCommandLine.h"
#include "progression/challenge/ChallengeTree.h"

namespace challengetest {
namespace {

// Adds a tree to the base fixture's node, with a second goal that cannot be started because it
// asks for a specific song and names none.
class ChallengeCommandLineTest : public ChallengeTest {
 protected:
  ChallengeCommandLineTest() {
    // The base fixture sets easy, so finding hard in the level state shows that it came from the
    // goal.
    goal->difficultMode = game::DifficultMode::hard;
    auto songless = std::make_shared<game::ChallengeAchievement>();
    songless->id = "songless";
    songless->songFilter->targetSpecificSong = true;  // and no song id
    node->challengeAchievements.push_back(songless);
    tree.nodes = {node};
    tree.start = node;
  }
  game::ChallengeTree tree;
};

// The fixtures set no gameModes on this goal, so this is also the case of a goal left with its
// default: FreePlay in the scene GameChallenge.
TEST_F(ChallengeCommandLineTest, AKnownGoalSetsTheLevelStateAndBecomesThePlayingOne) {
  const game::ChallengeStart start = game::EnterChallengeFromCommandLine("node:goal", tree);
  EXPECT_EQ(start.problem, "");
  EXPECT_EQ(start.scene, "GameChallenge");
  // The level state keeps two modes: gameMode says that a challenge is being played, and
  // gameModeChallenge says which game it is played in.
  EXPECT_EQ(level_->gameMode, game::GameMode::Challenge);
  EXPECT_EQ(level_->gameModeChallenge, game::GameMode::FreePlay);
  EXPECT_EQ(level_->gameDifficultMode, game::DifficultMode::hard);
  EXPECT_EQ(game::BaseChallenge::PlayingChallenge, node);
  EXPECT_EQ(game::BaseChallenge::PlayingChallengeAchievement, goal);
}

TEST_F(ChallengeCommandLineTest, AGoalOpensTheChallengeGameOfItsFirstMode) {
  const struct {
    game::GameMode mode;
    const char* scene;
  } cases[] = {{game::GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
               {game::GameMode::GlimberFreePlay, "GameChallengeGlimber"},
               {game::GameMode::FreePlayShottingGame, "GameChallengeShooting"}};
  for (const auto& c : cases) {
    // FreePlay comes second in each pass. If it were picked, the scene would be GameChallenge, so
    // the expected scenes show that the first mode decides.
    goal->gameModes = {c.mode, game::GameMode::FreePlay};
    const game::ChallengeStart start = game::EnterChallengeFromCommandLine("node:goal", tree);
    EXPECT_EQ(start.problem, "") << c.scene;
    EXPECT_EQ(start.scene, c.scene);
    EXPECT_EQ(level_->gameModeChallenge, c.mode) << c.scene;
    EXPECT_EQ(level_->gameMode, game::GameMode::Challenge) << c.scene;
  }
}

TEST_F(ChallengeCommandLineTest, AGoalOfAModeWithoutAChallengeGameStartsNothing) {
  goal->gameModes = {game::GameMode::Food};
  const game::ChallengeStart start = game::EnterChallengeFromCommandLine("node:goal", tree);
  EXPECT_EQ(start.scene, "");
  EXPECT_EQ(start.problem, "goal 'goal' is played in Food, which has no challenge game");
  // A refused goal leaves the state as it was: no playing challenge is set and the level does not
  // enter Challenge mode.
  EXPECT_FALSE(game::BaseChallenge::PlayingChallenge);
  EXPECT_NE(level_->gameMode, game::GameMode::Challenge);
}

// A name needs text on both sides of the colon. An unknown node is answered with all goals of the
// tree, an unknown goal with its node only. The songless goal is found, then refused.
TEST_F(ChallengeCommandLineTest, BadNamesStartNothing) {
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"node", "expected <challenge id>:<goal id>"},
      {":goal", "expected <challenge id>:<goal id>"},
      {"node:", "expected <challenge id>:<goal id>"},
      {"nowhere:goal", "no challenge 'nowhere'; the goals are: node:goal, node:songless"},
      {"node:other", "challenge 'node' has no goal 'other'"},
      {"node:songless", "goal 'songless' names no song"},
  };
  for (const Case& c : cases) {
    const game::ChallengeStart start = game::EnterChallengeFromCommandLine(c.text, tree);
    // Looks for a part of the message, so a problem may say more than the row lists.
    EXPECT_NE(start.problem.find(c.says), std::string::npos) << c.text << ": " << start.problem;
    EXPECT_EQ(start.scene, "") << c.text;
    // Checked for each row, as the rows share one fixture and a start in one would carry over to
    // the next.
    EXPECT_FALSE(game::BaseChallenge::PlayingChallenge) << c.text;
  }
}

}  // namespace
}  // namespace challengetest
