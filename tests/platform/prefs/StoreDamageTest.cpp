// The damage table for the preferences database: each row damages the file (or its WAL
// companions) in one way and names the outcome: every value kept, the older save (the
// newer one lived only in a lost WAL), one value back to its default, a fresh empty store,
// or the file moved aside with a log line and a fresh store. Never a crash, never an error.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "platform/files/TempFolder.h"
#include "platform/prefs/SqlitePreferences.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testsupport::Slurp;
using testsupport::Spit;
using testsupport::TempFolder;

constexpr int kFillers = 300;
const std::string kFiller(100, 'f');

/// The first save: a = 1, b = "older", f = 2.5 and enough filler to span several pages.
void WriteOlder(const fs::path& file) {
  auto store = SqlitePreferences::Open(file);
  store->SetInt("a", 1);
  store->SetString("b", "older");
  store->SetFloat("f", 2.5f);
  for (int i = 0; i < kFillers; ++i) store->SetString(fmt::format("fill-{}", i), kFiller);
  ASSERT_TRUE(store->Save());
}

/// The files as a crash leaves them: the older save checkpointed into the database, a newer
/// one (a = 2, b = "newer") only in the WAL. Copied into `image` while the store is open.
void WriteCrashImage(const fs::path& work, const fs::path& image) {
  WriteOlder(work / "prefs.db");
  auto store = SqlitePreferences::Open(work / "prefs.db");
  store->SetInt("a", 2);
  store->SetString("b", "newer");
  ASSERT_TRUE(store->Save());
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = work / (std::string("prefs.db") + suffix);
    if (fs::exists(from)) fs::copy_file(from, image / from.filename(), fs::copy_options::overwrite_existing);
  }
  ASSERT_TRUE(fs::exists(image / "prefs.db-wal")) << "the newer save should be in the WAL";
}

void FlipBit(const fs::path& file, std::size_t at, int bit) {
  std::string bytes = Slurp(file);
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
  Spit(file, bytes);
}

void Truncate(const fs::path& file, std::size_t size) { fs::resize_file(file, size); }

/// Offset of the first byte of the text `needle` in the file.
std::size_t Find(const fs::path& file, const std::string& needle) { return Slurp(file).find(needle); }

void RawSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

enum class Outcome { Kept, Newer, Older, KeyDefault, Fresh, MovedAside };

struct Row {
  const char* name;
  bool crashImage;  // start from the crash image instead of a clean older save
  std::function<void(const fs::path& folder)> damage;
  Outcome outcome;
};

void ExpectOutcome(const Row& row, SqlitePreferences& store, const std::string& damagedBytes,
                   const testsupport::LogCapture& log) {
  SCOPED_TRACE(row.name);
  ASSERT_TRUE(store.persistent());
  const bool moved = !store.movedAside().empty();
  EXPECT_EQ(moved, row.outcome == Outcome::MovedAside);
  switch (row.outcome) {
    case Outcome::Kept:
    case Outcome::Older:
      EXPECT_EQ(store.GetInt("a", -1), 1);
      EXPECT_EQ(store.GetString("b"), "older");
      EXPECT_EQ(store.GetFloat("f", -1), 2.5f);
      EXPECT_EQ(store.GetString(fmt::format("fill-{}", kFillers - 1)), kFiller);
      break;
    case Outcome::Newer:
      EXPECT_EQ(store.GetInt("a", -1), 2);
      EXPECT_EQ(store.GetString("b"), "newer");
      EXPECT_EQ(store.GetString("fill-0"), kFiller);
      break;
    case Outcome::KeyDefault:
      EXPECT_EQ(store.GetString("b", "default"), "default");
      EXPECT_EQ(store.GetInt("a", -1), 1);
      EXPECT_EQ(store.skippedRows(), 1);
      EXPECT_TRUE(log.Contains("skipped 1 unreadable rows"));
      break;
    case Outcome::Fresh:
    case Outcome::MovedAside:
      EXPECT_EQ(store.size(), 0u);
      EXPECT_EQ(store.GetInt("a", -1), -1);
      break;
  }
  if (moved) {
    EXPECT_TRUE(Slurp(store.movedAside()) == damagedBytes) << "the damaged file is kept as it was";
    EXPECT_TRUE(log.Contains(store.movedAside().string())) << "the log says where it went";
  }
}

