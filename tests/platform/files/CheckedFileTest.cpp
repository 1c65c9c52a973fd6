// Checked save files: the damage table. Every row ends in "the old payload", "missing" or
// "damaged" (and LoadChecked moves a damaged file aside with a log line), never a wrong
// value and never a crash.
#include "platform/files/CheckedFile.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "platform/files/TempFolder.h"

namespace platform {
namespace {

using testsupport::Slurp;
using testsupport::Spit;
using testsupport::TempFolder;

// Tests checked saves by going behind the writer's back: WriteChecked puts a known payload on the
// disk, Slurp takes the finished bytes as the reference, Spit writes an altered copy under the
// same path, and ReadChecked must name the state it finds. LoadChecked is tried last, for what it
// does to the folder and the log after a bad read. Each test that touches the disk has its own
// TempFolder, so no damage carries over to the next one.
const std::string kPayload = R"({"bestScore":12345,"songs":["tutorial","week1-a","week1-b"],"volume":0.75})";

// Pins the CRC variant. Another polynomial, start value or bit order would still pass the round
// trips below, but files written before such a change would stop matching.
TEST(CheckedFile, Crc32MatchesTheKnownCheckValue) { EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); }

TEST(CheckedFile, RoundTripsAnyPayload) {
  TempFolder tmp;
  Files files;
  // Awkward payloads: nothing at all, text that itself holds a "#check" line, and a single NUL
  // byte. A reader that takes the first marker it meets, or stops at a NUL, fails here.
  for (const std::string& payload : {kPayload, std::string(), std::string("\n#check 3 0\n"), std::string(1, '\0')}) {
    ASSERT_TRUE(WriteChecked(files, tmp / "s.dat", payload));
    auto read = ReadChecked(files, tmp / "s.dat");
    EXPECT_EQ(read.state, CheckedState::Ok) << read.error;
    EXPECT_EQ(read.payload, payload);
  }
}

TEST(CheckedFile, DamageTable) {
  TempFolder tmp;
  Files files;
  const auto path = tmp / "s.dat";
  ASSERT_TRUE(WriteChecked(files, path, kPayload));
  const std::string whole = Slurp(path);
  // Returns a changed copy and leaves the reference intact. The offset counts from the start of
  // the file; 0x10 turns '1' (0x31) into '!' (0x21).
  auto flip = [&](std::size_t at) {
    std::string s = whole;
    s[at] = static_cast<char>(s[at] ^ 0x10);
    return s;
  };
  // The zero-filled row keeps the right length, and the doubled save still ends in an intact check
  // line, so neither the size nor the tail alone is enough to accept a file.
  struct Row {
    const char* name;
    std::string content;  // written in place of the file
    CheckedState expected;
  } rows[] = {
      {"empty", "", CheckedState::Damaged},
      {"cut to 1 byte", whole.substr(0, 1), CheckedState::Damaged},
      {"cut in half", whole.substr(0, whole.size() / 2), CheckedState::Damaged},
      {"cut in the check line", whole.substr(0, whole.size() - 6), CheckedState::Damaged},
      {"last newline lost", whole.substr(0, whole.size() - 1), CheckedState::Damaged},
      {"bit flipped in a value", flip(kPayload.find("12345")), CheckedState::Damaged},
      {"bit flipped in the check line", flip(whole.size() - 3), CheckedState::Damaged},
      {"zero-filled", std::string(whole.size(), '\0'), CheckedState::Damaged},
      {"garbage appended", whole + "junk", CheckedState::Damaged},
      {"old save appended twice", whole + whole, CheckedState::Damaged},
  };
  for (const auto& r : rows) {
    Spit(path, r.content);
    auto read = ReadChecked(files, path);
    EXPECT_EQ(read.state, r.expected) << r.name;
    EXPECT_TRUE(read.payload.empty()) << r.name;
  }
  // An absent file is Missing, while the empty file of the first row is Damaged.
  std::filesystem::remove(path);
  EXPECT_EQ(ReadChecked(files, path).state, CheckedState::Missing);

  // A leftover temporary file beside a whole save changes nothing.
  Spit(path, whole);
  Spit(path.string() + ".partial", whole.substr(0, 20));
  EXPECT_EQ(ReadChecked(files, path).payload, kPayload);
}

TEST(CheckedFile, EveryOneBitFlipIsCaught) {
  TempFolder tmp;
  Files files;
  const auto path = tmp / "s.dat";
  ASSERT_TRUE(WriteChecked(files, path, kPayload));
  const std::string whole = Slurp(path);
  for (std::size_t i = 0; i < whole.size(); ++i) {
    // Bit 5 swaps the case of an ASCII letter, so a reader that ignored case in the check line
    // could let that flip through.
    for (int bit = 0; bit < 8; ++bit) {
      std::string s = whole;
      s[i] = static_cast<char>(s[i] ^ (1 << bit));
      Spit(path, s);
      ASSERT_EQ(ReadChecked(files, path).state, CheckedState::Damaged) << "byte " << i << " bit " << bit;
    }
  }
}

TEST(CheckedFile, LoadMovesADamagedSaveAsideAndSaysWhere) {
  TempFolder tmp;
  Files files;
  const auto path = tmp / "gamedata.dat";
  Spit(path, "not a save");
  testsupport::LogCapture log;
  auto loaded = LoadChecked(files, path);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(files.Exists(path));
  auto names = files.List(tmp.path()).value();
  // One entry means the file was moved, not copied; the assertion also guards names[0] below.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with("gamedata.dat.damaged-")) << names[0];
  EXPECT_EQ(Slurp(tmp.path() / names[0]), "not a save");
  EXPECT_TRUE(log.Contains(names[0]));
  // Missing is quiet and moves nothing.
  EXPECT_FALSE(LoadChecked(files, tmp / "none.dat"));
  EXPECT_EQ(files.List(tmp.path()).value().size(), 1u);
}

}  // namespace
}  // namespace platform
