// Song presence (built-in ids, downloaded charts and audio, refused ids) and PlaySong's
// wait: ready at once, ready once files appear, failure after the time limit, host gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "frame/state/GameStatic.h"
#include "frame/storage/BinarySaveFile.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

using game::GameStatic;
namespace fs = std::filesystem;

// Creates the parent folders first, since ofstream does not. The same bytes are written for charts
// and audio: a chart counts as present here without being valid JSON, so the presence check goes
// by the file and not its content.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "ID3 fixture";
}

// With the defaults the song is voiced and has no file id, so its audio is looked for as
// "<id>_Inst.mp3". With hasVocal false the name is "<id>.mp3", and a file id takes the place of
// the id in the audio name.
game::SongPtr MakeSong(std::string id, bool hasVocal = true, std::string fileId = {}) {
  auto s = std::make_shared<game::Song>();
  s->id = std::move(id);
  s->fileId = std::move(fileId);
  s->hasVocal = hasVocal;
  return s;
}

// Gives each test its own data and assets folders and one built-in id, "Builtin-Song", by
// replacing the process-wide SongFiles. Nothing is on disk until a test calls Touch, so the files
// a test touches are the ones it can find.
class SongFilesFixture : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // Process id and test name together keep parallel runs, and tests within a run, in separate
    // folders.
    root_ = fs::temp_directory_path() / ("gstate-songs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(data());
    fs::create_directories(assets());
    previous_ = GameStatic::Files();
    // In order: the folder for downloads, the folder for shipped assets, and the ids that count as
    // having a chart without any file.
    GameStatic::Files() = game::SongFiles{data(), assets(), {"Builtin-Song"}};
    eng().scenes().Register("A", [](engine::Scene&) {});
    eng().scenes().LoadScene("A");
    Step();
  }
  void TearDown() override {
    GameStatic::Files() = previous_;
    GameStatic::ins = nullptr;
    fs::remove_all(root_);
  }
  fs::path data() const { return root_ / "data"; }
  fs::path assets() const { return root_ / "assets"; }
  // Adds a new object and component at each call, and each new one becomes GameStatic::ins, so a
  // test that needs the same host twice has to keep the reference.
  GameStatic& Host() { return scene().Create("static").AddComponent<GameStatic>(); }

  fs::path root_;
  game::SongFiles previous_;
};

TEST_F(SongFilesFixture, ChartPresence) {
  Touch(data() / "downloaded.json");
  struct Case {
    const char* id;
    bool expected;
  };
  // Built-in ids match in any case but as a whole: "Builtin", a mere prefix of "Builtin-Song", is
  // not present.
  const Case cases[] = {{"Builtin-Song", true}, {"builtin-song", true}, {"BUILTIN-SONG", true},
                        {"downloaded", true},   {"missing", false},     {"Builtin", false}};
  for (const auto& c : cases) EXPECT_EQ(GameStatic::hasSongData(c.id), c.expected) << c.id;
}

TEST_F(SongFilesFixture, EmptyDataFolderMeansTheSaveFilesFolderAtCheckTime) {
  Touch(data() / "downloaded.json");
  // An empty dataFolder means the save file's folder, looked up at each check. The same id
  // therefore turns from absent to present once SetFolder has run, with no change to Files().
  GameStatic::Files().dataFolder.clear();
  const auto previous = game::BinarySaveFile::Instance().folder();
  game::BinarySaveFile::Instance().SetFolder({});
  // EXPECT and not ASSERT: a fatal failure would return before the last line, leaving the shared
  // BinarySaveFile on this test's folder.
  EXPECT_FALSE(GameStatic::hasSongData("downloaded")) << "no folder yet";
  game::BinarySaveFile::Instance().SetFolder(data());  // as the app does at start-up
  EXPECT_TRUE(GameStatic::hasSongData("downloaded"));
  game::BinarySaveFile::Instance().SetFolder(previous);
}

TEST_F(SongFilesFixture, RefusedIdsAnswerFalseAndLog) {
  // This file and the one in "sub" exist, so a false answer for "../x" or "sub/x" comes from
  // refusing the id and not from a missing file.
  Touch(root_ / "x.json");  // what "../x" would reach
  Touch(data() / "sub" / "x.json");
  // Covers the empty id, parent steps, both kinds of slash, control characters and an absolute
  // path. The audio check has to refuse the same ids as the chart check.
  for (const char* id : {"", "../x", "..", "sub/x", "sub\\x", "a\nb", "a\tb", "/x"}) {
    testsupport::LogCapture log;
    EXPECT_FALSE(GameStatic::hasSongData(id)) << id;
    EXPECT_TRUE(log.Contains("refused")) << id;
    EXPECT_FALSE(GameStatic::HasSongAudioFile(*MakeSong(id, false))) << id;
  }
  // The file id also becomes part of a path, so it is refused by the same rule even when the
  // song's id is fine.
  EXPECT_FALSE(GameStatic::HasSongAudioFile(*MakeSong("fine", true, "../x")));
}

TEST_F(SongFilesFixture, AudioIsTheInstrumentalsFile) {
  Touch(data() / "MusicData" / "voiced_Inst.mp3");
  Touch(data() / "MusicData" / "plain.mp3");
  Touch(data() / "MusicData" / "onlybase.mp3");
  struct Case {
    game::SongPtr song;
    bool expected;
  };
  // The fourth case has id "other" and file id "voiced", so the lookup goes to "voiced_Inst.mp3",
  // which exists; "other_Inst.mp3" does not.
  const Case cases[] = {
      {MakeSong("voiced", true), true},
      {MakeSong("plain", false), true},
      {MakeSong("onlybase", true), false},  // a voiced song needs its instrumental
      {MakeSong("other", true, "voiced"), true},  // the file id names the audio
      {MakeSong("missing", false), false},
  };
  for (const auto& c : cases) EXPECT_EQ(GameStatic::HasSongAudioFile(*c.song), c.expected) << c.song->id;
}

