/*
 * Checks how chart text becomes the list of notes the ball game plays. ReadText accepts long or
 * compact key names, skips negative ids, cuts holds into pieces and leaves the notes in
 * listNotesData sorted by time. Their index, previous and next keep the reading order, so links
 * are followed with ByIndex and not by list position. Load chooses the text, from the map, then
 * the data file, then the resource. Small inline charts cover the rules, and the last two tests
 * read the generated songs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "modes/action/ball/chart/GlimberChartReader.h"
#include "modes/action/ball/chart/GlimberLevelData.h"
#include "songdata/chart/TextResources.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/core/BuildPaths.h"

namespace {

using game::GlimberNoteData;
using game::Glimber::GlimberLevelData;

// Other tests rest on this content: a note at 1.0 s written before the one at 0.5 s, a negative
// id, and a hold of one second.
constexpr const char* kExpanded =
    R"({"singer":"x","bpm":120,"min_length":2,"num_note":3,"speed_offset":1.5,"track_1":[{"start_time":0,)"
    R"("notes":[[{"start_time":1.0,"mustHitSection":true,"note_id":2,"length":0,"note_tag":"duet"},)"
    R"({"start_time":0.5,"mustHitSection":false,"note_id":1,"length":0}],)"
    R"([{"start_time":2.0,"mustHitSection":true,"note_id":-1,"length":0},)"
    R"({"start_time":3.0,"mustHitSection":true,"note_id":3,"length":1.0}]]}]})";
// The same chart with short keys: b1 is start_time, f1 mustHitSection, h1 note_id, n1 length, o1
// notes and g1 track_1. The keys bpm, speed_offset and note_tag are spelled alike in both forms.
constexpr const char* kCompact =
    R"({"a1":"x","bpm":120,"c1":2,"e1":3,"speed_offset":1.5,"g1":[{"b1":0,)"
    R"("o1":[[{"b1":1.0,"f1":true,"h1":2,"n1":0,"note_tag":"duet"},)"
    R"({"b1":0.5,"f1":false,"h1":1,"n1":0}],)"
    R"([{"b1":2.0,"f1":true,"h1":-1,"n1":0},)"
    R"({"b1":3.0,"f1":true,"h1":3,"n1":1.0}]]}]})";

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string and no
// error, so callers check for the file or for the notes.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares position by position, so order counts. Times and lengths may differ by a millisecond.
// Tags, indexes and links are not compared.
bool SameNotes(const std::vector<GlimberNoteData>& a, const std::vector<GlimberNoteData>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].time - b[i].time) > 1e-3f || a[i].noteId != b[i].noteId || a[i].mustHit != b[i].mustHit ||
        std::abs(a[i].length - b[i].length) > 1e-3f || a[i].isEnd != b[i].isEnd ||
        a[i].isContinuation != b[i].isContinuation)
      return false;
  return true;
}

class GlimberChartTest : public testsupport::EngineTest {
 protected:
  // Each call creates another object, so a test can hold several charts side by side.
  GlimberLevelData& Data() { return scene().Create("chart").AddComponent<GlimberLevelData>(); }
};

TEST_F(GlimberChartTest, CompactTextReadsAsItsExpandedTwin) {
  GlimberLevelData& compact = Data();
  GlimberLevelData& expanded = Data();
  ASSERT_TRUE(compact.ReadText(kCompact));
  ASSERT_TRUE(expanded.ReadText(kExpanded));
  EXPECT_TRUE(SameNotes(compact.listNotesData, expanded.listNotesData));
  EXPECT_EQ(compact.bpm, 120);
  EXPECT_EQ(compact.minLength, 2);
  EXPECT_EQ(compact.numNote, 3);
  EXPECT_FLOAT_EQ(compact.offsetSpeed, 1.5f);
  EXPECT_EQ(compact.startTime, 0);
  // the negative id is skipped; 1.0 s hold gives 5 pieces: 2 taps + 5
  ASSERT_EQ(compact.listNotesData.size(), 7u);
  // The list is sorted by now: the untagged note at 0.5 s, read second, stands first and the
  // tagged one at 1.0 s follows.
  EXPECT_FLOAT_EQ(compact.listNotesData[0].time, 0.5f);
  EXPECT_EQ(compact.listNotesData[0].tag, "");  // a missing tag is empty
  EXPECT_EQ(compact.listNotesData[1].tag, "duet");
}

TEST_F(GlimberChartTest, LinksKeepReadingOrderAfterTheSort) {
  GlimberLevelData& data = Data();
  ASSERT_TRUE(data.ReadText(kExpanded));
  // reading order: 1.0 (index 0), 0.5 (index 1), then the hold pieces 3.0.. (2..6)
  const GlimberNoteData& first = data.listNotesData[0];  // 0.5 s, read second
  // The index is the place in reading order: this note is at list position 0 but has index 1,
  // between the 1.0 s note (0) and the first hold piece (2).
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(first.previous, 0);
  EXPECT_EQ(first.next, 2);
  ASSERT_NE(data.ByIndex(first.previous), nullptr);
  EXPECT_FLOAT_EQ(data.ByIndex(first.previous)->time, 1.0f);
  // The chain ends in -1 on both sides. With seven notes the indexes run from 0 to 6, so 7 finds
  // nothing.
  EXPECT_EQ(data.ByIndex(0)->previous, -1);
  EXPECT_EQ(data.ByIndex(6)->next, -1);
  EXPECT_EQ(data.ByIndex(7), nullptr);
}

TEST(GlimberCutTest, LongNotesBecomePiecesByTable) {
  struct Case {
    float length;
    int pieces;
  } cases[] = {{1.0f, 5}, {0.4f, 2}, {0.39f, 1}, {0.6f, 3}, {0.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // A tap goes ahead of the long note, so the pieces begin at out[1] and their indexes at 1.
    std::vector<GlimberNoteData> in = {GlimberNoteData(0, 0.5f), GlimberNoteData(1, 10.f, 2, 1, true, c.length, "t")};
    const auto out = game::CutAndLink(in, 0.2f);
    ASSERT_EQ(static_cast<int>(out.size()), 1 + c.pieces);
    for (int i = 0; i < c.pieces; ++i) {
      const GlimberNoteData& p = out[1 + i];
      EXPECT_EQ(p.index, 1 + i);
      EXPECT_NEAR(p.time, 10.f + 0.2f * i, 1e-5f);
      // Every piece carries the length of the whole hold, not its own 0.2 s.
      EXPECT_FLOAT_EQ(p.length, c.length);
      EXPECT_EQ(p.tag, "t");
      // The first of several pieces is no continuation and only the last is the end; with two
      // pieces the second is both. A note that stays whole carries neither flag, just like a tap.
      if (c.pieces > 1) {
        EXPECT_EQ(p.isContinuation, i != 0);
        EXPECT_EQ(p.isEnd, i == c.pieces - 1);
      } else {
        EXPECT_FALSE(p.isContinuation);
        EXPECT_FALSE(p.isEnd);
      }
    }
  }
}

TEST_F(GlimberChartTest, BadLengthsAreBoundedAndLogged) {
  testsupport::LogCapture log;
  GlimberLevelData& data = Data();
  const std::string text =
      R"({"track_1":[{"notes":[[{"start_time":1,"note_id":0,"length":-3},{"start_time":2,"note_id":1,"length":1e30},)"
      R"({"start_time":3,"note_id":2,"length":"x"}]]}]})";
  data.ReadText(text, 0.5f);  // a song of half a second
  // -3 -> tap, 1e30 -> cut to 0.5 s (2 pieces), "x" -> 0 with a warning
  ASSERT_EQ(data.listNotesData.size(), 4u);
  // Position 1 is the first piece of the shortened hold. In 0.5 s two steps of 0.2 fit and a third
  // does not, so the total is 1 + 2 + 1 = 4.
  EXPECT_FLOAT_EQ(data.listNotesData[1].length, 0.5f);
  EXPECT_TRUE(log.Contains("hold lengths"));
  EXPECT_TRUE(log.Contains("\"length\" is not a number"));
}

TEST_F(GlimberChartTest, UnreadableNumbersReadAsDefaults) {
  testsupport::LogCapture log;
  GlimberLevelData& data = Data();
  // A value of the wrong type does not fail the read or drop the note: null gives time 0, and true
  // gives id 0, not 1.
  EXPECT_TRUE(data.ReadText(R"({"bpm":"fast","track_1":[{"notes":[[{"start_time":null,"note_id":true}]]}]})"));
  EXPECT_EQ(data.bpm, 0);
  ASSERT_EQ(data.listNotesData.size(), 1u);
  EXPECT_EQ(data.listNotesData[0].noteId, 0);
  EXPECT_FLOAT_EQ(data.listNotesData[0].time, 0);
  EXPECT_TRUE(log.Contains("\"bpm\" is not a number"));
}

TEST_F(GlimberChartTest, BadJsonKeepsTheNotesReadSoFar) {
  testsupport::LogCapture log;
  GlimberLevelData& data = Data();
  // a comma missing in the third note
  const std::string text =
      R"({"track_1":[{"notes":[[{"start_time":1,"note_id":0},{"start_time":2,"note_id":1}],[{"start_time":3 "note_id":2}]]}]})";
  // False does not mean an empty list: the two notes ahead of the error stay usable.
  EXPECT_FALSE(data.ReadText(text));
  EXPECT_EQ(data.listNotesData.size(), 2u);
  EXPECT_TRUE(log.Contains("bad JSON"));
  // a text cut short keeps its notes too; junk reads as nothing
  EXPECT_FALSE(data.ReadText(R"({"track_1":[{"notes":[[{"start_time":1,"note_id":0},{"start_time":2,"note_id":1})"));
  EXPECT_EQ(data.listNotesData.size(), 2u);
  // The object still holds two notes from the read before, so an empty list also proves that each
  // read clears the old notes. Valid JSON without a usable track, such as [], fails as well.
  for (const char* junk : {"", "[]", "nonsense", "{\"track_1\": 5}"}) {
    SCOPED_TRACE(junk);
    EXPECT_FALSE(data.ReadText(junk));
    EXPECT_TRUE(data.listNotesData.empty());
  }
}

// Builds sources with fixed answers: the readers ignore the name they are asked for, and an empty
// text stands for a source that has nothing (nullopt). The lambdas hold copies of the texts, so
// the arguments may go away before Load calls them.
game::ChartSources Sources(std::vector<std::string> mapTexts, std::string dataFile, std::string resource) {
  game::ChartSources s;
  s.mapTexts = std::move(mapTexts);
  s.readDataFile = [dataFile](std::string_view) -> game::SourceText {
    if (dataFile.empty()) return std::nullopt;
    return platform::Result<std::string>(dataFile);
  };
  s.readResource = [resource](std::string_view) -> game::SourceText {
    if (resource.empty()) return std::nullopt;
    return platform::Result<std::string>(resource);
  };
  return s;
}

TEST_F(GlimberChartTest, SourcesInOrderAndMissingChartLogged) {
  const std::string a = R"({"track_1":[{"notes":[[{"start_time":1,"note_id":0}]]}]})";
  const std::string b = R"({"track_1":[{"notes":[[{"start_time":1,"note_id":0},{"start_time":2,"note_id":1}]]}]})";
  const std::string c = R"({"track_1":[{"notes":[[{"start_time":1,"note_id":0},{"start_time":2,"note_id":1},{"start_time":3,"note_id":1}]]}]})";
  struct Case {
    std::vector<std::string> map;
    std::string file, resource;
    std::size_t notes;
  } cases[] = {
      {{a, a, a}, b, c, 1},  // the map's text at the difficulty
      {{a}, b, c, 2},        // the difficulty beyond the map's texts: the data file
      {{}, "", c, 3},        // the resource
  };
  // The three texts hold one, two and three notes, so the count alone tells which source Load
  // used.
  for (const Case& k : cases) {
    GlimberLevelData& data = Data();
    data.Load("song", "song", Sources(k.map, k.file, k.resource), game::DifficultMode::normal,
              game::GameMode::FreePlay);
    EXPECT_EQ(data.listNotesData.size(), k.notes);
    EXPECT_EQ(data.songID, "song");
  }
  testsupport::LogCapture log;
  GlimberLevelData& none = Data();
  // The song id and the chart name differ here, and the log line must give the chart name.
  none.Load("song", "gone", Sources({}, "", ""), game::DifficultMode::normal, game::GameMode::FreePlay);
  EXPECT_TRUE(none.listNotesData.empty());
  EXPECT_TRUE(log.Contains("no chart 'gone'"));
}

// Set during static initialisation, before any test runs. Being at namespace scope, it can be used
// in the resource lambda below without a capture.
const std::filesystem::path kAssets = engine::GeneratedAssetsDir();

TEST_F(GlimberChartTest, TrackChartAndItsLaneChartGiveTheSameNotes) {
  const auto track = kAssets / "LevelTrack" / "rainy-window-study.json";
  const auto lane = kAssets / "Level" / "rainy-window-study.json";
  ASSERT_TRUE(std::filesystem::exists(track)) << track;
  GlimberLevelData& fromTrack = Data();
  GlimberLevelData& fromLane = Data();
  ASSERT_TRUE(fromTrack.ReadText(ReadFile(track)));
  ASSERT_TRUE(fromLane.ReadText(ReadFile(lane)));
  // Two empty lists would compare as equal, so one of them must be shown to hold notes.
  EXPECT_FALSE(fromTrack.listNotesData.empty());
  EXPECT_TRUE(SameNotes(fromTrack.listNotesData, fromLane.listNotesData));
}

TEST_F(GlimberChartTest, EveryGeneratedSongLoadsFromEachSource) {
  // Counted so that a folder without a single .json file fails the test instead of passing with
  // nothing checked.
  int songs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kAssets / "Level")) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    const std::string text = ReadFile(entry.path());
    SCOPED_TRACE(name);
    ++songs;
    for (int source = 0; source < 3; ++source) {
      GlimberLevelData& data = Data();
      // Source 0 offers only map texts, the same one three times so that the difficulty finds it;
      // source 1 offers only the data file. Source 2 starts with nothing and then gets the real
      // resource reader over the generated assets.
      game::ChartSources s = source == 0 ? Sources({text, text, text}, "", "") : Sources({}, source == 1 ? text : "", "");
      if (source == 2)
        s.readResource = [](std::string_view res) { return game::ReadTextResource(kAssets, res); };
      data.Load(name, name, s, game::DifficultMode::normal, game::GameMode::FreePlay);
      EXPECT_FALSE(data.listNotesData.empty()) << "source " << source;
    }
  }
  EXPECT_GT(songs, 0);
}

}  // namespace
