// The file storages: whole-file reads and atomic writes by full path, folder creation, and
// what a failure gives back.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <algorithm>

#include <filesystem>
#include <memory>
#include <string>

#include "frame/storage/LocalFileStorage.h"
#include "platform/files/FaultyFileOps.h"
#include "platform/files/TempFolder.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Slurp;
using testsupport::Spit;

// Runs the file storages against a real temporary folder and checks what lands on disk, what is
// returned and what is logged. A successful write gives back its path and a failed one an empty
// string, while a failed read gives nullopt. The fixture is built anew for each test, and At turns
// a name into a full path inside its folder. The failure tests first put a file in place, then
// check that it survives, with the last one breaking one step of the write at a time.
class FileStorageTest : public ::testing::Test {
 protected:
  testsupport::TempFolder dir;
  std::string At(const std::string& name) const { return (dir / name).string(); }
};

TEST_F(FileStorageTest, WriteReadDeleteForBothStorages) {
  game::LocalFileStorage local;
  game::DirectFileStorage direct;
  for (game::IFileStorage* s : {static_cast<game::IFileStorage*>(&local), static_cast<game::IFileStorage*>(&direct)}) {
    const std::string path = At("pics/a.txt");
    // The first text has 21 characters and the second 5, so writing over the old bytes without
    // shortening the file would leave "short, longer content".
    EXPECT_EQ(s->WriteText(path, "first, longer content"), path);
    EXPECT_EQ(s->WriteText(path, "short"), path);
    EXPECT_EQ(s->ReadText(path), "short") << "a shorter write leaves no stale tail";
    // Starts with a zero byte, so any handling as zero-terminated text would lose the content; 255
    // checks the top of the byte range.
    const std::vector<uint8_t> bytes{0, 1, 2, 255};
    const std::string bin = At("pics/b.bin");
    EXPECT_EQ(s->WriteBytes(bin, bytes), bin);
    EXPECT_EQ(s->ReadBytes(bin), bytes);
    EXPECT_TRUE(s->Exists(bin));
    EXPECT_TRUE(s->Delete(bin));
    EXPECT_FALSE(s->Exists(bin));
    EXPECT_TRUE(s->Delete(bin)) << "a missing file counts as gone";
    EXPECT_TRUE(s->Delete(path));
  }
}

TEST_F(FileStorageTest, MissingFolderIsCreatedAndLogged) {
  testsupport::LogCapture log;
  game::LocalFileStorage s;
  // Two levels are missing here, so creating only the last folder would fail.
  const fs::path folder = dir / "deep/er";
  const std::string path = (folder / "f.json").string();
  EXPECT_EQ(s.WriteText(path, "{}"), path);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(log.Contains("Create directory: " + folder.string()));
  EXPECT_EQ(Slurp(path), "{}");
}

TEST_F(FileStorageTest, DirectStorageSendsPathLinesToTheDebugChannel) {
  testsupport::LogCapture log;
  // Two captures run side by side, so the test shows both that the lines reach the debug logger
  // and that they stay out of the normal log.
  testsupport::LogCapture debug(engine::Debug(), spdlog::level::debug);  // silent in a normal run
  game::DirectFileStorage s;
  const fs::path folder = dir / "sub";
  const std::string path = (folder / "f.txt").string();
  EXPECT_EQ(s.WriteText(path, "x"), path);
  EXPECT_FALSE(log.Contains("Create directory: "));
  EXPECT_FALSE(log.Contains(path));
  EXPECT_TRUE(debug.Contains("Create directory: " + folder.string()));
  EXPECT_TRUE(debug.Contains(path));
}

TEST_F(FileStorageTest, ReadsOfMissingOrFolderPathsGiveNothing) {
  testsupport::LogCapture log;
  game::LocalFileStorage s;
  EXPECT_EQ(s.ReadText(At("nope.txt")), std::nullopt);
  EXPECT_EQ(s.ReadBytes(At("nope.bin")), std::nullopt);
  EXPECT_TRUE(log.Contains(At("nope.txt")));
  // This path exists but is a folder, a different case from the missing names above.
  EXPECT_EQ(s.ReadText(dir.path().string()), std::nullopt);
  EXPECT_FALSE(s.Delete(dir.path().string())) << "a folder is never deleted through the file storage";
  EXPECT_TRUE(fs::exists(dir.path()));
  EXPECT_FALSE(s.Exists(""));
}

TEST_F(FileStorageTest, UnwritablePlacesReturnEmptyAndKeepTheOldFile) {
  Spit(dir / "blocker", "a file where a folder should be");
  game::LocalFileStorage s;
  struct Case {
    const char* name;
    std::string path;
  };
  // In the first case "blocker" is a regular file, so no folder can be made in its place. In the
  // second the trailing slash leaves no file name to write to.
  const Case cases[] = {
      {"folder is a file", At("blocker/f.txt")},
      {"path is a folder", dir.path().string() + "/"},
      {"empty path", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so a message logged by an earlier case cannot satisfy the
    // check.
    testsupport::LogCapture log;
    EXPECT_EQ(s.WriteText(c.path, "data"), "");
    EXPECT_EQ(s.WriteBytes(c.path, std::vector<uint8_t>{1}), "");
    EXPECT_TRUE(log.Contains("cannot write")) << "the failure is logged";
  }
  EXPECT_EQ(Slurp(dir / "blocker"), "a file where a folder should be");
}

TEST_F(FileStorageTest, AFailureAtAnyWriteStepKeepsTheOldFile) {
  const std::string path = At("keep.txt");
  Spit(path, "old content");
  for (auto step : {platform::FileStep::Open, platform::FileStep::Write, platform::FileStep::Sync,
                    platform::FileStep::Close, platform::FileStep::Rename}) {
    SCOPED_TRACE(platform::FileStepName(step));
    platform::FaultyFileOps faulty;
    // Only the first run of the chosen step fails, so each pass stops the write at a different
    // point.
    faulty.FailAt(1, platform::Only(step));
    game::DirectFileStorage s(faulty);
    testsupport::LogCapture log;
    EXPECT_EQ(s.WriteText(path, "new content that must not land"), "");
    EXPECT_EQ(faulty.failures(), 1);
    EXPECT_TRUE(log.Contains(path)) << "the failure names the path";
    EXPECT_EQ(Slurp(path), "old content");
    // The new content goes to a side file first, and a failed write must not leave that file
    // behind.
    EXPECT_FALSE(fs::exists(path + ".partial"));
  }
}

}  // namespace
