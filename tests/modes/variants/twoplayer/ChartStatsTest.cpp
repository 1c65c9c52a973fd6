// The chart statistics of the two-player mode: what counts, a note's units, which part a note
// belongs to (its section, or the map's note mapping), and the two multipliers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "modes/variants/twoplayer/scoring/TwoJamberChartStats.h"
#include "songdata/maps/NoteMapping.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::BoxBaseData;
using game::TwoJamberChartStats;

// Puts hand-made notes into a chart and checks the figures that TwoJamberChartStats computes from
// them on construction. Note makes one note, the fixture's Stats stores a list of them in its
// single chart and builds the statistics, and the tests read the public fields of the result.
// Storing replaces the earlier list, so the cases of a loop do not add up. The last test needs no
// chart: it checks the rounding to two decimals while another numeric locale is set.
BoxBaseData Note(bool player, float length = 0, std::string tag = {}, int id = 0) {
  BoxBaseData n;
  n.note_id = id;
  n.mustHitSection = player;
  n.length = length;
  n.note_tag = std::move(tag);
  return n;
}

class ChartStatsTest : public testsupport::EngineTest {
 protected:
  // Without a mapping a note belongs to the part of its section. The speed turns seconds into
  // world units, so a 2 s note at the default 5 is 10 units long.
  TwoJamberChartStats Stats(std::vector<BoxBaseData> notes, const game::NoteMappingData* mapping = nullptr,
                            float speed = 5) {
    chart->boxes = std::move(notes);
    return TwoJamberChartStats(*chart, mapping, speed);
  }
  game::LevelData* chart = &scene().Create("Chart").AddComponent<game::LevelData>();
};

TEST_F(ChartStatsTest, TaggedNotesCountNowhereButATagOfOnlyQuotesIsPlain) {
  // The first tag is two quote characters with nothing between them, and it counts as no tag. The
  // other two are excluded from their part and from the total alike, with or without quotes around
  // the word.
  const TwoJamberChartStats s = Stats({Note(true, 0, "\"\""), Note(true, 0, "\"Bomb\""), Note(false, 0, "Heal")});
  EXPECT_EQ(s.playerNotes, 1);
  EXPECT_EQ(s.opponentNotes, 0);
  EXPECT_EQ(s.totalNotes, 1);
}

TEST_F(ChartStatsTest, ALongNoteWeighsItsUnitsAndAShortNoteOne) {
  // 2 s at speed 5 is 10 units of length: ceiling(10 / 1.6) = 7 long units. 0.3 s is 1.5,
  // below the note size: one unit, a short note.
  const TwoJamberChartStats s = Stats({Note(true, 2.0f), Note(false, 0.3f), Note(false)});
  EXPECT_EQ(s.playerUnits, 7);
  EXPECT_EQ(s.playerNotes, 1);
  EXPECT_EQ(s.opponentUnits, 2);
  EXPECT_EQ(s.opponentNotes, 2);
  // 7 units of the long note plus one for each of the two short ones.
  EXPECT_EQ(s.totalUnits, 9);
  EXPECT_EQ(s.totalNotes, 3);
}

TEST_F(ChartStatsTest, TheMapsMappedTypeDecidesThePart) {
  game::NoteMappingData mapping;
  auto rule = [](int id, int type) {
    game::NoteMappingItem item;
    item.id = id;
    item.mappingId = -2;
    item.mappingNoteType = type;
    return item;
  };
  // Type 2 gives the note to the player, type 1 to the opponent, and type 0 leaves it to its
  // section.
  mapping.list = {rule(1, 2), rule(2, 1), rule(3, 0)};
  struct Row {
    int id;
    bool mustHit;
    bool countsForPlayer;
  };
  // Ids 1 and 2 sit in the section opposite to their mapped part, so the mapping must win. Id 3
  // runs once per section, and id 9 has no rule, so its section decides.
  const Row rows[] = {{1, false, true}, {2, true, false}, {3, true, true}, {3, false, false}, {9, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "id " << row.id << " mustHit " << row.mustHit);
    const TwoJamberChartStats s = Stats({Note(row.mustHit, 0, {}, row.id)}, &mapping);
    EXPECT_EQ(s.playerNotes, row.countsForPlayer ? 1 : 0);
    EXPECT_EQ(s.opponentNotes, row.countsForPlayer ? 0 : 1);
  }
}

TEST_F(ChartStatsTest, EachPartsMultiplierIsTwiceTheOtherPartsShare) {
  struct Row {
    const char* what;
    int player, opponent;
    float playerRatio, opponentRatio;
  };
  // With 2 player units and 1 opponent unit, the player gets 2 x 1/3 = 0.67 and the opponent 2 x
  // 2/3 = 1.33: the part with fewer units earns more per note.
  const Row rows[] = {
      {"equal parts", 3, 3, 1.00f, 1.00f},
      {"only player notes", 4, 0, 0.00f, 2.00f},
      {"one third opponent: two decimals", 2, 1, 0.67f, 1.33f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<BoxBaseData> notes;
    for (int i = 0; i < row.player; ++i) notes.push_back(Note(true));
    for (int i = 0; i < row.opponent; ++i) notes.push_back(Note(false));
    const TwoJamberChartStats s = Stats(notes);
    EXPECT_FLOAT_EQ(s.playerRatio, row.playerRatio);
    EXPECT_FLOAT_EQ(s.opponentRatio, row.opponentRatio);
    EXPECT_EQ(s.levelData, chart);
  }
}

TEST_F(ChartStatsTest, AChartWithNothingToCountGivesBothPartsOneLogged) {
  testsupport::LogCapture log;
  // An empty chart and one with only a tagged note both total 0 units, where a share would divide
  // by zero.
  for (auto notes : {std::vector<BoxBaseData>{}, std::vector<BoxBaseData>{Note(true, 0, "Bomb")}}) {
    const TwoJamberChartStats s = Stats(notes);
    EXPECT_EQ(s.totalUnits, 0);
    EXPECT_FLOAT_EQ(s.playerRatio, 1.0f);
    EXPECT_FLOAT_EQ(s.opponentRatio, 1.0f);
  }
  EXPECT_TRUE(log.Contains("no note to count"));
}

TEST(TwoDecimalsTest, ReadsBackTheSameWhateverTheLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The string from setlocale may be overwritten by the next call, so it is copied before the
  // locale changes.
  const std::string saved = previous ? previous : "C";
  // A locale with a decimal comma, where one is installed; the C locale otherwise.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "C");
  EXPECT_FLOAT_EQ(game::TwoDecimals(2.0f / 3), 0.67f);
  EXPECT_FLOAT_EQ(game::TwoDecimals(4.0f / 3), 1.33f);
  // The locale is global to the process. The checks above are EXPECTs, which do not leave the
  // test, so this restore runs even when one fails.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
