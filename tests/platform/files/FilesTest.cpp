// Whole-file helpers: reads, ranges, listing, deletion and the data-name guard.
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include "platform/files/TempFolder.h"

namespace platform {
namespace {

using testsupport::Slurp;
using testsupport::Spit;
using testsupport::TempFolder;

// Runs the file helpers against real files in a TempFolder, with Spit and Slurp setting up and
// checking bytes independently of the class under test. Fallible calls return a result that is
// tested as a bool before its value or error is read. The cases mostly fix the edges a caller
// depends on: what counts as a failure, what as an empty success, and which names or leftovers are
// treated specially.
TEST(Files, WritesCreateTheFolderAndReadBack) {
  TempFolder tmp;
  Files files;
  const auto path = tmp.path() / "deep" / "er" / "note.txt";
  ASSERT_TRUE(files.WriteText(path, "hello"));
  EXPECT_TRUE(files.Exists(path));
  EXPECT_EQ(files.ReadText(path).value(), "hello");
  // Holds a NUL and 255, which a text-style write or a signed conversion could lose.
  const Bytes bytes{0, 1, 2, 255};
  ASSERT_TRUE(files.WriteBytes(tmp / "b.bin", bytes));
  EXPECT_EQ(files.ReadBytes(tmp / "b.bin").value(), bytes);
}

TEST(Files, ReadingAMissingFileFailsWithItsPath) {
  TempFolder tmp;
  Files files;
  auto text = files.ReadText(tmp / "none.txt");
  ASSERT_FALSE(text);
  EXPECT_NE(text.error().find("none.txt"), std::string::npos);
  EXPECT_FALSE(files.ReadBytes(tmp / "none.txt"));
  EXPECT_FALSE(files.ReadRange(tmp / "none.txt", 0, 4));
}

TEST(Files, ReadRangeTable) {
  TempFolder tmp;
  Spit(tmp / "r.bin", "0123456789");
  Files files;
  // A range is clipped to the file: 10 bytes from offset 8 of a 10-byte file give "89". Starting
  // at the end or far past it succeeds with nothing; only a file that cannot be read is a failure.
  struct Row {
    uint64_t offset;
    std::size_t length;
    std::string expected;
  } rows[] = {
      {0, 4, "0123"}, {6, 4, "6789"}, {8, 10, "89"}, {10, 3, ""}, {1000, 3, ""}, {3, 0, ""},
  };
  for (const auto& r : rows) {
    auto got = files.ReadRange(tmp / "r.bin", r.offset, r.length);
    ASSERT_TRUE(got) << r.offset << ": " << got.error();
    EXPECT_EQ(std::string(got.value().begin(), got.value().end()), r.expected) << "offset " << r.offset;
  }
}

TEST(Files, ListIsSortedAndHidesWritesInProgress) {
  TempFolder tmp;
  Files files;
  ASSERT_TRUE(files.WriteText(tmp / "b.json", "{}"));
  ASSERT_TRUE(files.WriteText(tmp / "a.json", "{}"));
  ASSERT_TRUE(files.CreateFolders(tmp / "c"));
  Spit(tmp / "b.json.partial", "half a wri");  // left by a crash
  EXPECT_EQ(files.List(tmp.path()).value(), (std::vector<std::string>{"a.json", "b.json", "c"}));
  // A missing folder is an error, so it cannot be mistaken for an empty one.
  EXPECT_FALSE(files.List(tmp / "missing"));
}

TEST(Files, DeleteRemovesFilesAndFoldersAndIgnoresMissingOnes) {
  TempFolder tmp;
  Files files;
  ASSERT_TRUE(files.WriteText(tmp / "d" / "x.txt", "x"));
  ASSERT_TRUE(files.WriteText(tmp / "y.txt", "y"));
  EXPECT_TRUE(files.Delete(tmp / "y.txt"));
  EXPECT_TRUE(files.Delete(tmp / "d"));
  // Deleting what is not there succeeds, so a cleanup can be repeated.
  EXPECT_TRUE(files.Delete(tmp / "never-was"));
  EXPECT_FALSE(files.Exists(tmp / "y.txt"));
  EXPECT_FALSE(files.Exists(tmp / "d"));
}

TEST(Files, SafeJoinKeepsDataNamesInsideTheirFolder) {
  const std::filesystem::path root = "/data/root";
  // Dots matter only as a whole path component: "..." and "..x" are ordinary names. "a/.." never
  // leaves the root but names the root itself, and is refused. The NUL row passes its length, or
  // the string would end at "a".
  struct Row {
    std::string name;
    bool ok;
  } rows[] = {
      {"a.txt", true},      {"sub/b.json", true}, {"./c", true},       {"...", true},
      {"..x", true},        {"", false},          {"/etc/passwd", false}, {"..", false},
      {"../x", false},      {"a/../../x", false}, {"a/..", false},     {std::string("a\0b", 3), false},
  };
  for (const auto& r : rows) {
    auto got = SafeJoin(root, r.name);
    EXPECT_EQ(got.ok(), r.ok) << "'" << r.name << "' " << got.error();
    if (got) {
      // rfind limited to position 0 is a starts-with test.
      EXPECT_EQ(got.value().string().rfind(root.string(), 0), 0u) << r.name;
    }
  }
}

TEST(Files, MoveAsideKeepsTheBytesAndItsCompanions) {
  TempFolder tmp;
  Spit(tmp / "prefs.db", "garbage");
  // "-wal" is the suffix SQLite gives its write-ahead log. Left behind, it would lie beside a new
  // prefs.db it does not belong to, so it must move under the same new name.
  Spit(tmp / "prefs.db-wal", "wal");
  auto moved = MoveAside(tmp / "prefs.db", "test");
  ASSERT_TRUE(moved) << moved.error();
  EXPECT_FALSE(std::filesystem::exists(tmp / "prefs.db"));
  EXPECT_EQ(Slurp(moved.value()), "garbage");
  EXPECT_EQ(Slurp(moved.value().string() + "-wal"), "wal");
  // A second damaged file within the same second gets its own name.
  Spit(tmp / "prefs.db", "again");
  auto second = MoveAside(tmp / "prefs.db", "test");
  ASSERT_TRUE(second);
  // The first file set aside must survive the second move, hence a different name and another look
  // at its bytes.
  EXPECT_NE(second.value(), moved.value());
  EXPECT_EQ(Slurp(moved.value()), "garbage");
}

}  // namespace
}  // namespace platform
