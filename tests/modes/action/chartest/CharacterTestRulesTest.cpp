// The pure rules of the character test: the pitch of a press on another lane, the end of the
// silent clock, the lane voices and the --character look-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "modes/action/chartest/CharacterTestCommandLine.h"
#include "modes/action/chartest/CharacterTestGameUI.h"

#include "modes/action/chartest/CharacterSimulatorMusicController.h"
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"

namespace {

using game::BoxBaseData;
using game::CharacterSimulatorMusicController;
using game::CharacterTestSimulatorGameController;

// Feeds plain values to the character test's static helpers and compares what they return, with no
// scene or running controller. The rules cover pitch, clock end, lane voices, the information line
// and the character look-up. Each test stands alone, and tables of cases carry the limits, such as
// no lane, an empty chart or a missing clip.
TEST(CharacterTestRules, APressOnAnotherLaneMovesThePitchBySixSemitonesPerLane) {
  struct Case {
    // The result is midi + 6 * (pressed - noteLane): lane 3 on a lane 1 note gives 60 + 12 = 72. A
    // pressed lane of -1 is no lane and leaves the pitch alone; the formula would turn 64 into 46.
    int pressed, noteLane, midi, expected;
  } cases[] = {
      {1, 1, 60, 60},  // the note's own lane
      {3, 1, 60, 72},  // two lanes right
      {0, 1, 60, 54},  // one lane left
      {-1, 2, 64, 64}, // no lane under the press
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharacterTestSimulatorGameController::GetLaneMidi(c.pressed, c.noteLane, c.midi), c.expected)
        << c.pressed << " on " << c.noteLane;
}

// A negative id marks an event, which the end time passes over.
BoxBaseData Note(int id, float start, float length) {
  BoxBaseData n;
  n.note_id = id;
  n.start_time = start;
  n.length = length;
  return n;
}

// The end is the largest start + length among the notes, plus 1: 10 + 2 + 1 = 13 for the hold, and
// 20 + 0 + 1 = 21 against 5 + 4 + 1 = 10 in the second row. With no notes the largest is 0.
TEST(CharacterTestRules, TheClockEndsOneSecondAfterTheLastNoteEnds) {
  struct Case {
    const char* name;
    std::vector<BoxBaseData> notes;
    double expected;
  } cases[] = {
      {"hold last", {Note(0, 1, 0), Note(5, 10, 2)}, 13},
      {"later start wins over chart order", {Note(0, 20, 0), Note(1, 5, 4)}, 21},
      {"events do not count", {Note(0, 3, 0), Note(-1, 30, 0)}, 4},
      {"empty chart", {}, 1},
      {"only events", {Note(-2, 8, 0)}, 1},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CharacterSimulatorMusicController::EndTimeOf(c.notes), c.expected) << c.name;
}

// Each call makes a distinct clip; the lane test compares pointers, so equal silent samples do not
// make two clips equal.
engine::AudioClipPtr Clip(const std::string& name) {
  return std::make_shared<const engine::AudioClip>(name, 1, 44100, std::vector<float>(16, 0.f));
}

TEST(CharacterTestRules, EveryLaneGetsAVoiceAndMissingOnesTheFallback) {
  const engine::AudioClipPtr fallback = Clip("Instrument1");
  const std::vector<engine::AudioClipPtr> four = {Clip("v0"), Clip("v1"), Clip("v2"), Clip("v3")};
  const std::vector<engine::AudioClipPtr> twoAndAHole = {Clip("w0"), nullptr};
  struct Case {
    const char* name;
    // A reference, so the named vectors have to outlive the table.
    const std::vector<engine::AudioClipPtr>& voices;
    std::vector<engine::AudioClipPtr> expected;
  } cases[] = {
      {"four voices", four, four},
      // After a four-voice character: lanes 2 and 3 must not keep its clips.
      {"two voices, one missing", twoAndAHole, {twoAndAHole[0], fallback, fallback, fallback}},
      {"no voice", {}, {fallback, fallback, fallback, fallback}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CharacterTestSimulatorGameController::LaneInstruments(c.voices, fallback), c.expected) << c.name;
}

TEST(CharacterTestRules, TheInformationLineShowsSongSpeedScoreAndAccuracy) {
  game::ScoreInfo info;
  info.songName = "Paper Lanterns";
  info.singer = "pim";
  info.misses = 7;
  info.score = 12345;
  info.speedRate = 1.25f;
  info.accuracy = 87.5f;
  // 1.25 is exact in binary and must round up to 1.3; rounding ties to even would give 1.2.
  EXPECT_EQ(game::CharacterTestGameUI::FormatInfo(info), "Paper Lanterns | Speed:x1.3\n Score:12,345 | Accuracy:87.5%");
}

TEST(CharacterTestRules, TheCharacterIsFoundByItsIdInTheList) {
  const game::CharacterConfig config = game::CharacterConfig::FromJson(
      R"({"characterData": [{"characterID": "pim"}, {"characterID": "vela"}]})", "test");
  EXPECT_EQ(game::CharacterIndexOf("pim", config), 0);
  EXPECT_EQ(game::CharacterIndexOf("vela", config), 1);
  // Unknown and empty ids both give -1, so callers must check before indexing.
  EXPECT_EQ(game::CharacterIndexOf("nobody", config), -1);
  EXPECT_EQ(game::CharacterIndexOf("", config), -1);
}

}  // namespace
