/*
 * Feeds small charts written as JSON text to ParseChart and checks the notes, chart values,
 * warnings and section data that come back. Nearly every test first asserts chart.ok(), because
 * the later checks read notes or the kept level, which a failed parse need not fill. The expected
 * values fix the rules of this format: times given in milliseconds come out in seconds, tags stay
 * as raw JSON text, and notes are ordered by time across all sections.
 */
#include <gtest/gtest.h>

#include <string>

#include "songdata/chart/ChartParse.h"

namespace game {
namespace {

// A section chart with one section holding the given entries.
std::string OneSection(const std::string& entries, const std::string& sectionExtra = "") {
  // sectionExtra is spliced in front of "sectionNotes", so a non-empty value must be whole members
  // ending in their own comma, or the text is no longer valid JSON.
  return R"({"song":{"bpm":120,"speed":1,"notes":[{"mustHitSection":true,)" + sectionExtra +
         R"("sectionNotes":[)" + entries + "]}]}}";
}

// One entry as authored and the note expected from it. start and length are in seconds while the
// entry holds milliseconds, so 1500 becomes 1.5 and 250 becomes 0.25. tag is the JSON text of the
// fourth element with its quotes, so a string and a number stay distinguishable.
struct EntryCase {
  const char* entry;
  float start, length;
  int id;
  const char* tag;
};

TEST(SectionChart, EntriesBecomeNotes) {
  // An entry is read by position as time, id, length, tag. Missing or null elements give 0 or an
  // empty tag, and a fifth element is ignored. Ids are cut towards zero (5.9 gives 5, -5.9 gives
  // -5) but the time keeps its fraction (1500.7 gives 1.5007). A nested tag loses the spaces
  // between its tokens and keeps its quotes and escapes.
  const EntryCase cases[] = {
      {"[1500,5,0]", 1.5f, 0, 5, ""},
      {R"([1500,5,250,"x"])", 1.5f, 0.25f, 5, "\"x\""},
      {"[1500,5,0,12]", 1.5f, 0, 5, "12"},
      {"[1500,5,0,-1.5e3]", 1.5f, 0, 5, "-1.5e3"},
      {"[1500,5,0,null]", 1.5f, 0, 5, ""},
      {"[1500,5,0,true]", 1.5f, 0, 5, "true"},
      {R"([1500,5,0, [1, {"a" : 2}] ])", 1.5f, 0, 5, R"([1,{"a":2}])"},
      {R"([1500,5,0,"a\"b"])", 1.5f, 0, 5, R"("a\"b")"},
      {R"([1500,-1,0,"Hey","x"])", 1.5f, 0, -1, "\"Hey\""},
      {"[1500]", 1.5f, 0, 0, ""},
      {"[]", 0, 0, 0, ""},
      {"[null,null,null]", 0, 0, 0, ""},
      {"[1500.7,5.9,0]", 1.5007f, 0, 5, ""},
      {"[1500,-5.9,0]", 1.5f, 0, -5, ""},
  };
  for (const EntryCase& c : cases) {
    Chart chart = ParseChart(OneSection(c.entry));
    ASSERT_TRUE(chart.ok()) << c.entry << ": " << chart.error;
    ASSERT_EQ(chart.notes.size(), 1u) << c.entry;
    const BoxBaseData& note = chart.notes[0];
    EXPECT_FLOAT_EQ(note.start_time, c.start) << c.entry;
    EXPECT_FLOAT_EQ(note.length, c.length) << c.entry;
    EXPECT_EQ(note.note_id, c.id) << c.entry;
    // The id is expected in midi as well, negative ids included.
    EXPECT_EQ(note.midi, c.id) << c.entry;
    EXPECT_EQ(note.note_tag, c.tag) << c.entry;
    EXPECT_TRUE(note.mustHitSection) << c.entry;
    // The chart's own bpm of 120 is not copied into notes; -1 marks a note without a tempo change.
    EXPECT_EQ(note.bpm, -1) << c.entry;
    EXPECT_EQ(note.IsLongNote(), c.length > 0) << c.entry;
  }
}

TEST(SectionChart, ChangeBpmGoesOnTheFirstEntryOnly) {
  // The second section names changeBPM and bpm after its sectionNotes, so the tempo must reach the
  // first entry even though the entry is read before it. The first section asks for 150 but has no
  // entry to carry it, and the third has changeBPM false, so its 90 is ignored.
  const std::string text = R"({"song":{"bpm":120.9,"notes":[
      {"changeBPM":true,"bpm":150,"sectionNotes":[]},
      {"sectionNotes":[[2000,1,0],[2100,2,0],[2200,3,0]],"changeBPM":true,"bpm":180},
      {"changeBPM":false,"bpm":90,"sectionNotes":[[3000,0,0]]}]}})";
  Chart chart = ParseChart(text);
  ASSERT_TRUE(chart.ok()) << chart.error;
  ASSERT_EQ(chart.notes.size(), 4u);
  EXPECT_EQ(chart.notes[0].bpm, 180);
  EXPECT_EQ(chart.notes[1].bpm, -1);
  EXPECT_EQ(chart.notes[2].bpm, -1);
  EXPECT_EQ(chart.notes[3].bpm, -1);
  // The fraction of 120.9 is dropped, not rounded up to 121.
  EXPECT_EQ(chart.bpm, 120);
  ASSERT_TRUE(chart.level);
  ASSERT_EQ(chart.level->song.notes.size(), 3u);
  EXPECT_TRUE(chart.level->song.notes[0].changeBPM);   // no entry took it
  EXPECT_FALSE(chart.level->song.notes[1].changeBPM);  // handed to its first entry
}

