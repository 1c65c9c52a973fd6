// The SQLite store when the disk says no: a full disk fails the save with a log line and
// keeps the old database intact (the changes stay pending and a later save lands them), and
// a folder where no database can be made leaves a working in-memory store whose saves fail.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

#include "platform/files/TempFolder.h"
#include "platform/prefs/SqlitePreferences.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

/// Caps the size of any file this process writes (writes past it fail with EFBIG, as they
/// fail with ENOSPC on a full disk), for the life of the guard.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit capped = saved_;
    capped.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &capped) == 0;
  }
  ~FileSizeCap() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int);
  bool ok_ = false;
};

TEST(SqliteFailure, AFullDiskFailsTheSaveAndKeepsTheOldStore) {
  testsupport::TempFolder tmp;
  const auto file = tmp / "prefs.db";
  auto store = SqlitePreferences::Open(file);
  store->SetInt("level", 3);
  ASSERT_TRUE(store->Save());

  store->SetInt("level", 4);
  for (int i = 0; i < 200; ++i) store->SetString("big-" + std::to_string(i), std::string(10'000, 'b'));
  {
    testsupport::LogCapture log;
    FileSizeCap cap(256 * 1024);
    ASSERT_TRUE(cap.ok());
    const Status s = store->Save();
    EXPECT_FALSE(s);
    EXPECT_TRUE(log.Contains("cannot save preferences")) << s.error();
  }
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_EQ(store->GetInt("level"), 4) << "memory keeps the newest values";
  {
    // What a crash now would leave: the old save, whole.
    auto reader = SqlitePreferences::Open(file);
    EXPECT_TRUE(reader->movedAside().empty());
    EXPECT_EQ(reader->GetInt("level"), 3);
    EXPECT_FALSE(reader->HasKey("big-0"));
  }
  ASSERT_TRUE(store->Save()) << "the pending changes land once there is room";
  store.reset();
  auto reopened = SqlitePreferences::Open(file);
  EXPECT_EQ(reopened->GetInt("level"), 4);
  EXPECT_EQ(reopened->GetString("big-199").size(), 10'000u);
}

TEST(SqliteFailure, NoUsableFolderMeansMemoryOnlyWithFailingSaves) {
  testsupport::TempFolder tmp;
  testsupport::Spit(tmp / "not-a-folder", "x");
  testsupport::LogCapture log;
  auto store = SqlitePreferences::Open(tmp / "not-a-folder" / "prefs.db");
  EXPECT_FALSE(store->persistent());
  EXPECT_TRUE(log.Contains("keeping them in memory only"));
  store->SetInt("k", 1);
  EXPECT_EQ(store->GetInt("k"), 1);
  const Status s = store->Save();
  EXPECT_FALSE(s);
  EXPECT_NE(s.error().find("not stored"), std::string::npos) << s.error();
  EXPECT_EQ(testsupport::Slurp(tmp / "not-a-folder"), "x");
}

TEST(SqliteFailure, TheStoreSavesPendingWritesWhenItCloses) {
  testsupport::TempFolder tmp;
  SqlitePreferences::Open(tmp / "prefs.db")->SetString("name", "Ana");
  EXPECT_EQ(SqlitePreferences::Open(tmp / "prefs.db")->GetString("name"), "Ana");
}

/// A store with two saved values, closed (so its "-wal" and "-shm" files are gone).
void MakeSavedStore(const std::filesystem::path& file) {
  auto store = SqlitePreferences::Open(file);
  store->SetInt("level", 7);
  store->SetString("name", "Ana");
  ASSERT_TRUE(store->Save());
}

TEST(SqliteFailure, AStoreThatCannotBeWrittenIsStillRead) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> block;  // makes writing impossible
    bool needsNonRoot;
  };
  const Case cases[] = {
      // WAL needs its shared-memory file beside the database; a folder of that name stops it.
      {"-shm cannot be made", [](const std::filesystem::path& f) { std::filesystem::create_directory(f / "prefs.db-shm"); }, false},
      {"read-only folder",
       [](const std::filesystem::path& f) {
         std::filesystem::permissions(f, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
       },
       true},
  };
  for (const Case& c : cases) {
    if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes into read-only folders
    testsupport::TempFolder tmp;
    const auto folder = tmp / "data";
    std::filesystem::create_directory(folder);
    MakeSavedStore(folder / "prefs.db");
    c.block(folder);
    {
      testsupport::LogCapture log;
      auto store = SqlitePreferences::Open(folder / "prefs.db");
      EXPECT_TRUE(store->readOnly()) << c.name;
      EXPECT_FALSE(store->persistent()) << c.name;
      EXPECT_EQ(store->GetInt("level"), 7) << c.name << ": the stored values serve the session";
      EXPECT_EQ(store->GetString("name"), "Ana") << c.name;
      store->SetInt("level", 8);
      EXPECT_FALSE(store->Save()) << c.name;
      store->SetInt("level", 9);
      EXPECT_FALSE(store->Save()) << c.name;
      EXPECT_EQ(store->GetInt("level"), 9) << c.name << ": memory keeps the newest";
      EXPECT_EQ(log.Count("progress will not be saved"), 1) << c.name;
      EXPECT_EQ(log.Count("cannot save preferences"), 0) << c.name << ": said once, at open";
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder / "prefs.db-shm");
    EXPECT_EQ(SqlitePreferences::Open(folder / "prefs.db")->GetInt("level"), 7) << c.name << ": the file is untouched";
  }
}

TEST(SqliteFailure, SavesThatKeepFailingAreSaidOnce) {
  testsupport::TempFolder tmp;
  testsupport::Spit(tmp / "not-a-folder", "x");
  auto store = SqlitePreferences::Open(tmp / "not-a-folder" / "prefs.db");
  testsupport::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    store->SetInt("k", i);
    EXPECT_FALSE(store->Save());
  }
  EXPECT_EQ(log.Count("cannot save preferences"), 0) << "the open already said the store is in memory only";
}

}  // namespace
}  // namespace platform
