// Entering a song from the command line: known and unknown ids, difficulties, no level state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/songlist/CommandLineSong.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/views/LevelController.h"
#include "support/EngineFixture.h"

namespace {

// Checks that a song can be entered by id against a level whose list the test controls.
// EnterSongFromCommandLine takes no level argument, so the fixture publishes its level through the
// static LevelController::ins, and the tests read the current song, mode and difficulty back from
// that level. An empty returned string means the song was entered; any other text is the error
// message. The two parsers need no level, so their tests run without the fixture.
class ListLevel : public game::LevelController {
 public:
  std::vector<game::SongPtr> songs;
  // The fixture fills songs alone, so a lookup succeeds only after the code under test has had the
  // list rebuilt through this override.
  void UpdateListSong() override { listSong = songs; }
  int GetCurrentWeekUnlock() const override { return 0; }
};

game::SongPtr MakeSong(const std::string& id) {
  auto s = std::make_shared<game::Song>();
  s->id = id;
  return s;
}

class CommandLineSongTest : public testsupport::EngineTest {
 protected:
  CommandLineSongTest() {
    level_ = &scene().Create("Level").AddComponent<ListLevel>();
    level_->songs = {MakeSong("first-light"), MakeSong("night-drive"), MakeSong("pine-hop")};
    game::LevelController::ins = level_;
  }
  // ins is static and outlives the fixture; left set, it would still name this test's level when
  // the next test starts.
  ~CommandLineSongTest() override { game::LevelController::ins = nullptr; }
  ListLevel* level_ = nullptr;
};

TEST_F(CommandLineSongTest, KnownSongBecomesTheCurrentFreePlaySong) {
  // Starts in another mode, so the FreePlay result below proves that the call without a mode sets
  // it rather than leaving it.
  level_->gameMode = game::GameMode::StoryMode;
  EXPECT_EQ(game::EnterSongFromCommandLine("night-drive", game::DifficultMode::hard), "");
  ASSERT_NE(level_->GetCurrentSong(), nullptr);
  EXPECT_EQ(level_->GetCurrentSong()->id, "night-drive");
  EXPECT_EQ(level_->gameMode, game::GameMode::FreePlay);
  EXPECT_EQ(level_->gameDifficultMode, game::DifficultMode::hard);
}

// The given difficulty is played, except in the second character test, which only plays hard.
TEST_F(CommandLineSongTest, TheGivenDifficultyUnlessTheModeHasItsOwn) {
  using game::DifficultMode;
  using game::GameMode;
  // The cases share one level, so each starts from the mode and difficulty the case before left.
  // The third gives easy and expects hard right after a case that played normal, so hard cannot be
  // a leftover.
  const struct {
    GameMode mode;
    DifficultMode given, played;
  } cases[] = {
      {GameMode::FreePlay, DifficultMode::easy, DifficultMode::easy},
      {GameMode::CharacterTest, DifficultMode::normal, DifficultMode::normal},
      {GameMode::CharacterTestV2, DifficultMode::easy, DifficultMode::hard},
      {GameMode::CharacterTestV2, DifficultMode::normal, DifficultMode::hard},
      {GameMode::CharacterTestV2, DifficultMode::hard, DifficultMode::hard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(game::ToString(c.mode)) + " given " + std::string(game::ToString(c.given)));
    EXPECT_EQ(game::EnterSongFromCommandLine("pine-hop", c.given, c.mode), "");
    EXPECT_EQ(level_->gameMode, c.mode);
    EXPECT_EQ(level_->gameDifficultMode, c.played);
  }
}

TEST_F(CommandLineSongTest, TheGivenModeIsSetBeforeTheSongIsLookedUp) {
  // A mode's song list may differ: the list is built after the mode is set.
  struct ModeList final : ListLevel {
    // The list has songs in StoryMode alone, so the lookup depends on gameMode already being set
    // when the list is built.
    void UpdateListSong() override { listSong = gameMode == game::GameMode::StoryMode ? songs : std::vector<game::SongPtr>{}; }
  };
  auto& level = scene().Create("StoryLevel").AddComponent<ModeList>();
  level.songs = {MakeSong("pine-hop")};
  game::LevelController::ins = &level;
  // Without a mode the call enters FreePlay, where this level's list is empty, so even a known id
  // gives a message.
  EXPECT_NE(game::EnterSongFromCommandLine("pine-hop", game::DifficultMode::easy), "");
  EXPECT_EQ(game::EnterSongFromCommandLine("pine-hop", game::DifficultMode::easy, game::GameMode::StoryMode), "");
  EXPECT_EQ(level.gameMode, game::GameMode::StoryMode);
  ASSERT_NE(level.GetCurrentSong(), nullptr);
  EXPECT_EQ(level.GetCurrentSong()->id, "pine-hop");
}

TEST(CommandLineModeTest, MemberNamesOnly) {
  EXPECT_EQ(game::ParseGameMode("FreePlay"), game::GameMode::FreePlay);
  EXPECT_EQ(game::ParseGameMode("StoryMode"), game::GameMode::StoryMode);
  EXPECT_EQ(game::ParseGameMode("CharacterTestV2"), game::GameMode::CharacterTestV2);
  // Matching is case-sensitive, and text that names no mode gives nullopt instead of a default.
  EXPECT_EQ(game::ParseGameMode("storymode"), std::nullopt);
  EXPECT_EQ(game::ParseGameMode("?"), std::nullopt);
}

TEST_F(CommandLineSongTest, UnknownSongNamesTheKnownOnes) {
  const std::string message = game::EnterSongFromCommandLine("nope", game::DifficultMode::easy);
  EXPECT_NE(message.find("unknown song 'nope'"), std::string::npos) << message;
  // The message lists the ids in list order, joined by a comma and a space.
  EXPECT_NE(message.find("first-light, night-drive, pine-hop"), std::string::npos) << message;
  // With no level registered, an id that was valid a moment ago must come back as an error
  // message.
  game::LevelController::ins = nullptr;
  EXPECT_NE(game::EnterSongFromCommandLine("first-light", game::DifficultMode::easy), "");
}

TEST(CommandLineDifficultyTest, OnlyTheThreeNames) {
  EXPECT_EQ(game::ParseDifficulty("easy"), game::DifficultMode::easy);
  EXPECT_EQ(game::ParseDifficulty("normal"), game::DifficultMode::normal);
  EXPECT_EQ(game::ParseDifficulty("hard"), game::DifficultMode::hard);
  // A capital letter or empty text is refused, not mapped to a difficulty.
  EXPECT_EQ(game::ParseDifficulty("Hard"), std::nullopt);
  EXPECT_EQ(game::ParseDifficulty(""), std::nullopt);
}

}  // namespace