TEST(SectionChart, EventEntriesCountAndSpeedGivesTheOffset) {
  // The event entry has a string where the length would be. The tag still comes from the fourth
  // position, so it is "1" and not "Hey".
  Chart chart = ParseChart(R"({"song":{"notes":[{"sectionNotes":[[100,-1,"Hey","1","2"],[200,0,0]]}]}})");
  ASSERT_TRUE(chart.ok()) << chart.error;
  // An entry with id -1 counts like any other, so two entries give 2.
  EXPECT_EQ(chart.numNote, 2);
  EXPECT_EQ(chart.notes[0].note_id, -1);
  EXPECT_EQ(chart.notes[0].note_tag, "\"1\"");
  EXPECT_FLOAT_EQ(chart.offsetSpeed, 0);  // no "speed": 1, not 0
  EXPECT_TRUE(chart.warnings.empty());

  struct SpeedCase {
    const char* speed;
    float offset;
    bool warns;
  };
  // The offset is the speed's distance from 1 times dbSpeed: 1.2 gives 0.2 * 10 = 2, and 1 gives
  // 0. Zero, negative and null speeds count as 1 and leave a warning, while a missing speed,
  // checked above, gives none.
  const SpeedCase speeds[] = {{"1.2", 0.2f * 10, false}, {"0", 0, true}, {"-3", 0, true}, {"null", 0, true},
                              {"1", 0, false}};
  for (const SpeedCase& c : speeds) {
    ChartOptions options;
    options.dbSpeed = 10;
    Chart sped = ParseChart(std::string(R"({"song":{"speed":)") + c.speed + R"(,"notes":[{"sectionNotes":[]}]}})",
                            options);
    ASSERT_TRUE(sped.ok()) << c.speed << ": " << sped.error;
    // 1.2 has no exact binary form and the subtraction exposes the rounding error, so the
    // comparison needs a tolerance.
    EXPECT_NEAR(sped.offsetSpeed, c.offset, 1e-5) << c.speed;
    EXPECT_EQ(!sped.warnings.empty(), c.warns) << c.speed;
  }
}

