// The mode's game scene and the per-mode switches the game and result screens read.
#include "LevelFixture.h"

#include "frame/state/GameStatic.h"

namespace {

using game::GameMode;
using leveltest::Catalogue;

class LevelSwitchesTest : public leveltest::LevelTest {
 protected:
  // The initializer calls the base class's Make, which works because a base is fully built before
  // the members of the derived class. It also means that the level exists before SetUp runs. Each
  // test gets its own fixture and so its own level.
  game::LevelController& level_ = Make(Catalogue({{"a", 0}}));
};

TEST_F(LevelSwitchesTest, SceneNamePerMode) {
  // `challenge` matters in the rows whose mode is Challenge; the other rows fill in FreePlay.
  struct Case {
    GameMode mode;
    GameMode challenge;
    const char* scene;
  };
  // Challenges of free play and of the story share the plain "GameChallenge" scene, while the
  // other challenge modes listed add their own ending. The last row casts 42 to the enum: a mode
  // without a scene of its own gives "Game" and its number, so the call still returns a name.
  const Case cases[] = {
      {GameMode::FreePlay, GameMode::FreePlay, "Game"},
      {GameMode::StoryMode, GameMode::FreePlay, "Game"},
      {GameMode::EventMode, GameMode::FreePlay, "GameEventMode"},
      {GameMode::GlimberFreePlay, GameMode::FreePlay, "GlimberGame"},
      {GameMode::FreePlayShottingGame, GameMode::FreePlay, "ShottingGame"},
      {GameMode::CharacterTest, GameMode::FreePlay, "GameCharTestSimulator"},
      {GameMode::FreePlayNoteUp, GameMode::FreePlay, "GameDownToUp"},
      {GameMode::StoryModeNoteUp, GameMode::FreePlay, "GameDownToUp"},
      {GameMode::TwoJamber, GameMode::FreePlay, "GameTwoJamber"},
      {GameMode::Food, GameMode::FreePlay, "GameFood"},
      {GameMode::CharacterTestV2, GameMode::FreePlay, "GameCharTestSimulatorV2"},
      {GameMode::Challenge, GameMode::FreePlay, "GameChallenge"},
      {GameMode::Challenge, GameMode::StoryMode, "GameChallenge"},
      {GameMode::Challenge, GameMode::GlimberFreePlay, "GameChallengeGlimber"},
      {GameMode::Challenge, GameMode::FreePlayShottingGame, "GameChallengeShooting"},
      {GameMode::Challenge, GameMode::FreePlayNoteUp, "GameChallengeDownToUp"},
      {GameMode::Challenge, GameMode::TwoJamber, "GameChallengeTwoJamber"},
      {GameMode::Challenge, GameMode::Food, "GameChallengeFood"},
      {static_cast<GameMode>(42), GameMode::FreePlay, "Game42"},
  };
  for (const Case& c : cases) {
    level_.gameMode = c.mode;
    level_.gameModeChallenge = c.challenge;
    EXPECT_EQ(level_.GetSceneGameName(), c.scene) << static_cast<int>(c.mode) << "/" << static_cast<int>(c.challenge);
    // GetSceneGameChallengeName gives only challenge scenes, so the rows of other modes have
    // nothing to compare with it.
    if (c.mode != GameMode::Challenge) continue;
    // The challenge scene follows the challenge's mode whatever mode is being played.
    level_.gameMode = GameMode::FreePlay;
    EXPECT_EQ(level_.GetSceneGameChallengeName(), c.scene) << static_cast<int>(c.challenge);
  }
  // gameMode is still 42 from the last row of the table, which checks once more that the
  // challenge's scene does not depend on it.
  level_.gameModeChallenge = GameMode::TwoJamber;
  EXPECT_EQ(level_.GetSceneGameChallengeName(), "GameChallengeTwoJamber");
}

TEST_F(LevelSwitchesTest, ModeSwitchTable) {
  // One row gives the answers of three switches, so a new mode needs one row for itself and one as
  // a challenge's mode.
  struct Case {
    GameMode mode;
    GameMode challenge;
    bool ghostTapping, ignoreToolHealth, story;
  };
  // A Challenge takes ghost tapping and tool health from the challenge's mode: Glimber gives false
  // and true both alone and as a challenge. CharacterTestV2 is the exception, as it ignores health
  // changes from the tool when played itself but not as a challenge. IsStoryMode looks at the mode
  // alone, so a challenge of a story song is not the story.
  const Case cases[] = {
      {GameMode::FreePlay, GameMode::FreePlay, true, false, false},
      {GameMode::StoryMode, GameMode::FreePlay, true, false, true},
      {GameMode::StoryModeNoteUp, GameMode::FreePlay, true, false, true},
      {GameMode::EventMode, GameMode::FreePlay, true, false, false},
      {GameMode::GlimberFreePlay, GameMode::FreePlay, false, true, false},
      {GameMode::FreePlayShottingGame, GameMode::FreePlay, false, true, false},
      {GameMode::CharacterTest, GameMode::FreePlay, true, true, false},
      {GameMode::TwoJamber, GameMode::FreePlay, true, true, false},
      {GameMode::Food, GameMode::FreePlay, true, true, false},
      {GameMode::CharacterTestV2, GameMode::FreePlay, true, true, false},
      {GameMode::FreePlayNoteUp, GameMode::FreePlay, true, false, false},
      {GameMode::Challenge, GameMode::FreePlay, true, false, false},
      {GameMode::Challenge, GameMode::GlimberFreePlay, false, true, false},
      {GameMode::Challenge, GameMode::FreePlayShottingGame, false, true, false},
      {GameMode::Challenge, GameMode::CharacterTest, true, true, false},
      {GameMode::Challenge, GameMode::TwoJamber, true, true, false},
      {GameMode::Challenge, GameMode::Food, true, true, false},
      {GameMode::Challenge, GameMode::CharacterTestV2, true, false, false},
      {GameMode::Challenge, GameMode::StoryMode, true, false, false},
      {GameMode::Challenge, GameMode::EventMode, true, false, false},
      {GameMode::Challenge, GameMode::FreePlayNoteUp, true, false, false},
      {GameMode::Challenge, GameMode::StoryModeNoteUp, true, false, false},
      {GameMode::Challenge, GameMode::Challenge, true, false, false},
  };
  for (const Case& c : cases) {
    level_.gameMode = c.mode;
    level_.gameModeChallenge = c.challenge;
    // Both modes go into the message, since the Challenge rows can't be told apart by the first
    // one.
    const std::string what = std::string(ToString(c.mode)) + "/" + std::string(ToString(c.challenge));
    EXPECT_EQ(level_.HasGhostTappingItem(), c.ghostTapping) << what;
    EXPECT_EQ(level_.IsIgnoreHealthChangeFromTool(), c.ignoreToolHealth) << what;
    EXPECT_EQ(level_.IsStoryMode(), c.story) << what;
  }
}

TEST_F(LevelSwitchesTest, LuckyStarBoostFollowsTheRemoteSwitch) {
  struct Case {
    const char* remote;  // nullptr: never set
    GameMode mode;
    bool expected;
  };
  // The boost is on unless the value says 0: an unset value, "3" and even "x", which is no number,
  // all leave it on. GlimberFreePlay has no boost although its row sets "1".
  const Case cases[] = {
      {nullptr, GameMode::FreePlay, true},  {"1", GameMode::FreePlay, true},
      {"0", GameMode::FreePlay, false},     {"1", GameMode::GlimberFreePlay, false},
      {"3", GameMode::StoryMode, true},     {"x", GameMode::StoryMode, true},
  };
  for (const Case& c : cases) {
    // The stored value stays from row to row, so the row with nullptr has to come first; further
    // down it would read the value of the row before it.
    if (c.remote) prefs_.SetString("OLSBT", c.remote);
    level_.gameMode = c.mode;
    EXPECT_EQ(level_.HasLuckyStarBoostItem(), c.expected) << (c.remote ? c.remote : "unset") << " " << ToString(c.mode);
  }
}

TEST_F(LevelSwitchesTest, SongIdKeyPerMode) {
  // The expected keys come from the same GameStatic functions, so this table checks which key a
  // mode picks and not how the key is spelled.
  const std::pair<GameMode, std::string> cases[] = {
      {GameMode::FreePlayShottingGame, game::GameStatic::MakeKeyForShottingGameMode("a")},
      {GameMode::GlimberFreePlay, game::GameStatic::MakeKeyForGlimberMode("a")},
      {GameMode::FreePlay, "a"},
      {GameMode::TwoJamber, "a"},
  };
  for (const auto& [mode, key] : cases) {
    level_.gameMode = mode;
    EXPECT_EQ(level_.GetSongIdKey("a"), key) << ToString(mode);
  }
  // If this key were the plain id, the first row would pass even with the mode ignored; this line
  // rules that out.
  EXPECT_NE(game::GameStatic::MakeKeyForShottingGameMode("a"), "a");
}

TEST_F(LevelSwitchesTest, DifficultyText) {
  // Normal gives an empty text and not "-normal", so anything built with it keeps its plain name.
  const std::pair<game::DifficultMode, const char*> cases[] = {
      {game::DifficultMode::easy, "-easy"}, {game::DifficultMode::normal, ""}, {game::DifficultMode::hard, "-hard"}};
  for (auto [d, text] : cases) {
    level_.gameDifficultMode = d;
    EXPECT_EQ(level_.gameDifficultyText(), text);
  }
}

}  // namespace
