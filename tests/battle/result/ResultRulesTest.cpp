// The result screen's rules: song-list scene per mode and the event id, ads still needed, the
// button matrix, the result text lines and the step after a rewarded ad.
#include <gtest/gtest.h>

#include <string>

#include "battle/result/ResultRules.h"

namespace {

using game::GameMode;
using namespace game::result;

TEST(ResultRulesTest, LevelSelectSceneForEveryMode) {
  // Several modes share ModeSelect2 because they have no song list of their own here, while the
  // variants of free play mostly do.
  const std::pair<GameMode, const char*> rows[] = {
      {GameMode::FreePlay, "LevelSelect2"},
      {GameMode::StoryMode, "ModeSelect2"},
      {GameMode::EventMode, "ModeSelect2"},
      {GameMode::Challenge, "ModeSelect2"},
      {GameMode::GlimberFreePlay, "LevelSelectGlimber"},
      {GameMode::FreePlayShottingGame, "LevelSelectShottingGame"},
      {GameMode::CharacterTest, "CharacterSelect"},
      {GameMode::FreePlayNoteUp, "LevelSelect2"},
      {GameMode::StoryModeNoteUp, "ModeSelect2"},
      {GameMode::TwoJamber, "LevelSelectTwoJamber"},
      {GameMode::Food, "ModeSelect2"},
      {GameMode::CharacterTestV2, "LevelSelectCharTestSimulatorV2"},
  };
  // A newly added game mode stops the build here until it gets a row, so its song list cannot be
  // forgotten.
  static_assert(std::size(rows) == game::kGameModeCount);
  for (const auto& [mode, scene] : rows) {
    SCOPED_TRACE(static_cast<int>(mode));
    EXPECT_EQ(GetLevelSelectSceneName(mode), scene);
  }
}

// Three rules meet in HomeTargetFor. A real event id such as Halloween is used as the scene name
// itself; the default id note-up is ignored and the mode's own list is used; and some modes ignore
// the id whatever it is and ask the caller to clear it.
TEST(ResultRulesTest, EventIdNamesTheSceneUnlessDefaultOrClearedFirst) {
  struct Row {
    GameMode mode;
    const char* eventId;
    const char* scene;
    // Whether the caller must forget the event id. It is set by the mode, not by whether an id was
    // present, as the last row shows.
    bool cleared;
  };
  const Row rows[] = {
      {GameMode::FreePlay, "", "LevelSelect2", false},
      {GameMode::FreePlay, "note-up", "LevelSelect2", false},
      {GameMode::FreePlay, "Halloween", "Halloween", false},
      {GameMode::EventMode, "Halloween", "Halloween", false},
      {GameMode::StoryModeNoteUp, "note-up", "ModeSelect2", false},
      {GameMode::TwoJamber, "Winter", "Winter", false},
      // the modes that clear the id go to their own list whatever the id was
      {GameMode::GlimberFreePlay, "Halloween", "LevelSelectGlimber", true},
      {GameMode::FreePlayShottingGame, "Halloween", "LevelSelectShottingGame", true},
      {GameMode::CharacterTest, "Halloween", "CharacterSelect", true},
      {GameMode::Food, "Halloween", "ModeSelect2", true},
      {GameMode::CharacterTestV2, "", "LevelSelectCharTestSimulatorV2", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.mode) << " '" << r.eventId << "'");
    const HomeTarget t = HomeTargetFor(r.mode, r.eventId);
    EXPECT_EQ(t.scene, r.scene);
    EXPECT_EQ(t.clearEventId, r.cleared);
  }
}

game::Song MakeSong(bool unlock, bool online, int costAds) {
  game::Song s;
  s.id = "s";
  s.unlock = unlock;
  s.IsOnline = online;
  s.costAds = costAds;
  return s;
}

// The result is the cost less the ads already watched, never below zero, and 0 for an unlocked
// song. An online song uses its own cost, 5 - 2 = 3; a shipped one uses the tuning cost, 3 - 1 =
// 2, although its own cost is 5.
TEST(ResultRulesTest, AdsStillNeeded) {
  struct Row {
    bool unlock, online;
    int costAds, watched, defaultCost, expected;
  };
  // In the locked rows the song's cost and the tuning cost differ, so reading the wrong one
  // changes the result. In the last row 2 - 4 would be -2 and must come out as 0.
  const Row rows[] = {
      {true, true, 5, 0, 3, 0},    // unlocked by itself
      {true, false, 0, 0, 3, 0},
      {false, true, 5, 2, 3, 3},   // online: its own cost
      {false, true, 5, 0, 9, 5},
      {false, false, 5, 1, 3, 2},  // shipped song: the tuning cost, not its own
      {false, false, 5, 0, 0, 0},  // tuning cost 0
      {false, true, 2, 4, 3, 0},   // watched more than the cost
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.unlock << r.online << " cost " << r.costAds << " watched " << r.watched);
    EXPECT_EQ(AdsStillNeeded(MakeSong(r.unlock, r.online, r.costAds), r.watched, r.defaultCost), r.expected);
  }
}

