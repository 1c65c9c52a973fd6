// SqlitePreferences: the real preferences store, one SQLite database in the data folder
// (WAL journal, one table of key, type and value). Every value is read into memory when the
// store opens; writes change memory at once and reach the database in one transaction at
// Save, so a crash of the game loses at most the writes since the last Save and never leaves
// a half save. A save does not wait for the disk (WAL with synchronous=NORMAL): a power loss
// may take the last saves back, never leaving a damaged file. Main thread only.
//
// Opening never fails. A file that is not a database, or is damaged, is moved aside
// ("<file>.damaged-<time>", logged with where it went) and a fresh store starts. When no
// database can be opened at all (a missing folder), the store runs in memory only and every
// Save fails with the reason, logged once. A folder, FIFO or symlink loop in the database's
// place is moved aside too (when it cannot be, the store runs in memory and says so at every
// start). A whole database that cannot be written (a read-only folder, a full disk, a "-shm"
// file that cannot be made) is read: its values serve the session, saves fail, said once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/SqliteDb.h"

namespace platform {

/// The database's name inside the persistent data folder.
inline constexpr const char* kPrefsFileName = "prefs.db";

class SqlitePreferences final : public CachedPreferences {
 public:
  static std::unique_ptr<SqlitePreferences> Open(const std::filesystem::path& file);
  /// Saves what is still unsaved.
  ~SqlitePreferences() override;

  /// False when the store could not open its database for writing and keeps values in memory
  /// only (readOnly() tells whether they came from the database).
  bool persistent() const { return db_ != nullptr; }
  bool readOnly() const { return unavailable_.starts_with("read-only"); }
  const std::filesystem::path& file() const { return file_; }
  /// Where a damaged database was moved at open (empty when none was).
  const std::filesystem::path& movedAside() const { return movedAside_; }
  /// Rows skipped at open because their type or value was unreadable (each logged once in a
  /// summary line).
  int skippedRows() const { return skippedRows_; }

 protected:
  Status Persist(const PrefChanges& changes) override;
  std::string Describe() const override { return file_.string(); }

 private:
  explicit SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {}
  /// Opens, checks and loads the database; false with `error` set on failure (the cache may
  /// then hold part of the rows, and the caller resets it).
  bool TryOpen(sqlite::Error& error);
  /// Reads the database without writing anything; false when even that fails.
  bool TryOpenReadOnly();
  /// Drops the connection and everything read from it.
  void Close();
  /// Why `file` cannot be a database ("not a regular file (a folder)"), or "" when it can.
  static std::string NotAFile(const std::filesystem::path& file);
  bool LoadRows(sqlite::Error& error);
  bool WriteChanges(const PrefChanges& changes, sqlite::Error& error);

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  std::string unavailable_;  // why the store is memory-only
  sqlite::Db db_;
  sqlite::Stmt upsert_, erase_;
  int skippedRows_ = 0;
};

}  // namespace platform
