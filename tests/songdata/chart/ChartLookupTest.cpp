// The chart lookup over fake sources: which source wins, what is skipped and logged, and how
// the load ends when nothing is found.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "songdata/chart/ChartLookup.h"

namespace game {
namespace {

// A one-note section chart whose note sits at `seconds`, so every source is told apart by
// the time of its note.
std::string ChartAt(int milliseconds) {
  // The entry is [time, id, length] with the time in milliseconds, while FirstNoteTime reads
  // seconds: ChartAt(3000) gives one note that parses to 3.0.
  return R"({"song":{"bpm":100,"speed":1,"notes":[{"mustHitSection":true,"sectionNotes":[[)" +
         std::to_string(milliseconds) + ",1,0]]}]}}";
}

// Stands in for the map, the data folder, the built-in resources and the way home. The callbacks
// made by Build capture this object by pointer, so it must outlive the ChartSources it builds and
// must not be moved in between.
struct FakeSources {
  std::vector<std::string> mapTexts;
  std::map<std::string, SourceText> dataFiles;  // name -> content (nullopt entries not used)
  std::map<std::string, std::string> resources;
  // Decides what the goHome callback answers: false means there is nobody to ask, and the request
  // is not counted.
  bool hasGameController = false;
  // What the lookup asked for.
  std::vector<std::string> dataReads;
  int homeRequests = 0;

