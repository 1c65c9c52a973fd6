// The line tests a note asks every frame, at heights around each line (the perfect line at
// "LINEPOSY", the bottom line at -6, the top line at 12; short notes of "DBSIZE").
#include <gtest/gtest.h>

#include "FeedFixture.h"

namespace {

using feedtest::Note;
using game::GameConfig;

class LineTestsTest : public feedtest::FeedTest {
 protected:
  game::BoxBase& NoteAt(float worldY, float length = 0) {
    SetChart({Note(1, 0, true, length)});
    gc->ResetGameData(true);
    SetChart({Note(1, 0, true, length)});
    FeedAll();
    game::BoxBase* note = Placed().back();
    engine::Vec3 p = note->transform().position();
    p.y = worldY;
    note->transform().SetPosition(p);
    return *note;
  }
};

TEST_F(LineTestsTest, HeightsAroundEachLine) {
  const float line = GameConfig::bottomLineY;  // -2.9
  const float half = GameConfig::defaultNoteSize / 2;
  const float margin = GameConfig::touchRange;  // "OBOXT" at speed ratio 1
  const struct {
    const char* name;
    float y;
    bool perfect, passed, onLine, over05, enterBottom, enterTop, exitBottom;
  } rows[] = {
      {"above the field", 13, false, false, false, false, false, false, false},
      {"below the top line", 11.9f, false, false, false, false, false, true, false},
      {"just above the perfect line", line + 0.01f, false, false, true, false, false, true, false},
      {"on the perfect line", line, true, false, true, false, false, true, false},
      {"half a unit under", line - 0.5f, true, false, true, true, false, true, false},
      {"touch window just left", line - half - margin - 0.01f, true, true, false, true, false, true, false},
      {"at the bottom line", -6, true, true, false, true, true, true, false},
      {"wholly under the bottom line", -6 - half * 2 - 0.01f, true, true, false, true, true, true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    game::BoxBase& note = NoteAt(r.y);
    ASSERT_NEAR(note.sizeY, GameConfig::defaultNoteSize, 1e-6);
    EXPECT_EQ(gc->IsBoxPassTouchArea(note), r.passed);
    EXPECT_EQ(gc->IsBoxTouchLine(note), r.onLine);
    EXPECT_EQ(gc->IsBoxOverLine(note, 0.5f), r.over05);
    EXPECT_EQ(gc->isTriggerEnterBottom1(note), r.enterBottom);
    EXPECT_EQ(gc->isTriggerEnterTop(note), r.enterTop);
    EXPECT_EQ(gc->isTriggerExitBottom1(note), r.exitBottom);
    EXPECT_EQ(gc->isTriggerPerfect(note), r.perfect);
    EXPECT_EQ(note.isTriggerPerfect, r.perfect) << "the note's own perfect-line step ran";
  }
}

// At the perfect line: the voices go quiet when this note and the one before are both
// untouched, and a note's own bpm becomes the song's.
TEST_F(LineTestsTest, PerfectLineMutesAfterTwoUntouchedNotesAndTakesTheNotesBpm) {
  auto chartNote = Note(2, 1);
  chartNote.bpm = 150;
  SetChart({Note(1, 0), chartNote});
  FeedAll();
  auto placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  mc->bpm = 100;
  gc->OnBoxTriggerPrefectLine(*placed[0]);
  EXPECT_FLOAT_EQ(player->voiceVolume, 1) << "no note before the first";
  EXPECT_EQ(mc->bpm, 100) << "a note without a bpm keeps the song's";
  gc->OnBoxTriggerPrefectLine(*placed[1]);
  EXPECT_FLOAT_EQ(player->voiceVolume, 0) << "two untouched notes in a row";
  EXPECT_EQ(mc->bpm, 150);
  gc->OnBoxTriggerPrefectLine(*placed[1]);  // once per note
  EXPECT_TRUE(placed[1]->isTriggerPerfect);

  // A touched previous note keeps the voices on.
  gc->ResetGameData(true);
  Step();
  SetChart({Note(1, 0), Note(2, 1)});
  FeedAll();
  placed = Placed();
  ASSERT_EQ(placed.size(), 2u);
  player->voiceVolume = 1;
  placed[0]->isTouched = true;
  gc->OnBoxTriggerPrefectLine(*placed[1]);
  EXPECT_FLOAT_EQ(player->voiceVolume, 1);
}

}  // namespace
