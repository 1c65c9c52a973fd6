// The game-over panel: the slide-in, the Next button (straight, or after the map's own
// animation has confirmed) and the story leaderboard post rule.
#include <gtest/gtest.h>

#include "LoseFixture.h"
#include "battle/lose/GameOverController.h"
#include "songdata/maps/MapData.h"

namespace {

using game::GameMode;
using game::GameOverPostInputs;

// The first three rows use top 1 and a board with players, so only the mode or the week can be
// what stops the post. The rest probe the limit: on an empty board 5 posts and 6 does not, and 6
// posts again once the board lists players.
TEST(GameOverPostRule, Table) {
  struct Row {
    GameMode mode;
    int week;
    int topPercent;
    bool boardHasPlayers;
    bool posts;
    const char* what;
  };
  const Row rows[] = {
      {GameMode::FreePlay, 2, 1, true, false, "outside story mode none"},
      {GameMode::StoryModeNoteUp, 2, 1, true, false, "the note-up story is not the story board"},
      {GameMode::StoryMode, 0, 1, true, false, "week 0 none"},
      {GameMode::StoryMode, 1, 5, false, true, "top 5 posts"},
      {GameMode::StoryMode, 1, 6, false, false, "top 6 on an empty board none"},
      {GameMode::StoryMode, 3, 6, true, true, "top 6 posts when the board lists players"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    GameOverPostInputs in;
    in.gameMode = r.mode;
    in.songWeek = r.week;
    in.topPercent = r.topPercent;
    in.boardHasPlayers = r.boardHasPlayers;
    EXPECT_EQ(game::ShouldPostStoryScore(in), r.posts);
  }
}

class GameOverPanelTest : public losetest::LoseTest {
 protected:
  GameOverPanelTest() {
    panel = &scene().Create("GameOver");
    // Switched off before the controller is added, so a test can still set the picture's place and
    // the button's size before SetActive(true) starts the show.
    panel->SetActive(false);
    gameOver = &panel->AddComponent<game::GameOverController>();
    picture = &scene().Create("Character", panel);
    next = &scene().Create("Next", panel);
    gameOver->charSprite = picture;
    gameOver->btnNext = next;
    gameOver->listGameOverObject = {picture};
    gameOver->charPosStart = {-6, 0, 0};
    auto& mapObject = scene().Create("Map");
    map = &mapObject.AddComponent<game::MapData>();
    gc->mapData = map;
    // No battle is played here, so the state a loss would leave is set by hand.
    gc->gameState = State::GAME_OVER;
  }

  engine::GameObject* panel;
  game::GameOverController* gameOver;
  engine::GameObject* picture;
  engine::GameObject* next;
  game::MapData* map;
};

TEST_F(GameOverPanelTest, CharacterSlidesInThenNextGrowsAndLeadsToTheReviveCheck) {
  picture->transform().SetPosition({0, 2, 0});  // its place on the panel
  next->transform().SetLocalScale({0.8f, 0.8f, 1});  // its size on the panel
  panel->SetActive(true);
  EXPECT_FLOAT_EQ(picture->transform().position().x, -6);
  EXPECT_FLOAT_EQ(next->transform().localScale().x, 0);
  // Half a second at 60 frames a second. The strict bounds only ask for a picture on its way from
  // -6 to 0, so the easing may change without breaking the test.
  Step(30);
  const float halfway = picture->transform().position().x;
  EXPECT_GT(halfway, -6);
  EXPECT_LT(halfway, 0);
  Step(35);
  EXPECT_NEAR(picture->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(picture->transform().position().y, 2, 1e-4) << "back to its place on the panel";
  Step(35);
  EXPECT_NEAR(next->transform().localScale().x, 0.8f, 1e-4) << "grown back to its own size";
  gameOver->OnClickNextBtn();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(hud->replayPanels, 1);
}

TEST_F(GameOverPanelTest, MapAnimationHidesThePicturesAndNextWaitsForItsConfirm) {
  auto& animation = scene().Create("MapGameOver");
  // Set before the panel is shown, because the choice between the panel's own pictures and the
  // map's animation is already visible right after SetActive.
  map->animCustomGameOver = &animation;
  panel->SetActive(true);
  EXPECT_FALSE(picture->activeSelf()) << "the panel's own pictures give way";
  gameOver->OnClickNextBtn();
  gameOver->OnClickNextBtn();  // a second press while waiting
  // 55 frames fall just short of the 60 in a second and the next 10 pass it. A count of 1 after
  // that also shows that the second press did not open another panel.
  Step(55);
  EXPECT_EQ(hud->replayPanels, 0) << "one second for the confirm animation";
  EXPECT_TRUE(panel->activeSelf());
  Step(10);
  EXPECT_EQ(hud->replayPanels, 1);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_FALSE(animation.activeSelf()) << "the map's animation is put away";
}

}  // namespace
