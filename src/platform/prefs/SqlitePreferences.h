// SqlitePreferences: the real preferences store, one SQLite database in the data folder
// (WAL journal, one table of key, type and value). Every value is read into memory when the
// store opens; writes change memory at once and reach the database in one transaction at
// Save, so a crash loses at most the writes since the last Save and never leaves a half
// save. Main thread only.
//
// Opening never fails. A file that is not a database, or is damaged, is moved aside
// ("<file>.damaged-<time>", logged with where it went) and a fresh store starts. When no
// database can be opened at all (a read-only or missing folder), the store runs in memory
// only and every Save fails with the reason, logged.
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

  /// False when the store could not open its database and keeps values in memory only.
  bool persistent() const { return db_ != nullptr; }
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
