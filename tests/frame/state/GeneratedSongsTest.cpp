// Song presence over the generated songs, as the game finds them: every shipped song's chart
// counts as present and its audio is readable; a downloaded chart under the data folder
// counts; an unknown id does not. Skipped when the songs have not been generated.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "frame/state/GameStatic.h"
#include "frame/views/Song.h"
#include "platform/files/DataFolders.h"
#include "support/EngineFixture.h"

namespace {

using game::GameStatic;
namespace fs = std::filesystem;

// Points GameStatic at the installed assets for shipped songs and at an empty temporary folder for
// downloads, so that a positive answer can be traced to one of the two places.
class GeneratedSongsTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    auto loaded = game::SongData::Load(platform::InstalledAssetsFolder() / "Data" / "SongData.json");
    // GTEST_SKIP returns from SetUp at once, leaving data_ empty and the global file settings
    // untouched. TearDown still runs and uses the empty data_ to tell that there is nothing to
    // restore.
    if (!loaded || loaded.value().listSong.empty()) GTEST_SKIP() << "generated songs not built (target assets)";
    catalogue_ = std::move(loaded.value());
    // The process id keeps test processes running side by side out of one another's folder;
    // remove_all clears what an earlier run with the same id may have left.
    data_ = fs::temp_directory_path() / ("gstate-generated-" + std::to_string(::getpid()));
    fs::remove_all(data_);
    fs::create_directories(data_);
    previous_ = GameStatic::Files();
    GameStatic::Files() = game::SongFiles::Defaults();
    // The defaults keep the shipped songs reachable; just the download folder is replaced.
    GameStatic::Files().dataFolder = data_;
    eng().scenes().Register("A", [](engine::Scene&) {});
    eng().scenes().LoadScene("A");
    Step();
  }
  void TearDown() override {
    if (data_.empty()) return;
    GameStatic::Files() = previous_;
    GameStatic::ins = nullptr;
    fs::remove_all(data_);
  }

  game::SongData catalogue_;
  fs::path data_;
  game::SongFiles previous_;
};

TEST_F(GeneratedSongsTest, ShippedDownloadedAndMissing) {
  int voiced = 0;
  for (const auto& song : catalogue_.listSong) {
    if (song->hasSongData) {
      std::string upper = song->id;
      // The cast matters because toupper is undefined for negative char values. The upper-case id
      // must still be found, as chart lookup ignores case for shipped songs.
      for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      EXPECT_TRUE(GameStatic::hasSongData(song->id)) << song->id;
      EXPECT_TRUE(GameStatic::hasSongData(upper)) << upper;
    }
    // HasSongAudioFile answers for downloaded audio, so it is false here even though
    // ReadBuiltInAudio, on the next line, finds the shipped audio of the same song.
    EXPECT_FALSE(GameStatic::HasSongAudioFile(*song)) << song->id << ": nothing downloaded yet";
    EXPECT_TRUE(GameStatic::Files().ReadBuiltInAudio(*song)) << song->id;
    // The bool adds 0 or 1. The total is checked after the loop so that a catalogue without voiced
    // songs cannot pass unnoticed.
    voiced += song->hasVocal;
  }
  EXPECT_GT(voiced, 0) << "the catalogue has songs with a voice track";

  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // checks below read the folder.
  std::ofstream(data_ / "downloaded-song.json") << "{}";
  fs::create_directories(data_ / "MusicData");
  // A Song with default fields is looked for under the "_Inst" name, which is why no plain
  // "downloaded-song.mp3" is needed.
  std::ofstream(data_ / "MusicData" / "downloaded-song_Inst.mp3") << "ID3";
  game::Song downloaded;
  downloaded.id = "downloaded-song";
  EXPECT_TRUE(GameStatic::hasSongData("downloaded-song"));
  EXPECT_TRUE(GameStatic::HasSongAudioFile(downloaded));

  game::Song missing;
  missing.id = "no-such-song";
  EXPECT_FALSE(GameStatic::hasSongData("no-such-song"));
  EXPECT_FALSE(GameStatic::HasSongAudioFile(missing));
}

TEST_F(GeneratedSongsTest, PlayingAShippedSongCallsBackWithinHalfASecond) {
  // front() is valid because SetUp skips the test when the list is empty.
  const auto& song = catalogue_.listSong.front();
  int ready = 0, failed = 0;
  scene().Create("static").AddComponent<GameStatic>().PlaySong(song, [&] { ++ready; }, [&] { ++failed; });
  // Thirty steps are the half second of the test's name. Counting the calls, instead of setting a
  // flag, also catches a callback that runs twice.
  Step(30);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(failed, 0);
}

}  // namespace
