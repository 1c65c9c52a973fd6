// Reading a data-folder file whatever is in its place: each kind of wrong answers as its own
// value and returns at once (a FIFO must not hang the reader), and the report moves only the
// game's own damaged files aside.
#include "platform/files/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/files/TempFolder.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// What can stand where a file belongs; each makes `path` (in a fresh folder).
struct Fixture {
  const char* name;
  // Receives a path where nothing exists yet, and may leave it so, as the "missing" row does.
  std::function<void(const fs::path&)> make;
  FileProblem expected;
};

// Opening a FIFO for reading normally blocks until a writer appears, and no test here opens one
// for writing.
void MakeFifo(const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }
// Two links that name each other: store.json leads to store.json.b and back again. The targets are
// bare file names, which resolve against the folder the links are in.
void MakeLoop(const fs::path& p) {
  fs::create_symlink(p.filename().string() + ".b", p);
  fs::create_symlink(p.filename(), p.string() + ".b");
}
void MakeHuge(const fs::path& p) {
  // 2 GiB, sparse: nothing is written.
  const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Extending with ftruncate leaves a hole instead of data. The shift is done in off_t because 2
  // << 30 is 2147483648, one more than a 32-bit int holds.
  ASSERT_EQ(::ftruncate(fd, off_t{2} << 30), 0);
  ::close(fd);
}
// A file whose every read fails with an I/O error (reading address 0 of this process), for
// "unreadable" even when the tests run as root, where mode 000 does not stop a read.
void MakeUnreadable(const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }

// The two link rows differ on purpose: a link to nowhere counts as Missing, a link that never ends
// as NotAFile. An empty file is no problem at this level, and the 2 GiB row relies on the default
// size limit being lower than that.
std::vector<Fixture> Fixtures() {
  return {
      {"missing", [](const fs::path&) {}, FileProblem::Missing},
      {"dangling symlink", [](const fs::path& p) { fs::create_symlink("nowhere", p); }, FileProblem::Missing},
      {"empty", [](const fs::path& p) { testsupport::Spit(p, ""); }, FileProblem::None},
      {"text", [](const fs::path& p) { testsupport::Spit(p, "{\"a\":1}"); }, FileProblem::None},
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, FileProblem::NotAFile},
      {"FIFO", MakeFifo, FileProblem::NotAFile},
      {"symlink loop", MakeLoop, FileProblem::NotAFile},
      {"under a file", [](const fs::path&) {}, FileProblem::NotAFile},  // path set below
      {"2 GiB", MakeHuge, FileProblem::TooLarge},
      {"I/O error", MakeUnreadable, FileProblem::Unreadable},
  };
}

TEST(DataFile, EachKindOfWrongIsItsOwnAnswer) {
  for (const Fixture& f : Fixtures()) {
    testsupport::TempFolder tmp;
    fs::path path = tmp / "store.json";
    // Here the parent of the path is a plain file, so the system reports "not a directory" rather
    // than "no such file". The name is wrapped in a string because comparing two char pointers
    // would compare addresses.
    if (std::string(f.name) == "under a file") {
      testsupport::Spit(tmp / "plain", "x");
      path = tmp / "plain" / "store.json";
    }
    f.make(path);
    const FileRead read = ReadDataFile(path);
    EXPECT_EQ(read.problem, f.expected) << f.name << ": " << read.error;
    if (f.expected == FileProblem::None) {
      EXPECT_EQ(read.bytes, testsupport::Slurp(path)) << f.name;
    } else {
      EXPECT_TRUE(read.bytes.empty()) << f.name;
      // The message has to carry both the path and the text of the problem kind, so a log line
      // built from it can stand alone.
      EXPECT_NE(read.error.find(path.string()), std::string::npos) << f.name << ": " << read.error;
      EXPECT_NE(read.error.find(ToString(f.expected)), std::string::npos) << f.name << ": " << read.error;
    }
  }
}

