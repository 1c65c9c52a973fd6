// LevelData over real files: the generated catalogue's charts, a downloaded chart in the data
// folder that overrides the built-in one (and a broken one that does not), and what one load
// leaves behind for the next.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/storage/BinarySaveFile.h"
#include "frame/views/Song.h"
#include "platform/files/DataFolders.h"
#include "platform/files/TempFolder.h"
#include "songdata/chart/LevelData.h"
#include "songdata/chart/TextResources.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace game {
namespace {

// The later note comes first, and the section's bpm of 90 differs from the song's 150.9, so a load
// that skips sorting or takes the wrong tempo shows up.
constexpr const char* kSection =
    R"({"song":{"bpm":150.9,"speed":1.2,"notes":[{"mustHitSection":false,"changeBPM":true,"bpm":90,)"
    R"("sectionNotes":[[2000,1,0],[500,6,250,"x"]]}]}})";
// e1 says 3 although one note follows, which tells a count taken from the file apart from a count
// of parsed notes.
constexpr const char* kTrack =
    R"({"e1":3,"c1":7,"bpm":128,"speed_offset":0.5,"g1":[{"o1":[[{"h1":2,"b1":1.5,"n1":0,"f1":true}]]}]})";

/// Sources holding one text under every name, nothing else.
ChartSources Only(std::string text) {
  ChartSources s;
  // The text is captured by value, so the callback does not depend on the argument. It answers to
  // any name, which is why the song ids in the tests below are arbitrary.
  s.readResource = [text](std::string_view) -> SourceText { return platform::Result<std::string>(text); };
  return s;
}

// Normal has no suffix: a song named "abc" uses abc-easy, abc and abc-hard.
std::string Suffix(DifficultMode d) {
  return d == DifficultMode::easy ? "-easy" : d == DifficultMode::hard ? "-hard" : "";
}

class LevelDataTest : public testsupport::EngineTest {
 protected:
  // Creates the component on first use and returns the same one afterwards. The reload tests need
  // this: their second load must run over what the first left behind.
  LevelData& data() {
    if (!data_) data_ = &scene().Create("level").AddComponent<LevelData>();
    return *data_;
  }

