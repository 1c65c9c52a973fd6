// The developers' console commands as the battle sees them: "kc" keeps the player's health,
// "sc" swaps the running map's characters with the level state's flag, and the swap at a
// song's start only for songs that allow it.
#include <gtest/gtest.h>

#include <memory>

#include "LoopFixture.h"
#include "battle/health/HealthBar.h"
#include "frame/devtools/DebugList.h"
#include "frame/state/GameStatic.h"
#include "frame/views/LevelController.h"
#include "frame/views/Song.h"
#include "frame/views/characters/Character.h"
#include "songdata/maps/MapData.h"

namespace {

// Supplies do-nothing versions of two LevelController functions; the tests read and set only its
// isSwapCharacter flag.
class Level final : public game::LevelController {
 public:
  void UpdateListSong() override {}
  int GetCurrentWeekUnlock() const override { return 0; }
};

class DevCheatsTest : public looptest::LoopTest {
 protected:
  DevCheatsTest() {
    level = &scene().Create("Level").AddComponent<Level>();
    game::LevelController::ins = level;
    // The console commands find the battle through this object's gameController; the swap test
    // clears the pointer to play the case of no battle.
    scene().Create("GameStatic").AddComponent<game::GameStatic>().gameController = gc;
    map = &scene().Create("Map").AddComponent<game::MapData>();
    hero = &scene().Create("Hero").AddComponent<game::Character>();
    rival = &scene().Create("Rival").AddComponent<game::Character>();
    map->myPlayer = hero;
    map->opPlayer = rival;
    gc->mapData = map;
    bar = &scene().Create("Bar").AddComponent<game::HealthBar>();
    gc->healthBar = bar;
    bar->Reset({30, {}, {}}, 0);
  }
  ~DevCheatsTest() override {
    // Both are static and outlive the test's scene: the last "kc" row leaves the cheat on, and ins
    // would point at a destroyed level.
    game::BattleView::notDie = false;
    game::LevelController::ins = nullptr;
  }
  std::string Run(const char* line) { return game::DebugList::Instance()->commands().Execute(line); }

  Level* level;
  game::MapData* map;
  game::Character* hero;
  game::Character* rival;
  game::HealthBar* bar;
};

TEST_F(DevCheatsTest, NoDeathCommandKeepsTheBattlesHealth) {
  struct Row {
    const char* line;
    // MissNote(1, 3) takes 3 health with the cheat off, so 20 becomes 17. The values 0 and 3 both
    // turn it on and -1 turns it off; the off row sits between the two on rows, so each has to
    // change what the row before left.
    float healthAfterMiss;
  } rows[] = {{"kc 0", 20}, {"kc -1", 17}, {"kc 3", 20}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    Run(r.line);
    // Health and miss count start afresh in each row, or the 17 of the second would carry into the
    // third.
    bar->SetPlayerHealth(20);
    gc->missCount = 0;
    gc->MissNote(1, 3);
    EXPECT_EQ(bar->currentHealth, r.healthAfterMiss);
    EXPECT_EQ(gc->missCount, 1) << "the miss counts either way";
  }
}

TEST_F(DevCheatsTest, SwapCommandSwapsTheRunningMapsCharactersWithTheFlag) {
  EXPECT_EQ(Run("sc"), "sc: characters swapped");
  EXPECT_TRUE(level->isSwapCharacter);
  EXPECT_EQ(map->myPlayer.get(), rival);
  EXPECT_EQ(map->opPlayer.get(), hero);
  // The bar holds its own pair of characters, so swapping the map's pair alone would not be
  // enough.
  EXPECT_EQ(bar->map.myPlayer.get(), rival) << "the health bar's faces follow the swap";
  EXPECT_EQ(bar->map.opPlayer.get(), hero);
  EXPECT_EQ(Run("sc"), "sc: characters back");
  EXPECT_FALSE(level->isSwapCharacter);
  EXPECT_EQ(map->myPlayer.get(), hero);
  EXPECT_EQ(map->opPlayer.get(), rival);

  game::GameStatic::ins.get()->gameController = nullptr;  // no battle: only the flag
  Run("sc");
  EXPECT_TRUE(level->isSwapCharacter);
  EXPECT_EQ(map->myPlayer.get(), hero);
}

TEST_F(DevCheatsTest, SongStartSwapsOnlyForSongsThatAllowIt) {
  auto song = std::make_shared<game::Song>();
  song->id = "swap-test";
  level->isSwapCharacter = true;
  gc->ApplySwapCharacter(*song);
  // The call itself clears the flag for a locked song, which is why the flag is set again after
  // the unlock.
  EXPECT_FALSE(level->isSwapCharacter) << "a song whose second character is locked plays unswapped";
  EXPECT_EQ(map->myPlayer.get(), hero);

  song->UnlockSwapCharacter();
  level->isSwapCharacter = true;
  gc->ApplySwapCharacter(*song);
  EXPECT_TRUE(level->isSwapCharacter);
  EXPECT_EQ(map->myPlayer.get(), rival);
  EXPECT_EQ(map->opPlayer.get(), hero);

  level->isSwapCharacter = false;
  gc->ApplySwapCharacter(*song);  // not asked for: nothing moves
  // The characters are still swapped from the call before: a cleared flag does not put them back.
  EXPECT_EQ(map->myPlayer.get(), rival);
}

}  // namespace