  // The map texts are copied here, but the two name tables are searched when a callback runs.
  // Entries added to dataFiles or resources after Build are therefore still seen; later changes to
  // mapTexts are not.
  ChartSources Build() {
    ChartSources s;
    s.mapTexts = mapTexts;
    s.readDataFile = [this](std::string_view name) -> SourceText {
      // Recorded before the search, so a name that is not there leaves a trace too. An empty
      // dataReads thus proves that the lookup did not ask at all.
      dataReads.emplace_back(name);
      auto it = dataFiles.find(std::string(name));
      if (it == dataFiles.end()) return std::nullopt;
      return it->second;
    };
    s.readResource = [this](std::string_view name) -> SourceText {
      auto it = resources.find(std::string(name));
      if (it == resources.end()) return std::nullopt;
      // A resource is either absent or readable in this fake; read failures can be set up for data
      // files alone.
      return platform::Result<std::string>(it->second);
    };
    s.goHome = [this] {
      if (!hasGameController) return false;
      ++homeRequests;
      return true;
    };
    return s;
  }
};

SourceText FileText(std::string text) { return platform::Result<std::string>(std::move(text)); }
// A SourceText has three states: nullopt for a missing source, a failed Result for one that exists
// but cannot be read, and a Result with text. This builds the middle one, whose message should
// reach the log as the reason for the skip.
SourceText Unreadable() { return platform::Result<std::string>(platform::Fail("cannot read song.json")); }

// The file name is passed on as given and the difficulty adds no suffix to it, so a caller wanting
// the hard file must pass both "song-hard" and DifficultMode::hard.
ChartQuery Query(std::string fileName, DifficultMode difficulty = DifficultMode::normal,
                 GameMode mode = GameMode::FreePlay) {
  ChartQuery q;
  q.songId = "song";
  q.fileName = std::move(fileName);
  q.difficulty = difficulty;
  q.mode = mode;
  return q;
}

// No source constant is negative, so the -1 of a chart without notes cannot be mistaken for one of
// them.
float FirstNoteTime(const FoundChart& found) {
  return found.chart.notes.empty() ? -1.f : found.chart.notes.front().start_time;
}

// Note times in milliseconds, one distinct value per source. Keep them distinct: a test that sees
// 5.0 seconds knows that the level resource won, and two equal values would hide a wrong choice.
constexpr int kMap1 = 1000, kMap2 = 2000, kMap3 = 3000, kFile = 4000, kLevel = 5000, kCharTest = 6000,
              kTutorial = 7000, kBase = 8000;

TEST(ChartLookup, SourceOrderTable) {
  struct Case {
    const char* name;
    std::vector<std::string> mapTexts;
    // Outer nullopt means no entry in the data folder; a failed Result inside means an entry that
    // cannot be read. It is stored as song-hard.json, so a row on another difficulty would not
    // find it.
    std::optional<SourceText> file;  // song-hard.json / song.json in the data folder
    bool levelResource;
    bool baseNameResource;  // "Level/song" present while "Level/song-hard" is not
    GameMode mode;
    DifficultMode difficulty;
    ChartSource source;
    int noteMs;
    const char* logged;  // a text that must be in the log, or ""
  };
  // The difficulty picks the position: easy takes the first text, normal the second, hard the
  // third. Log messages count from 1, so a bad text for normal, at index 1, is reported as "map
  // entry 2".
  const std::vector<std::string> three{ChartAt(kMap1), ChartAt(kMap2), ChartAt(kMap3)};
  const Case cases[] = {
      {"hard, three map texts, file present", three, FileText(ChartAt(kFile)), true, false, GameMode::FreePlay,
       DifficultMode::hard, ChartSource::Map, kMap3, ""},
      {"easy, three map texts", three, std::nullopt, true, false, GameMode::FreePlay, DifficultMode::easy,
       ChartSource::Map, kMap1, ""},
      {"no map texts, file present", {}, FileText(ChartAt(kFile)), true, false, GameMode::FreePlay,
       DifficultMode::hard, ChartSource::DataFolder, kFile, ""},
      {"file empty", {}, FileText(""), true, false, GameMode::FreePlay, DifficultMode::hard, ChartSource::Resource,
       kLevel, "empty text"},
      {"file unreadable", {}, Unreadable(), true, false, GameMode::FreePlay, DifficultMode::hard,
       ChartSource::Resource, kLevel, "cannot read song.json"},
      {"file not JSON", {}, FileText("<html>502</html>"), true, false, GameMode::FreePlay, DifficultMode::hard,
       ChartSource::Resource, kLevel, "data folder song-hard.json skipped"},
      {"CharacterTest", {}, std::nullopt, true, false, GameMode::CharacterTest, DifficultMode::hard,
       ChartSource::Resource, kCharTest, ""},
      {"hard chart missing, base name present", {}, std::nullopt, false, true, GameMode::FreePlay,
       DifficultMode::hard, ChartSource::Tutorial, kTutorial, "Khong tim thay Level song-hard"},
      {"no chart at all", {}, std::nullopt, false, false, GameMode::FreePlay, DifficultMode::hard,
       ChartSource::Tutorial, kTutorial, "Khong tim thay Level song-hard"},
      {"map with one text, on hard", {ChartAt(kMap1)}, std::nullopt, true, false, GameMode::FreePlay,
       DifficultMode::hard, ChartSource::Resource, kLevel, "map has only 1 chart texts"},
      {"map with an empty text at the index", {ChartAt(kMap1), ChartAt(kMap2), ""}, FileText(ChartAt(kFile)), true,
       false, GameMode::FreePlay, DifficultMode::hard, ChartSource::DataFolder, kFile, "map entry 3 skipped"},
      {"map text that does not parse", {ChartAt(kMap1), "{", ChartAt(kMap3)}, std::nullopt, true, false,
       GameMode::FreePlay, DifficultMode::normal, ChartSource::Resource, kLevel, "map entry 2 skipped"},
      // Downloads that parse but cannot be played never replace the built-in chart.
      {"file with no notes", {}, FileText(R"({"song":{"bpm":100,"notes":[]}})"), true, false, GameMode::FreePlay,
       DifficultMode::hard, ChartSource::Resource, kLevel, "data folder song-hard.json skipped: no playable notes"},
      {"file with events only", {}, FileText(R"({"song":{"notes":[{"sectionNotes":[[0,-1,"Hey","a","b"]]}]}})"), true,
       false, GameMode::FreePlay, DifficultMode::hard, ChartSource::Resource, kLevel, "no playable notes"},
      {"file without its root member", {}, FileText(R"({"bpm":100,"num_note":0})"), true, false, GameMode::FreePlay,
       DifficultMode::hard, ChartSource::Resource, kLevel, "neither a \"song\" object nor a \"track_1\" list"},
      {"file broken where no note is", {}, FileText(R"({"song":{"notes":[{"sectionNotes":[[0,1,0]]}]},"x":[tru]})"),
       true, false, GameMode::FreePlay, DifficultMode::hard, ChartSource::Resource, kLevel,
       "data folder song-hard.json skipped"},
  };
  // Log and sources are made anew for each row, so a message or file from one row cannot satisfy
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::LogCapture log;
    FakeSources fake;
    fake.mapTexts = c.mapTexts;
    if (c.file) fake.dataFiles["song-hard.json"] = *c.file;
    // Both resource folders hold a chart, so the CharacterTest row has a real choice to make: 6.0
    // seconds is right and 5.0 would mean the mode was ignored.
    if (c.levelResource) {
      fake.resources["Level/song-hard"] = ChartAt(kLevel);
      fake.resources["Level/song"] = ChartAt(kLevel);
      fake.resources["LevelCharacterTest/song-hard"] = ChartAt(kCharTest);
    }
    // Set without the -hard resource, this tempts the lookup to drop the suffix. The row expects
    // the tutorial at 7.0 seconds; 8.0 would mean that an easier chart was quietly played instead.
    if (c.baseNameResource) fake.resources["Level/song"] = ChartAt(kBase);
    // The tutorial is present in every row, so the load has a chart to end on and homeRequested
    // must stay false.
    fake.resources["Level/tutorial"] = ChartAt(kTutorial);

    const std::string fileName = c.difficulty == DifficultMode::hard ? "song-hard"
                                 : c.difficulty == DifficultMode::easy ? "song-easy"
                                                                      : "song";
    FoundChart found = FindChart(fake.Build(), Query(fileName, c.difficulty, c.mode));
    EXPECT_EQ(found.source, c.source);
    EXPECT_FLOAT_EQ(FirstNoteTime(found), c.noteMs / 1000.f);
    EXPECT_TRUE(found.chart.ok());
    EXPECT_FALSE(found.homeRequested);
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << "missing log text: " << c.logged;
    }
    // The not-found message belongs to rows that end at the tutorial. A source that was skipped
    // but replaced by a later one must not report the chart as missing.
    EXPECT_FALSE(log.Contains("Khong tim thay") && c.source != ChartSource::Tutorial);
  }
}