// Counts instead of flags, so a callback that runs twice is seen.
struct Outcome {
  int ready = 0;
  int failed = 0;
};

class PlaySongTest : public SongFilesFixture {
 protected:
  // The callbacks write to the fixture's outcome, which all plays in a test share. The returned
  // handle lets a test ask whether the wait is still running.
  engine::RoutineHandle Play(GameStatic& host, const game::SongPtr& song) {
    return host.PlaySong(song, [this] { ++outcome.ready; }, [this] { ++outcome.failed; });
  }
  Outcome outcome;
};

TEST_F(PlaySongTest, BothPresentCallsBackWithinHalfASecond) {
  Touch(data() / "dl.json");
  Touch(data() / "MusicData" / "dl_Inst.mp3");
  Play(Host(), MakeSong("dl"));
  Step(30);
  EXPECT_EQ(outcome.ready, 1);
  EXPECT_EQ(outcome.failed, 0);
}

TEST_F(PlaySongTest, AudioReadFromTheShippedAssets) {
  // A built-in id needs no chart file, so this audio file under assets is all the song requires.
  Touch(assets() / "MusicData" / "Builtin-Song_Inst.mp3");
  Play(Host(), MakeSong("Builtin-Song"));
  Step(30);
  EXPECT_EQ(outcome.ready, 1);
  EXPECT_FALSE(fs::exists(data() / "MusicData" / "Builtin-Song_Inst.mp3")) << "shipped audio is not copied";
}

// The online song has its chart but no audio file, and the other has audio but no chart; both
// still become ready. They wait on one host at the same time, hence the count of 2.
TEST_F(PlaySongTest, OnlineSongAndSongWithoutChartNeedLessFiles) {
  auto online = MakeSong("dl");
  online->IsOnline = true;
  Touch(data() / "dl.json");
  auto noChart = MakeSong("nochart", false);
  noChart->hasSongData = false;
  Touch(data() / "MusicData" / "nochart.mp3");
  auto& host = Host();
  Play(host, online);
  Play(host, noChart);
  Step(30);
  EXPECT_EQ(outcome.ready, 2);
}

TEST_F(PlaySongTest, FilesArrivingLaterAreNoticed) {
  Play(Host(), MakeSong("late"));
  // Sixty steps with nothing on disk must neither succeed nor give up. The files are then written
  // between steps, and 40 more steps have to be enough for the wait to look again.
  Step(60);
  EXPECT_EQ(outcome.ready, 0);
  Touch(data() / "late.json");
  Touch(data() / "MusicData" / "late_Inst.mp3");
  Step(40);
  EXPECT_EQ(outcome.ready, 1);
  EXPECT_EQ(outcome.failed, 0);
}

TEST_F(PlaySongTest, MissingFilesFailAfterTheLimitNamingWhatIsMissing) {
  struct Case {
    const char* id;
    bool chart;
    bool audio;
  };
  // Each case has its own id, so files touched for one case cannot satisfy the next.
  const Case cases[] = {{"nochart", false, true}, {"noaudio", true, false}, {"nothing", false, false}};
  for (const auto& c : cases) {
    if (c.chart) Touch(data() / (std::string(c.id) + ".json"));
    if (c.audio) Touch(data() / "MusicData" / (std::string(c.id) + "_Inst.mp3"));
    // Reset because the counts are shared by the loop's plays; the previous case has left failed
    // at 1.
    outcome = {};
    testsupport::LogCapture log;
    auto handle = Play(Host(), MakeSong(c.id));
    // At 60 steps a second this is 9 seconds, still inside the limit. The 120 steps that follow
    // bring it to 11 seconds, so the limit must fall in between.
    Step(9 * 60);
    EXPECT_EQ(outcome.failed, 0) << c.id << ": still waiting before the limit";
    Step(2 * 60);
    EXPECT_EQ(outcome.failed, 1) << c.id;
    EXPECT_EQ(outcome.ready, 0) << c.id;
    EXPECT_FALSE(handle.running()) << c.id;
    // Compared for equality, so the message must appear when the chart is missing and must be
    // absent when it is there. "nochart" has to log the chart line and not the audio line;
    // "nothing" has to log both.
    EXPECT_EQ(log.Contains("chart data missing"), !c.chart) << c.id;
    EXPECT_EQ(log.Contains("audio missing"), !c.audio) << c.id;
    Step(60);
    EXPECT_EQ(outcome.failed, 1) << c.id << ": reported once";
  }
}

TEST_F(PlaySongTest, HostDestroyedCallsNothing) {
  auto& host = Host();
  Play(host, MakeSong("later"));
  Step(10);
  engine::Destroy(&host.gameObject());
  // The files arrive after the host is gone, so a wait that outlived it would now report ready.
  // The 720 steps below also pass the time limit, which rules out a late failure call.
  Touch(data() / "later.json");
  Touch(data() / "MusicData" / "later_Inst.mp3");
  Step(12 * 60);
  EXPECT_EQ(outcome.ready, 0);
  EXPECT_EQ(outcome.failed, 0);
}

TEST_F(PlaySongTest, InsNamesTheLastCreated) {
  auto& first = Host();
  EXPECT_EQ(GameStatic::ins.get(), &first);
  auto& second = Host();
  EXPECT_EQ(GameStatic::ins.get(), &second);
  // ins does not fall back to the first host, although that one still exists: it is empty once the
  // second is destroyed.
  engine::Destroy(&second.gameObject());
  Step();
  EXPECT_FALSE(GameStatic::ins);
}

}  // namespace