 private:
  LevelData* data_ = nullptr;
};

TEST_F(LevelDataTest, SectionLoadFillsTheChartAndKeepsItsRoot) {
  EXPECT_EQ(data().Init("s1", "s1", Only(kSection), DifficultMode::normal, GameMode::FreePlay), ChartSource::Resource);
  EXPECT_EQ(data().songID, "s1");
  ASSERT_EQ(data().boxes.size(), 2u);
  EXPECT_FLOAT_EQ(data().boxes[0].start_time, 0.5f);  // sorted, not in authored order
  // The tag is the raw JSON text of the entry's fourth position, so its quotes are part of the
  // value.
  EXPECT_EQ(data().boxes[0].note_tag, "\"x\"");
  // The fraction is cut off, not rounded: 150.9 gives 150. The level record checked below keeps
  // the full 150.9.
  EXPECT_EQ(data().bpm, 150);
  EXPECT_EQ(data().numNote, 2);
  EXPECT_EQ(data().minLength, 0);
  // A speed of 1.2 must give 0.2 * 6.25 = 1.25. The tolerance allows for float rounding.
  EXPECT_NEAR(data().offsetSpeed, 0.2f * 6.25f, 1e-5);
  ASSERT_TRUE(data().level.has_value());
  EXPECT_DOUBLE_EQ(data().level->song.bpm, 150.9);
}

TEST_F(LevelDataTest, SecondInitKeepsOnlyTheSecondChart) {
  // The section chart goes first because it sets a level record and two notes, both of which the
  // track chart must clear.
  data().Init("a", "a", Only(kSection), DifficultMode::normal, GameMode::FreePlay);
  data().Init("b", "b", Only(kTrack), DifficultMode::normal, GameMode::FreePlay);
  EXPECT_EQ(data().songID, "b");
  ASSERT_EQ(data().boxes.size(), 1u);
  EXPECT_EQ(data().boxes[0].note_id, 2);
  EXPECT_EQ(data().numNote, 3);  // the file's count, not the parsed one
  EXPECT_EQ(data().minLength, 7);
  EXPECT_EQ(data().bpm, 128);
  EXPECT_FLOAT_EQ(data().offsetSpeed, 0.5f);
  EXPECT_FALSE(data().level.has_value());  // a track-format load forgets the section root
}

TEST_F(LevelDataTest, NoChartAnywhereLeavesAnEmptyChartAndNeverThrows) {
  data().Init("a", "a", Only(kSection), DifficultMode::normal, GameMode::FreePlay);
  // No map texts and no callbacks set, so Init must cope with sources that cannot even be asked.
  // The chart loaded just before must be gone, while songID already names the song that failed.
  ChartSources none;
  EXPECT_EQ(data().Init("gone", "gone", none, DifficultMode::hard, GameMode::FreePlay), ChartSource::None);
  EXPECT_TRUE(data().boxes.empty());
  EXPECT_FALSE(data().level.has_value());
  EXPECT_EQ(data().songID, "gone");
}

TEST_F(LevelDataTest, LoadV2AppendsAndLoadV1OfBrokenTextKeepsWhatWasThere) {
  testsupport::LogCapture log;
  // Unlike Init, LoadV2 adds to the notes already there: 2 + 2 = 4. The sort has to cover old and
  // new together, as appending alone would give the times 0.5, 2, 0.5, 2.
  ASSERT_TRUE(data().LoadV2(kSection).has_value());
  ASSERT_TRUE(data().LoadV2(kSection).has_value());
  EXPECT_EQ(data().boxes.size(), 4u);
  EXPECT_TRUE(std::is_sorted(data().boxes.begin(), data().boxes.end(),
                             [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; }));
  // The text ends inside the list. The failure is logged, and the four notes stay as they were.
  data().LoadV1("{\"g1\":[");
  EXPECT_EQ(data().boxes.size(), 4u);
  EXPECT_TRUE(log.Contains("track chart"));
  EXPECT_FALSE(data().LoadV2("{\"song\":{\"notes\":[{\"sectionNotes\":[[\"x\"]]}]}}").has_value());
}

// ---- generated content -------------------------------------------------------------------

class GeneratedChartsTest : public LevelDataTest {
 protected:
  void SetUp() override {
    auto loaded = SongData::Load(platform::InstalledAssetsFolder() / "Data" / "SongData.json");
    // The test for success comes first, because value() may be used only on a loaded result.
    // Skipping on an empty list also lets the tests below call back() and loop without passing
    // over nothing.
    if (!loaded || loaded.value().listSong.empty()) GTEST_SKIP() << "generated songs not built (target assets)";
    songs_ = loaded.value().listSong;
  }
  std::vector<SongPtr> songs_;
};

TEST_F(GeneratedChartsTest, EverySongAndDifficultyLoadsItsOwnChartFromTheResources) {
  ChartSources sources = GameChartSources({});
  sources.readDataFile = nullptr;  // whatever a developer downloaded must not count here
  for (const SongPtr& song : songs_) {
    for (DifficultMode d : {DifficultMode::easy, DifficultMode::normal, DifficultMode::hard}) {
      SCOPED_TRACE(song->id + Suffix(d));
      testsupport::LogCapture log;
      const std::string fileName = song->GetAudioBaseName() + Suffix(d);
      // Expecting Resource rules out the tutorial, which would also fill the boxes and so hide a
      // missing chart.
      EXPECT_EQ(data().Init(song->id, fileName, sources, d, GameMode::FreePlay), ChartSource::Resource);
      EXPECT_FALSE(log.Contains("Khong tim thay"));
      ASSERT_FALSE(data().boxes.empty());
      EXPECT_EQ(data().numNote, static_cast<int>(data().boxes.size()));
      EXPECT_GT(data().bpm, 0);
      EXPECT_TRUE(std::is_sorted(data().boxes.begin(), data().boxes.end(),
                                 [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; }));
    }
  }
}

TEST_F(GeneratedChartsTest, DownloadedChartOverridesTheBuiltInOneUnlessItIsBroken) {
  testsupport::TempFolder folder;
  BinarySaveFile& save = BinarySaveFile::Instance();
  // The save folder belongs to a shared instance and is where GameChartSources finds downloads. It
  // is remembered here and put back on the last line, so that later tests do not look in the
  // temporary folder.
  const std::filesystem::path previous = save.folder();
  save.SetFolder(folder.path());
  const std::string base = songs_.back()->GetAudioBaseName();

  // A single note at 42 seconds marks the download. The built-in chart is expected to have more
  // than one note, so the size alone tells which was loaded.
  testsupport::Spit(folder / (base + "-hard.json"), R"({"song":{"bpm":99,"notes":[{"sectionNotes":[[42000,3,0]]}]}})");
  EXPECT_EQ(data().Init(base, base + "-hard", GameChartSources({}), DifficultMode::hard, GameMode::FreePlay),
            ChartSource::DataFolder);
  ASSERT_EQ(data().boxes.size(), 1u);
  EXPECT_FLOAT_EQ(data().boxes[0].start_time, 42.f);

  // Each text overwrites the same file, so the override that has just worked must now be passed
  // over. The last one is cut off in the middle of an entry, like an interrupted download.
  for (const char* broken : {"", "<html>Not Found</html>", R"({"song":{"notes":[{"sectionNotes":[[1,)"}) {
    SCOPED_TRACE(broken);
    testsupport::LogCapture log;
    testsupport::Spit(folder / (base + "-hard.json"), broken);
    EXPECT_EQ(data().Init(base, base + "-hard", GameChartSources({}), DifficultMode::hard, GameMode::FreePlay),
              ChartSource::Resource);
    // More than one note shows that the built-in chart replaced the single note of the earlier
    // load.
    EXPECT_GT(data().boxes.size(), 1u);
    EXPECT_TRUE(log.Contains("data folder " + base + "-hard.json skipped"));
  }
  save.SetFolder(previous);
}

}  // namespace
}  // namespace game