struct ButtonRow {
  GameMode mode;
  bool win, currentUnlocked;
  NextSongState next;
  // home, replay, unlockAndReplay, next, unlockAndNext
  bool shown[5];
};

TEST(ResultRulesTest, ButtonMatrix) {
  using N = NextSongState;
  // These modes have songs that are unlocked one by one with ads, so their buttons depend on the
  // lock state of the current and the next song. The modes in the second list ignore both.
  const GameMode freeModes[] = {GameMode::FreePlay, GameMode::GlimberFreePlay, GameMode::FreePlayShottingGame,
                                GameMode::FreePlayNoteUp};
  const GameMode otherModes[] = {GameMode::StoryMode, GameMode::EventMode, GameMode::CharacterTest,
                                 GameMode::StoryModeNoteUp, GameMode::TwoJamber};
  struct Case {
    bool win, currentUnlocked;
    N next;
    bool freeShown[5];
    bool otherShown[5];
  };
  // All twelve combinations of outcome, current lock and next state. In free modes Home is always
  // there, replay and unlockAndReplay exclude each other, and a win adds next or unlockAndNext. A
  // missing next song counts as unlocked. In the other modes a win leaves next alone, and a loss
  // leaves home and replay.
  const Case cases[] = {
      {true, true, N::Unlocked, {1, 1, 0, 1, 0}, {0, 0, 0, 1, 0}},
      {true, true, N::Locked, {1, 1, 0, 0, 1}, {0, 0, 0, 1, 0}},
      {true, true, N::Missing, {1, 1, 0, 1, 0}, {0, 0, 0, 1, 0}},
      {true, false, N::Unlocked, {1, 0, 1, 1, 0}, {0, 0, 0, 1, 0}},
      {true, false, N::Locked, {1, 0, 1, 0, 1}, {0, 0, 0, 1, 0}},
      {true, false, N::Missing, {1, 0, 1, 1, 0}, {0, 0, 0, 1, 0}},
      {false, true, N::Unlocked, {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {false, true, N::Locked, {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {false, true, N::Missing, {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
      {false, false, N::Unlocked, {1, 0, 1, 0, 0}, {1, 1, 0, 0, 0}},
      {false, false, N::Locked, {1, 0, 1, 0, 0}, {1, 1, 0, 0, 0}},
      {false, false, N::Missing, {1, 0, 1, 0, 0}, {1, 1, 0, 0, 0}},
  };
  // The array is taken by reference so that its length of five stays part of the type; a row of
  // another size would not compile. The order is home, replay, unlockAndReplay, next,
  // unlockAndNext.
  auto check = [](GameMode mode, const Case& c, const bool (&want)[5]) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " win " << c.win << " unlocked "
                                    << c.currentUnlocked << " next " << static_cast<int>(c.next));
    // The two ad counts, 4 for the current song and 7 for the next, differ on purpose: if they
    // were swapped, the texts below would read x7 and x4.
    const ResultButtons b = ResultButtonsFor({mode, c.win, c.currentUnlocked, 4, c.next, 7});
    EXPECT_EQ(b.home, want[0]);
    EXPECT_EQ(b.replay, want[1]);
    EXPECT_EQ(b.unlockAndReplay, want[2]);
    EXPECT_EQ(b.next, want[3]);
    EXPECT_EQ(b.unlockAndNext, want[4]);
    // The count is written only for a button that is shown; a hidden one must have an empty text.
    EXPECT_EQ(b.adsCurrentText, b.unlockAndReplay ? "x4" : "");
    EXPECT_EQ(b.adsNextText, b.unlockAndNext ? "x7" : "");
  };
  for (const Case& c : cases) {
    for (GameMode m : freeModes) check(m, c, c.freeShown);
    for (GameMode m : otherModes) check(m, c, c.otherShown);
  }
}

// Sample values in which no two counts are equal, so a number printed in the wrong place changes
// the text. Tests copy this and alter only the field they are about.
ResultNumbers Numbers() {
  ResultNumbers n;
  n.singer = "Nova";
  n.songName = "Glass Tide";
  n.difficulty = game::DifficultMode::hard;
  n.score = 1234567;
  n.highScore = 2000000;
  n.perfect = 11;
  n.good = 22;
  n.cool = 33;
  n.bad = 44;
  n.miss = 55;
  // 87.25 has an exact float value, so the expected text does not depend on rounding.
  n.accuracy = 87.25f;
  n.topPercent = 12;
  return n;
}

TEST(ResultRulesTest, ResultLinesCarryTheNumbersInTheirPlaces) {
  const auto lines = ResultLines(Numbers());
  // Asserted and not just expected, because the lines are indexed right below. Each line after the
  // first starts with its own line break, so joining them gives the finished block.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Nova - Glass Tide - hard");
  EXPECT_EQ(lines[1], "\nScore:1,234,567 - <color=#FBEF73>High score: 2,000,000</color>");
  // Bad shows the cool count and Shit the bad count; Bad and Accuracy carry no colour.
  EXPECT_EQ(lines[2],
            "\n<color=#43FFED>Sick:11</color> - <color=#44FF46>Good:22</color> - Bad:33 - "
            "<color=#B3B3B3>Shit:44</color> - <color=#FF5F5F>Misses:55</color> - Accuracy:87.25%");
  EXPECT_EQ(lines[3], "\n<color=#4BCEFF>Top 12% player</color>");
}

TEST(ResultRulesTest, ScoreGroupingAndAccuracyFormats) {
  struct Row {
    int score;
    float accuracy;
    const char* scoreText;
    const char* accuracyText;
  };
  // The space after the score and the percent sign after the accuracy close the number, so a
  // longer one cannot match by its beginning. Trailing zeros are dropped (100.0 gives 100, 50.5
  // stays 50.5), 66.66 has no exact float value and must be rounded, and a minus sign stays in
  // front of the grouped digits.
  const Row rows[] = {
      {0, 100.0f, "Score:0 ", "Accuracy:100%"},
      {999, 0.0f, "Score:999 ", "Accuracy:0%"},
      {1000, 66.66f, "Score:1,000 ", "Accuracy:66.66%"},
      {-2500, 50.5f, "Score:-2,500 ", "Accuracy:50.5%"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.score);
    ResultNumbers n = Numbers();
    n.score = r.score;
    n.accuracy = r.accuracy;
    const auto lines = ResultLines(n);
    // Only the part with the number is searched for, since the complete wording of both lines is
    // pinned by the test above.
    EXPECT_NE(lines[1].find(r.scoreText), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(r.accuracyText), std::string::npos) << lines[2];
  }
}

TEST(ResultRulesTest, TopLineOnlyBelowNinetyOne) {
  // 90 and 91 are the two sides of the limit. From 91 on the line is left out of the list
  // altogether, giving three entries and not a fourth empty one.
  const std::pair<int, bool> rows[] = {{0, true}, {90, true}, {91, false}, {100, false}};
  for (const auto& [top, shown] : rows) {
    SCOPED_TRACE(top);
    ResultNumbers n = Numbers();
    n.topPercent = top;
    const auto lines = ResultLines(n);
    ASSERT_EQ(lines.size(), shown ? 4u : 3u);
    if (shown) { EXPECT_EQ(lines[3], "\n<color=#4BCEFF>Top " + std::to_string(top) + "% player</color>"); }
  }
}

TEST(ResultRulesTest, DifficultyNameInTheInfoLine) {
  const std::pair<game::DifficultMode, const char*> rows[] = {
      {game::DifficultMode::easy, "easy"}, {game::DifficultMode::normal, "normal"}, {game::DifficultMode::hard, "hard"}};
  for (const auto& [d, name] : rows) {
    ResultNumbers n = Numbers();
    n.difficulty = d;
    EXPECT_EQ(ResultLines(n)[0], std::string("Nova - Glass Tide - ") + name);
  }
}

TEST(ResultRulesTest, OutcomeWords) {
  EXPECT_EQ(OutcomeWord(true), "<color=#FBEF73>VICTORY</color>");
  EXPECT_EQ(OutcomeWord(false), "<color=#FF1300>LOSE</color>");
}

// The ad just seen is added first and the sum is then compared with the cost: with cost 3, one ad
// before gives 2 and stays locked, two before give 3 and unlock.
TEST(ResultRulesTest, EachRewardedAdCountsOneAndUnlocksAtTheCost) {
  struct Row {
    int cost, before, watched;
    bool unlock;
  };
  // The last three rows are edges: a count already past the cost still goes up and still unlocks,
  // and a cost of 0 or 1 unlocks with the first ad.
  const Row rows[] = {
      {3, 0, 1, false}, {3, 1, 2, false}, {3, 2, 3, true}, {3, 5, 6, true}, {0, 0, 1, true}, {1, 0, 1, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.cost << "/" << r.before);
    const AdWatched w = AfterRewardedAd(r.cost, r.before);
    EXPECT_EQ(w.watched, r.watched);
    EXPECT_EQ(w.unlock, r.unlock);
  }
}

}  // namespace
