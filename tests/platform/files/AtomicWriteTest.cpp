// Atomic writes: whatever step fails, and however often, the file holds the old content or
// the new one, never a mix, and a failure is reported.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/LogCapture.h"
#include "platform/files/CheckedFile.h"
#include "platform/files/FaultyFileOps.h"
#include "platform/files/Files.h"
#include "platform/files/TempFolder.h"

namespace platform {
namespace {

using testsupport::Slurp;
using testsupport::Spit;
using testsupport::TempFolder;

std::string Pattern(std::size_t size, char seed) {
  std::string s(size, ' ');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(seed + i % 23);
  return s;
}

bool HasPartial(const std::filesystem::path& folder) {
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().string().ends_with(kPartialSuffix)) return true;
  return false;
}

TEST(AtomicWrite, AShorterWriteLeavesNoStaleTail) {
  TempFolder tmp;
  Files files;
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", Pattern(5000, 'a')));
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", "short"));
  EXPECT_EQ(Slurp(tmp / "save.dat"), "short");
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", ""));
  EXPECT_EQ(Slurp(tmp / "save.dat"), "");
}

TEST(AtomicWrite, InterruptedBeforeTheRenameKeepsTheOldContent) {
  TempFolder tmp;
  FaultyFileOps faulty;
  Files files(faulty);
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", "old"));
  faulty.FailAt(1, Only(FileStep::Rename));
  testsupport::LogCapture log;
  Status s = files.WriteText(tmp / "save.dat", "new and longer");
  EXPECT_FALSE(s);
  EXPECT_NE(s.error().find("rename"), std::string::npos) << s.error();
  EXPECT_TRUE(log.Contains("cannot write"));
  EXPECT_EQ(Slurp(tmp / "save.dat"), "old");
  EXPECT_FALSE(HasPartial(tmp.path()));
}

TEST(AtomicWrite, ALeftoverTemporaryFileIsHarmless) {
  TempFolder tmp;
  Files files;
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", "old"));
  Spit(tmp / "save.dat.partial", Pattern(900, 'x'));  // a crash in the middle of a write
  EXPECT_EQ(files.ReadText(tmp / "save.dat").value(), "old");
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", "new"));
  EXPECT_EQ(Slurp(tmp / "save.dat"), "new");
  EXPECT_FALSE(HasPartial(tmp.path()));
}

// Fails the Nth step for N = 1, 2, ... until the save goes through, once failing a single
// step and once failing every step from the Nth on. The save is a checked file whose payload
// spans several write calls; loading it must give the old save or the new one, whole.
TEST(AtomicWrite, FaultLoopNeverLeavesAMix) {
  const std::string oldSave = Pattern(150'000, 'a');
  const std::string newSave = Pattern(210'000, 'A');
  struct Row {
    const char* name;
    FileSteps steps;
  } rows[] = {
      {"any step", kAllFileSteps},
      {"write", Only(FileStep::Write)},
      {"fsync", Only(FileStep::Sync)},
      {"rename", Only(FileStep::Rename)},
      {"open", Only(FileStep::Open)},
      {"close", Only(FileStep::Close)},
      {"folder fsync", Only(FileStep::SyncFolder)},
  };
  for (const auto& row : rows) {
    for (bool forever : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (forever ? " for ever" : " once"));
      TempFolder tmp;
      const auto path = tmp / "gamedata.dat";
      bool completed = false;
      int n = 1;
      for (; n <= 40 && !completed; ++n) {
        Files real;
        ASSERT_TRUE(WriteChecked(real, path, oldSave));
        FaultyFileOps faulty;
        faulty.FailAt(n, row.steps, forever);
        Files failing(faulty);
        const Status s = WriteChecked(failing, path, newSave);
        completed = faulty.failures() == 0;
        EXPECT_EQ(s.ok(), completed) << "n=" << n << " " << s.error();
        const CheckedRead loaded = ReadChecked(real, path);
        ASSERT_EQ(loaded.state, CheckedState::Ok) << "n=" << n << ": " << loaded.error;
        const bool isOld = loaded.payload == oldSave, isNew = loaded.payload == newSave;
        EXPECT_TRUE(isOld || isNew) << "n=" << n << ": a mix of " << loaded.payload.size() << " bytes";
        if (s) {
          EXPECT_TRUE(isNew) << "n=" << n;
        }
        // A failed removal of the temporary file may leave it; anything else must not.
        if ((row.steps & Only(FileStep::Remove)) == 0) {
          EXPECT_FALSE(HasPartial(tmp.path())) << n;
        }
      }
      EXPECT_TRUE(completed) << "the save never went through";
      EXPECT_GT(n, 2) << "no fault was injected at all";
    }
  }
}

// A real full disk: the file-size limit makes write() fail with EFBIG, as a full disk makes
// it fail with ENOSPC.
TEST(AtomicWrite, AFullDiskFailsTheWriteAndKeepsTheOldFile) {
  TempFolder tmp;
  Files files;
  ASSERT_TRUE(files.WriteText(tmp / "save.dat", "old"));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testsupport::LogCapture log;
  const Status s = files.WriteText(tmp / "save.dat", Pattern(1'000'000, 'z'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(s);
  EXPECT_TRUE(log.Contains("save.dat"));
  EXPECT_EQ(Slurp(tmp / "save.dat"), "old");
  EXPECT_FALSE(HasPartial(tmp.path()));
}

TEST(AtomicWrite, AFolderThatCannotBeMadeFailsTheWrite) {
  TempFolder tmp;
  Spit(tmp / "blocker", "a file where a folder should be");
  testsupport::LogCapture log;
  const Status s = Files().WriteText(tmp / "blocker" / "save.dat", "x");
  EXPECT_FALSE(s);
  EXPECT_TRUE(log.Contains("cannot write"));
  EXPECT_EQ(Slurp(tmp / "blocker"), "a file where a folder should be");
}

}  // namespace
}  // namespace platform