TEST(SectionChart, MentionInsideAStringSelectsTheFormat) {
  // Here sectionNotes is the value of the song's name and no such key exists. The text still has
  // to be read as a section chart, with no notes and no error.
  const std::string text = R"({"song":{"song":"sectionNotes","bpm":100,"notes":[]}})";
  EXPECT_TRUE(IsSectionFormat(text));
  Chart chart = ParseChart(text);
  ASSERT_TRUE(chart.ok()) << chart.error;
  ASSERT_TRUE(chart.level);
  EXPECT_EQ(chart.level->song.song, "sectionNotes");
  EXPECT_EQ(chart.bpm, 100);
  EXPECT_TRUE(chart.notes.empty());
}

TEST(SectionChart, RecordFieldsAreCarried) {
  Chart chart = ParseChart(R"({"song":{"player1":"hero","needsVoices":true,"stage":"city","notes":[
      {"sectionBeats":4,"typeOfSection":2,"altAnim":true,"partnerSection":true,"mustHitSection":false,"sectionNotes":[]}]}})");
  ASSERT_TRUE(chart.ok()) << chart.error;
  const LevelSong::Level& level = chart.level->song;
  EXPECT_EQ(level.player1, "hero");
  // The field is a string, so the bare literal true arrives as its text.
  EXPECT_EQ(level.needsVoices, "true");
  EXPECT_EQ(level.stage, "city");
  ASSERT_EQ(level.notes.size(), 1u);
  EXPECT_EQ(level.notes[0].sectionBeats, 4);
  EXPECT_EQ(level.notes[0].typeOfSection, 2);
  EXPECT_TRUE(level.notes[0].altAnim);
  EXPECT_TRUE(level.notes[0].partnerSection);
}

TEST(SectionChart, RepeatedKeysTheLastWins) {
  Chart chart = ParseChart(
      R"({"song":{"notes":[{"sectionNotes":[[1,0,0]]}],"notes":[{"sectionNotes":[[5,1,0]],"sectionNotes":[[9,2,0],[8,3,0]]}]}})");
  ASSERT_TRUE(chart.ok()) << chart.error;
  ASSERT_EQ(chart.notes.size(), 2u);
  EXPECT_EQ(chart.notes[0].note_id, 3);
  EXPECT_EQ(chart.notes[1].note_id, 2);
  EXPECT_EQ(chart.level->song.notes.size(), 1u);
}

TEST(SectionChart, SortIsStableOnChordsAndAcrossSections) {
  std::string entries;
  // A thousand notes share 500 ms and differ by id alone. The number matters: an unstable sort
  // often keeps the order of equal items in a short list and would pass unnoticed.
  for (int i = 0; i < 1000; ++i) entries += (i ? "," : "") + std::string("[500,") + std::to_string(i) + ",0]";
  const std::string text = R"({"song":{"notes":[{"sectionNotes":[[900,-7,0],)" + entries +
                           R"(]},{"sectionNotes":[[500,1000,0],[100,1001,0]]}]}})";
  Chart chart = ParseChart(text);
  ASSERT_TRUE(chart.ok()) << chart.error;
  ASSERT_EQ(chart.notes.size(), 1003u);
  EXPECT_EQ(chart.notes.front().note_id, 1001);
  // Index 0 is the note at 100 ms from the second section. The chord follows in authored order,
  // ending with id 1000, which the second section adds at the same 500 ms, and the note at 900 ms
  // comes last.
  for (int i = 0; i <= 1000; ++i) ASSERT_EQ(chart.notes[1 + i].note_id, i);
  EXPECT_EQ(chart.notes.back().note_id, -7);
}

TEST(BoxBaseData, ResetPlayStateClearsBothFlags) {
  BoxBaseData box;
  box.isGenerate = box.isPlayed = true;
  box.ResetPlayState();
  EXPECT_FALSE(box.isGenerate);
  EXPECT_FALSE(box.isPlayed);
}

}  // namespace
}  // namespace game