TEST(DataFile, ModeZeroIsUnreadableForAnOrdinaryUser) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files of mode 000; the I/O-error row covers unreadable";
  testsupport::TempFolder tmp;
  testsupport::Spit(tmp / "locked.json", "{}");
  // The folder can still be cleaned up afterwards: removing an entry needs write permission on its
  // folder, not on the file.
  fs::permissions(tmp / "locked.json", fs::perms::none);
  EXPECT_EQ(ReadDataFile(tmp / "locked.json").problem, FileProblem::Unreadable);
}

TEST(DataFile, TheLimitIsInclusive) {
  testsupport::TempFolder tmp;
  testsupport::Spit(tmp / "f", "12345");
  // Five bytes pass a limit of 5 and are refused at 4.
  EXPECT_EQ(ReadDataFile(tmp / "f", 5).bytes, "12345");
  EXPECT_EQ(ReadDataFile(tmp / "f", 4).problem, FileProblem::TooLarge);
}

TEST(DataFile, ReportMovesOnlyTheGamesOwnDamagedFilesAside) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // ReadDataFile judges only whether bytes can be had, so "garbage" reads without a problem.
    // Rows with this flag stand for a caller that parsed the bytes and rejected them.
    bool malformed;  // the reader found the text wrong
    // The same folder or garbage is moved when the owner is Game and left in place when it is
    // Person. Being the game's own is not enough either: its unreadable and oversize files also
    // stay where they are.
    FileOwner owner;
    bool movedAside;
  };
  const Case cases[] = {
      {"own folder", [](const fs::path& p) { fs::create_directory(p); }, false, FileOwner::Game, true},
      {"own FIFO", MakeFifo, false, FileOwner::Game, true},
      {"own garbage", [](const fs::path& p) { testsupport::Spit(p, "garbage"); }, true, FileOwner::Game, true},
      {"own unreadable", MakeUnreadable, false, FileOwner::Game, false},
      {"own 2 GiB", MakeHuge, false, FileOwner::Game, false},
      {"person's folder", [](const fs::path& p) { fs::create_directory(p); }, false, FileOwner::Person, false},
      {"person's garbage", [](const fs::path& p) { testsupport::Spit(p, "garbage"); }, true, FileOwner::Person, false},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder tmp;
    const fs::path path = tmp / "state.json";
    c.make(path);
    testsupport::LogCapture log;
    FileRead read = ReadDataFile(path);
    // Replaces the good read with a failed one, as a caller does after its own parse fails; it
    // must come before the report, which acts on the result it is given.
    if (c.malformed) read = Malformed(path, "not a JSON object");
    ReportDataFile("pack state", path, read, "starting empty", c.owner);
    EXPECT_EQ(log.Count("pack state"), 1) << c.name << ": one line";
    EXPECT_TRUE(log.Contains("starting empty")) << c.name << ": the line says the fallback";
    EXPECT_TRUE(log.Contains(path.string())) << c.name << ": the line names the file";
    std::error_code ec;
    // symlink_status looks at the entry itself. The unreadable row is a link, and following it
    // would answer for the target instead of for what stands at the path.
    EXPECT_EQ(!fs::exists(fs::symlink_status(path, ec)), c.movedAside) << c.name;
    // A vanished path alone could also mean a deletion, so the renamed entry is counted too: one
    // if moved, zero if left.
    int aside = 0;
    for (const auto& e : fs::directory_iterator(tmp.path()))
      if (e.path().filename().string().starts_with("state.json.damaged-")) ++aside;
    EXPECT_EQ(aside, c.movedAside ? 1 : 0) << c.name << ": moved, never deleted";
  }
}

TEST(DataFile, NothingToReportForAGoodOrMissingFile) {
  testsupport::TempFolder tmp;
  testsupport::LogCapture log;
  // Callers can report every read without checking it first: a missing file and a good one both
  // leave the log without a line.
  ReportDataFile("ads", tmp / "none.json", ReadDataFile(tmp / "none.json"), "defaults", FileOwner::Game);
  testsupport::Spit(tmp / "ok.json", "{}");
  ReportDataFile("ads", tmp / "ok.json", ReadDataFile(tmp / "ok.json"), "defaults", FileOwner::Game);
  EXPECT_FALSE(log.Contains("ads"));
}

}  // namespace
}  // namespace platform
