// The direct level changes with the game scene standing for the scene loader, and the
// in-song replacement of a week's songs.
#include "LevelFixture.h"

#include "frame/state/GameStatic.h"
#include "support/LogCapture.h"

namespace {

using game::GameMode;
using leveltest::Catalogue;
using leveltest::Ids;
using leveltest::S;

// Entering the registered Game scene bumps gameLoads_, so a test can tell a real reload from a
// mere change of the index.
class LevelDirectChangesTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    eng().scenes().Register("Menu", [](engine::Scene&) {});
    eng().scenes().Register("Game", [this](engine::Scene&) { ++gameLoads_; });
    eng().scenes().LoadScene("Menu");
    Step();
    // Made after the Menu scene has been stepped in. A living GameStatic is what lets a change
    // reload the scene; without one the index moves and nothing loads.
    engine::CreateObject("GameStatic").AddComponent<game::GameStatic>();
  }
  // In this list a to d sit at indexes 0 to 3, x and y at 4 and 5. The week number and the weekId
  // are separate keys: ChangeWeek takes the number, ChangeListSongWeek the id.
  game::LevelController& MakeList() {
    return Make(Catalogue({{"a", 0, {{"weekId", "w0"}}},
                           {"b", 1, {{"weekId", "w1"}}},
                           {"c", 1, {{"weekId", "w1"}}},
                           {"d", 2, {{"weekId", "w2"}}},
                           {"x", 5, {{"weekId", "extra"}}},
                           {"y", 5, {{"weekId", "extra"}}}}));
  }
  int gameLoads_ = 0;
};

// Each case starts on "b", index 1. An index out of range leaves it at 1, while an unknown id or a
// week without songs puts it at 0. Neither reloads nor sets keepSongIndex. ChangeWeek(2) lands on
// the first song of week 2, "d" at index 3.
TEST_F(LevelDirectChangesTest, ChangesWithinTheList) {
  struct Case {
    const char* what;
    std::function<void(game::LevelController&)> change;
    int index;
    bool reload;
    const char* log;
  };
  const Case cases[] = {
      {"ChangeLevel in range", [](auto& l) { l.ChangeLevel(3); }, 3, true, "reloading Game at song 3"},
      {"ChangeLevel past the end", [](auto& l) { l.ChangeLevel(6); }, 1, false, "no song at index 6"},
      {"ChangeLevel negative", [](auto& l) { l.ChangeLevel(-1); }, 1, false, "no song at index -1"},
      {"NextLevel", [](auto& l) { l.NextLevel(); }, 2, true, "reloading Game at song 2"},
      {"ChangeLevelId known", [](auto& l) { l.ChangeLevelId("d"); }, 3, true, "reloading"},
      {"ChangeLevelId unknown", [](auto& l) { l.ChangeLevelId("zz"); }, 0, false, "Can not find level id zz"},
      {"ChangeWeek", [](auto& l) { l.ChangeWeek(2); }, 3, true, "reloading"},
      {"ChangeWeek without songs", [](auto& l) { l.ChangeWeek(9); }, 0, false, "week 9 has no songs"},
  };
  for (const Case& c : cases) {
    game::LevelController& level = MakeList();
    level.StartGame(GameMode::FreePlay, "b", false);
    // The counter belongs to the fixture and outlives a case, so it has to start from zero here.
    gameLoads_ = 0;
    testsupport::LogCapture log;
    c.change(level);
    Step(2);
    EXPECT_EQ(level.currentSongId, c.index) << c.what;
    EXPECT_EQ(level.keepSongIndex, c.reload) << c.what;
    EXPECT_EQ(gameLoads_, c.reload ? 1 : 0) << c.what;
    EXPECT_TRUE(log.Contains(c.log)) << c.what;
    if (c.reload) {  // back to the menu for the next case
      eng().scenes().LoadScene("Menu");
      Step();
      engine::CreateObject("GameStatic").AddComponent<game::GameStatic>();
    }
  }
}

// The index and keepSongIndex are set even when no scene load follows, so neither proves that a
// reload took place.
TEST_F(LevelDirectChangesTest, WithoutTheGlobalStateNothingReloads) {
  game::LevelController& level = MakeList();
  engine::Destroy(game::GameStatic::ins.get());
  Step();
  ASSERT_FALSE(game::GameStatic::ins);
  level.ChangeLevel(2);
  Step(2);
  EXPECT_EQ(level.currentSongId, 2);
  EXPECT_TRUE(level.keepSongIndex);
  EXPECT_EQ(gameLoads_, 0);
}

// The text is a weekId, or "all", then ':' and comma-separated song ids. "w1:d,a" takes out b and
// c and puts d and a in their place, so both ids then occur twice in the list. Malformed text or
// an unknown week leaves the list as it was.
TEST_F(LevelDirectChangesTest, ChangeListSongWeek) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> ids;
    const char* log;  // nullptr: no warning expected
  };
  const Case cases[] = {
      {"a week replaced in place", "w1:d,a", {"a", "d", "a", "d", "x", "y"}, nullptr},
      {"all, unknown ids skipped", "all:y,nope,b", {"y", "b"}, nullptr},
      {"an empty id list removes the week", "w1:", {"a", "d", "x", "y"}, nullptr},
      {"no ':'", "w1 d,a", {"a", "b", "c", "d", "x", "y"}, "has no ':'"},
      {"an unknown week", "w7:a", {"a", "b", "c", "d", "x", "y"}, "no song of week 'w7'"},
      {"empty text", "", {"a", "b", "c", "d", "x", "y"}, "has no ':'"},
      {"the last week", "extra:b", {"a", "b", "c", "d", "b"}, nullptr},
  };
  for (const Case& c : cases) {
    game::LevelController& level = MakeList();
    level.SetGameMode(GameMode::StoryMode);
    // Make hands back the same controller for each case, and SetGameMode does nothing when the
    // mode is unchanged. This explicit rebuild undoes the previous case's replacement.
    level.UpdateListSong();
    testsupport::LogCapture log;
    level.ChangeListSongWeek(c.text);
    EXPECT_EQ(Ids(level.listSong), c.ids) << c.what;
    if (c.log) {
      EXPECT_TRUE(log.Contains(c.log)) << c.what;
    }
    EXPECT_EQ(level.songData.listSong.size(), 6u) << c.what << ": the catalogue is untouched";
  }
}

}  // namespace
