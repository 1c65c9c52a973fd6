/*
 * Checks the HUD's pure rules with no scene or frames: the information line and its number
 * formats, the choice of revive panel after a loss, and the time bar's arithmetic. Most tests are
 * tables whose rows sit on the edges of a rule, with the row's description or input printed on
 * failure. A new rule or limit is best covered by adding a row.
 */
#include "battle/hud/HudRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using game::ChooseReplayPanel;
using game::FormatOneDecimal;
using game::FormatScoreInfo;
using game::ReadTimeBar;
using game::ReplayPanel;
using game::ReplayPanelInputs;
using game::ScoreInfo;

TEST(HudRulesTest, InformationLineHasBothLinesWithGroupedScore) {
  ScoreInfo info;
  info.score = 1234567;
  info.misses = 3;
  info.accuracy = 98.5f;
  info.speedRate = 1.26f;
  info.singer = "Singer";
  info.songName = "Song";
  EXPECT_EQ(FormatScoreInfo(info), "Singer | Song | Speed:x1.3\n Score:1,234,567 | Misses:3 | Accuracy:98.5%");
}

// Speed and accuracy follow different formats: 0.75 becomes "x0.8", while 33.333332 keeps its
// digits. A negative score is grouped behind its sign, "-1,500".
TEST(HudRulesTest, InformationLineNumbersTable) {
  struct Case {
    int score;
    float accuracy;
    float speed;
    const char* second;  // the line after the break
    const char* speedText;
  } cases[] = {
      {0, 0, 1, " Score:0 | Misses:0 | Accuracy:0%", "Speed:x1"},
      {999, 100, 2, " Score:999 | Misses:0 | Accuracy:100%", "Speed:x2"},
      {1000, 33.333332f, 0.75f, " Score:1,000 | Misses:0 | Accuracy:33.333332%", "Speed:x0.8"},
      {-1500, 50.25f, 1.05f, " Score:-1,500 | Misses:0 | Accuracy:50.25%", "Speed:x1.1"},
  };
  for (const Case& c : cases) {
    ScoreInfo info;
    info.score = c.score;
    info.accuracy = c.accuracy;
    info.speedRate = c.speed;
    info.singer = "A";
    info.songName = "B";
    const std::string text = FormatScoreInfo(info);
    const auto br = text.find('\n');
    // Without a break the two substrings below would compare the wrong parts, so the test stops
    // here and prints the text.
    ASSERT_NE(br, std::string::npos) << text;
    EXPECT_EQ(text.substr(br + 1), c.second) << "score " << c.score;
    EXPECT_EQ(text.substr(0, br), std::string("A | B | ") + c.speedText) << "speed " << c.speed;
  }
}

// The float 1.05f is stored slightly below 1.05 and must still give "1.1", so rounding the exact
// stored value is not enough. A trailing ".0" is dropped, -0.04 gives "0" without a minus sign,
// and not-a-number gives "0".
TEST(HudRulesTest, OneDecimalAtMostHalfAwayFromZero) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{1.26f, "1.3"}, {1.24f, "1.2"}, {1.0f, "1"}, {0.96f, "1"}, {1.05f, "1.1"}, {0.04f, "0"},
               {-0.04f, "0"}, {-0.25f, "-0.3"}, {12.0f, "12"}, {std::numeric_limits<float>::quiet_NaN(), "0"}};
  for (const Case& c : cases) EXPECT_EQ(FormatOneDecimal(c.value), c.text) << c.value;
}

// The plain panel comes with its mark on a first loss within the play limit, or on a later loss
// early in the song. Past that the automatic panel is chosen, unless no ad is ready or the dialog
// type is 1; then it is the plain panel without the mark.
TEST(HudRulesTest, RevivePanelChoiceTable) {
  struct Case {
    const char* what;
    bool shown;
    int plays;
    double musicTime;
    bool adReady;
    int dialogType;
    ReplayPanel panel;
    bool marks;
  } cases[] = {
      {"first loss, first games", false, 0, 60, true, 0, ReplayPanel::Plain, true},
      {"first loss, play count at the limit", false, 3, 60, true, 0, ReplayPanel::Plain, true},
      {"first loss past the play limit, late", false, 4, 60, true, 0, ReplayPanel::Automatic, false},
      {"later loss, early in the song", true, 0, 5, true, 0, ReplayPanel::Plain, true},
      {"later loss, just past the early time", true, 0, 5.01, true, 0, ReplayPanel::Automatic, false},
      {"later loss, no ad ready", true, 0, 60, false, 0, ReplayPanel::Plain, false},
      {"later loss, dialog type 1", true, 0, 60, true, 1, ReplayPanel::Plain, false},
  };
  for (const Case& c : cases) {
    ReplayPanelInputs in;
    in.plainShownThisRun = c.shown;
    in.gamePlayCount = c.plays;
    // Both limits are inclusive: 3 plays and 5 seconds still count as within them, 4 plays and
    // 5.01 seconds do not.
    in.freeReplayPlayCount = 3;
    in.musicTime = c.musicTime;
    in.freeRevivalTime = 5;
    in.rewardedInterstitialReady = c.adReady;
    in.replayDialogType = c.dialogType;
    const auto choice = ChooseReplayPanel(in);
    EXPECT_EQ(choice.panel, c.panel) << c.what;
    EXPECT_EQ(choice.marksShown, c.marks) << c.what;
  }
}

// The clip bounds the end time: an end of 400 on a 100 s clip gives 50 / 100 = 0.5. Before the
// start the played time is held at zero, so 100 s are left and not 105. Past the end the slider
// stops at 1. A length of zero or less reads as 0 and 0 without a division.
TEST(HudRulesTest, TimeBarReadingTable) {
  struct Case {
    const char* what;
    double playTime;
    float start, end;
    double clip;
    float slider;
    int left;
  } cases[] = {
      {"end time measures the song", 30, 0, 120, 200, 0.25f, 90},
      {"no end time: the clip's length", 50, 0, 0, 200, 0.25f, 150},
      {"start offset shifts both", 40, 10, 130, 200, 0.25f, 90},
      {"start offset with the clip", 60, 20, 0, 180, 0.25f, 120},
      {"time left rounds up", 30.2, 0, 120, 200, 30.2f / 120, 90},
      {"an end past the clip stops at the clip", 50, 0, 400, 100, 0.5f, 50},
      {"end before start: no length", 50, 60, 40, 200, 0, 0},
      {"end at start: no length", 50, 60, 60, 200, 0, 0},
      {"clip shorter than the start: no length", 5, 30, 0, 20, 0, 0},
      {"before the start", 5, 10, 0, 110, 0, 100},
      {"past the end", 130, 0, 120, 200, 1, 0},
  };
  for (const Case& c : cases) {
    const auto r = ReadTimeBar(c.playTime, c.start, c.end, c.clip);
    EXPECT_NEAR(r.slider, c.slider, 1e-5) << c.what;
    EXPECT_EQ(r.secondsLeft, c.left) << c.what;
    EXPECT_TRUE(std::isfinite(r.slider)) << c.what;
  }
}

TEST(HudRulesTest, TimeBarElapsedIsCutToTenths) {
  EXPECT_FLOAT_EQ(ReadTimeBar(12.39, 0, 0, 100).elapsed, 12.3f);
  EXPECT_FLOAT_EQ(ReadTimeBar(12.39, 2, 0, 100).elapsed, 10.3f);
}

}  // namespace