TEST(ChartLookup, SkippedSourceLineNamesSongSourceAndReason) {
  testsupport::LogCapture log;
  FakeSources fake;
  fake.dataFiles["song.json"] = Unreadable();
  fake.resources["Level/song"] = ChartAt(kLevel);
  FindChart(fake.Build(), Query("song"));
  // Checks the whole line at once: song id, source with its file name, then the reason carried
  // over from the failed read.
  EXPECT_TRUE(log.Contains("Chart of song 'song': data folder song.json skipped: cannot read song.json"));
}

TEST(ChartLookup, NoTutorialEndsEmptyAndGoesHomeOnlyWithAGameController) {
  for (bool controller : {false, true}) {
    SCOPED_TRACE(controller ? "with a game controller" : "without a game controller");
    testsupport::LogCapture log;
    FakeSources fake;
    fake.hasGameController = controller;
    // No source holds anything, not even the tutorial, so the lookup runs to its very end.
    // homeRequested must then repeat what goHome returned.
    FoundChart found = FindChart(fake.Build(), Query("song"));
    EXPECT_EQ(found.source, ChartSource::None);
    EXPECT_TRUE(found.chart.notes.empty());
    EXPECT_EQ(found.homeRequested, controller);
    EXPECT_EQ(fake.homeRequests, controller ? 1 : 0);
    EXPECT_TRUE(log.Contains("Khong tim thay Level song"));
  }
}

TEST(ChartLookup, BrokenTutorialCountsAsMissing) {
  FakeSources fake;
  fake.hasGameController = true;
  // An unclosed list does not parse, so the tutorial is treated like an absent one: the result is
  // None, and home is requested once.
  fake.resources["Level/tutorial"] = "[1,2";
  FoundChart found = FindChart(fake.Build(), Query("song"));
  EXPECT_EQ(found.source, ChartSource::None);
  EXPECT_EQ(fake.homeRequests, 1);
}

TEST(ChartLookup, NamesThatLeaveTheDataFolderAreNeverRead) {
  // Three names have a ".." step and one is absolute. "x/../y" would resolve to a place inside the
  // folder, yet it is refused too: the rule looks at the steps, not at where the path ends.
  const char* names[] = {"../song", "a/../../b", "/etc/passwd", "x/../y"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    testsupport::LogCapture log;
    FakeSources fake;
    fake.resources["Level/" + std::string(name)] = ChartAt(kLevel);
    fake.resources["Level/tutorial"] = ChartAt(kTutorial);
    FindChart(fake.Build(), Query(name));
    EXPECT_TRUE(fake.dataReads.empty());
    EXPECT_TRUE(log.Contains("data folder " + std::string(name) + ".json skipped"));
  }
}

TEST(ChartLookup, FirstStepsAloneGiveNoneWithoutTouchingTheTutorial) {
  testsupport::LogCapture log;
  FakeSources fake;
  fake.resources["Level/tutorial"] = ChartAt(kTutorial);
  // FindChartInSources stops before the fallback. A tutorial is available here, so nullopt and a
  // log without the not-found message show that the step was left out, not that it failed.
  EXPECT_FALSE(FindChartInSources(fake.Build(), Query("song")).has_value());
  EXPECT_FALSE(log.Contains("Khong tim thay"));
}

TEST(ChartLookup, ResourceNameFollowsTheMode) {
  // CharacterTest has a folder of its own, while CharacterTestV2 shares Level with story mode. The
  // chart name, suffix included, is appended unchanged.
  EXPECT_EQ(ChartResourceName("a-hard", GameMode::CharacterTest), "LevelCharacterTest/a-hard");
  EXPECT_EQ(ChartResourceName("a-hard", GameMode::CharacterTestV2), "Level/a-hard");
  EXPECT_EQ(ChartResourceName("a", GameMode::StoryMode), "Level/a");
}

}  // namespace
}  // namespace game