TEST(PrefsStoreDamage, Table) {
  const Row rows[] = {
      {"clean", false, [](const fs::path&) {}, Outcome::Kept},
      {"missing", false, [](const fs::path& d) { fs::remove(d / "prefs.db"); }, Outcome::Fresh},
      {"cut to 0 bytes", false, [](const fs::path& d) { Truncate(d / "prefs.db", 0); }, Outcome::Fresh},
      {"cut to 50 bytes", false, [](const fs::path& d) { Truncate(d / "prefs.db", 50); }, Outcome::MovedAside},
      {"cut to the first page", false, [](const fs::path& d) { Truncate(d / "prefs.db", 4096); }, Outcome::MovedAside},
      {"cut in half", false,
       [](const fs::path& d) { Truncate(d / "prefs.db", fs::file_size(d / "prefs.db") / 2); }, Outcome::MovedAside},
      {"header bit flipped", false, [](const fs::path& d) { FlipBit(d / "prefs.db", 3, 2); }, Outcome::MovedAside},
      {"page structure bit flipped", false, [](const fs::path& d) { FlipBit(d / "prefs.db", 4096, 3); },
       Outcome::MovedAside},
      {"bit flipped in a value", false, [](const fs::path& d) { FlipBit(d / "prefs.db", Find(d / "prefs.db", "older"), 1); },
       Outcome::KeyDefault},
      {"zero-filled", false,
       [](const fs::path& d) { Spit(d / "prefs.db", std::string(fs::file_size(d / "prefs.db"), '\0')); },
       Outcome::MovedAside},
      {"not a database", false, [](const fs::path& d) { Spit(d / "prefs.db", "volume=0.5\nname=Ana\n"); },
       Outcome::MovedAside},
      {"a table of another shape", false,
       [](const fs::path& d) {
         fs::remove(d / "prefs.db");
         RawSql(d / "prefs.db", "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('a', x'01');");
       },
       Outcome::MovedAside},
      {"a row of an unknown type", false,
       [](const fs::path& d) { RawSql(d / "prefs.db", "UPDATE prefs SET type = 9 WHERE key = 'b'"); }, Outcome::KeyDefault},
      {"leftover garbage -shm", false, [](const fs::path& d) { Spit(d / "prefs.db-shm", std::string(32768, 'x')); },
       Outcome::Kept},
      {"leftover garbage -journal", false, [](const fs::path& d) { Spit(d / "prefs.db-journal", std::string(4096, 'j')); },
       Outcome::Kept},
      {"crash: WAL kept", true, [](const fs::path&) {}, Outcome::Newer},
      {"crash: WAL deleted", true, [](const fs::path& d) { fs::remove(d / "prefs.db-wal"); }, Outcome::Older},
      {"crash: WAL and -shm deleted", true,
       [](const fs::path& d) {
         fs::remove(d / "prefs.db-wal");
         fs::remove(d / "prefs.db-shm");
       },
       Outcome::Older},
      {"crash: WAL cut short", true,
       [](const fs::path& d) { Truncate(d / "prefs.db-wal", fs::file_size(d / "prefs.db-wal") - 100); }, Outcome::Older},
      {"crash: WAL zero-filled", true,
       [](const fs::path& d) { Spit(d / "prefs.db-wal", std::string(fs::file_size(d / "prefs.db-wal"), '\0')); },
       Outcome::Older},
      {"crash: WAL bit flipped", true, [](const fs::path& d) { FlipBit(d / "prefs.db-wal", 200, 0); }, Outcome::Older},
  };
  for (const Row& row : rows) {
    TempFolder work, folder;
    if (row.crashImage) WriteCrashImage(work.path(), folder.path());
    else WriteOlder(folder / "prefs.db");
    row.damage(folder.path());
    const std::string damaged = fs::exists(folder / "prefs.db") ? Slurp(folder / "prefs.db") : "";
    testsupport::LogCapture log;
    auto store = SqlitePreferences::Open(folder / "prefs.db");
    ExpectOutcome(row, *store, damaged, log);
    // Whatever happened, the store works: a save and a reopen keep a new value.
    store->SetInt("after", 7);
    ASSERT_TRUE(store->Save()) << row.name;
    store.reset();
    EXPECT_EQ(SqlitePreferences::Open(folder / "prefs.db")->GetInt("after", -1), 7) << row.name;
  }
}

}  // namespace
}  // namespace platform
