#include "platform/prefs/SqlitePreferences.h"

#include <cerrno>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "platform/files/CheckedFile.h"
#include "platform/files/Files.h"
#include "platform/text/Numbers.h"

namespace platform {
namespace {

// `check` is a CRC-32 of the row, so that a value damaged on the disk is skipped (and read as
// its default) instead of being read as a wrong value: SQLite checks its pages' structure,
// not their content.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, "
    "check_sum INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value, check_sum) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, check_sum = excluded.check_sum";

int64_t RowCheck(std::string_view key, const PrefValue& value) {
  std::string text(key);
  text += '\x1f';
  text += static_cast<char>('0' + value.index());
  text += '\x1f';
  if (const int* i = std::get_if<int>(&value)) text += std::to_string(*i);
  else if (const float* f = std::get_if<float>(&value)) text += FormatInvariant(*f);
  else text += std::get<std::string>(value);
  return Crc32(text);
}
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

/// The value of a row as stored (columns key, type, value, check), or nullopt when its type code or storage is unreadable.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row) {
  // Types first: reading a column converts it, after which its type no longer says what was stored.
  if (sqlite3_column_type(row, 1) != SQLITE_INTEGER) return std::nullopt;
  const int storage = sqlite3_column_type(row, 2);
  const int type = sqlite3_column_int(row, 1);
  switch (static_cast<PrefType>(type)) {
    case PrefType::Int: {
      if (storage != SQLITE_INTEGER) return std::nullopt;
      const sqlite3_int64 v = sqlite3_column_int64(row, 2);
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
      return PrefValue(static_cast<int>(v));
    }
    case PrefType::Float: {
      if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
      const double d = sqlite3_column_double(row, 2);
      if (std::isnan(d) || (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())) return std::nullopt;
      return PrefValue(static_cast<float>(d));
    }
    case PrefType::String: {
      if (storage != SQLITE_TEXT) return std::nullopt;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
      return PrefValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
  }
  return std::nullopt;
}

int Bind(sqlite3_stmt* stmt, const std::string& key, const PrefValue& value) {
  int rc = sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, static_cast<int>(value.index()));
  if (rc != SQLITE_OK) return rc;
  if (const std::string* s = std::get_if<std::string>(&value))
    rc = sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  else if (const int* i = std::get_if<int>(&value)) rc = sqlite3_bind_int(stmt, 3, *i);
  else rc = sqlite3_bind_double(stmt, 3, static_cast<double>(std::get<float>(value)));
  return rc == SQLITE_OK ? sqlite3_bind_int64(stmt, 4, RowCheck(key, value)) : rc;
}

/// Steps a prepared write once and makes it ready for the next use.
int Run(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace

std::unique_ptr<SqlitePreferences> SqlitePreferences::Open(const std::filesystem::path& file) {
  std::unique_ptr<SqlitePreferences> store(new SqlitePreferences(file));
  sqlite::Error error;
  // A folder, FIFO or symlink loop where the database belongs: SQLite would fail on it (or
  // wait on the FIFO) at every start, so it is moved aside like a damaged file.
  if (const std::string odd = NotAFile(file); !odd.empty()) {
    auto moved = MoveAside(file, odd);
    if (!moved) {
      store->unavailable_ = moved.error();
      engine::Log().error("cannot open the preferences at {} ({}); keeping them in memory only", file.string(), odd);
      store->SaveFailureSaid();
      return store;
    }
    store->movedAside_ = moved.value();
  }
  if (store->TryOpen(error)) return store;
  store->Close();
  if (error.damaged) {
    auto moved = MoveAside(file, error.message);
    if (moved) {
      store->movedAside_ = moved.value();
      if (store->TryOpen(error)) return store;
      store->Close();
    }
  } else if (store->TryOpenReadOnly()) {
    // The file is whole but cannot be written here (a read-only folder, a full disk, a "-shm"
    // file that cannot be made): its values serve this session.
    store->unavailable_ = "read-only: " + error.message;
    engine::Log().error("the preferences at {} cannot be written ({}); using the stored values, but progress will "
                        "not be saved this session", file.string(), error.message);
    store->SaveFailureSaid();
    return store;
  }
  store->unavailable_ = error.message;
  engine::Log().error("cannot open the preferences at {} ({}); keeping them in memory only", file.string(), error.message);
  store->SaveFailureSaid();
  return store;
}

void SqlitePreferences::Close() {
  upsert_.reset();
  erase_.reset();
  db_.reset();
  ResetCache();
  skippedRows_ = 0;
}

std::string SqlitePreferences::NotAFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto link = std::filesystem::symlink_status(file, ec);
  if (ec || !std::filesystem::exists(link)) return {};
  const auto target = std::filesystem::status(file, ec);
  if (ec) return ec.value() == ELOOP ? "not a regular file (a symlink loop)" : std::string();
  if (!std::filesystem::exists(target)) return {};  // a dangling link: SQLite makes the file it names
  if (std::filesystem::is_regular_file(target)) return {};
  return std::filesystem::is_directory(target) ? "not a regular file (a folder)"
         : std::filesystem::is_fifo(target)    ? "not a regular file (a FIFO)"
                                               : "not a regular file";
}

bool SqlitePreferences::TryOpenReadOnly() {
  // First as a reader beside possible writers (reads the "-wal" file, if any); then, when even
  // that needs a file it cannot make, as an immutable file.
  for (const bool immutable : {false, true}) {
    sqlite::Error error;
    auto db = sqlite::OpenFileReadOnly(file_, immutable, error);
    if (!db) continue;
    db_ = std::move(db).value();
    std::string text;
    bool ok = sqlite::QueryText(db_.get(), "PRAGMA quick_check", text, error) && text == "ok";
    ok = ok && sqlite::QueryText(db_.get(),
                                 "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text,
                                 error);
    ok = ok && (text == "0" || LoadRows(error));
    db_.reset();  // values are in memory; nothing is written to this file
    if (ok) return true;
    ResetCache();
    skippedRows_ = 0;
  }
  return false;
}

SqlitePreferences::~SqlitePreferences() {
  if (db_ && hasUnsavedChanges()) (void)Save();
}

// Reads and checks before anything is written, so a damaged file is moved aside exactly as
// it was found.
bool SqlitePreferences::TryOpen(sqlite::Error& error) {
  auto db = sqlite::OpenFile(file_, error);
  if (!db) return false;
  db_ = std::move(db).value();
  std::string text;
  if (!sqlite::QueryText(db_.get(), "PRAGMA quick_check", text, error)) return false;
  if (text != "ok") {
    error = {"integrity check: " + text, true};
    return false;
  }
  if (!sqlite::QueryText(db_.get(), "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text,
                         error))
    return false;
  if (text != "0" && !LoadRows(error)) return false;
  // A new, empty file is made a WAL database with its table without waiting for the disk: it
  // holds nothing yet, and one cut off half made by a power loss is found damaged at the next
  // start and replaced by a fresh one, as any damaged file is.
  if (!sqlite::QueryText(db_.get(), "PRAGMA page_count", text, error)) return false;
  const bool fresh = text == "0";
  if (fresh && !sqlite::Exec(db_.get(), "PRAGMA synchronous=OFF", error)) return false;
  if (!sqlite::QueryText(db_.get(), "PRAGMA journal_mode=WAL", text, error)) return false;
  if (text != "wal") engine::Log().warn("preferences at {}: journal mode is '{}', not WAL", file_.string(), text);
  if (!sqlite::Exec(db_.get(), kCreateTable, error)) return false;
  // Under WAL a commit then appends to the log without waiting for the disk: a save survives a
  // crash or kill of the game as soon as Save returns (the system holds it), and the file stays
  // whole whatever happens; only a power loss or a system crash within the system's write-back
  // delay may take the last saves back (the log reaches the disk at every checkpoint and when
  // the store closes).
  if (!sqlite::Exec(db_.get(), "PRAGMA synchronous=NORMAL", error)) return false;
  // Reading can work where writing cannot (a "-shm" file SQLite could only open read-only): a
  // write transaction begun and rolled back tells, without writing anything.
  if (!sqlite::Exec(db_.get(), "BEGIN IMMEDIATE", error)) return false;
  if (!sqlite::Exec(db_.get(), "ROLLBACK", error)) return false;
  return sqlite::Prepare(db_.get(), kUpsert, upsert_, error) && sqlite::Prepare(db_.get(), kErase, erase_, error);
}

bool SqlitePreferences::LoadRows(sqlite::Error& error) {
  sqlite::Stmt select;
  if (!sqlite::Prepare(db_.get(), "SELECT key, type, value, check_sum FROM prefs", select, error)) {
    error.damaged = true;  // a "prefs" table of another shape: not ours
    return false;
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const bool textKey = sqlite3_column_type(select.get(), 0) == SQLITE_TEXT;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    const bool hasCheck = sqlite3_column_type(select.get(), 3) == SQLITE_INTEGER;
    const int64_t check = sqlite3_column_int64(select.get(), 3);
    auto value = ReadValue(select.get());
    if (!textKey || !key || !value || !hasCheck) {
      ++skippedRows_;
      continue;
    }
    std::string name(key, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    if (RowCheck(name, *value) != check) {
      ++skippedRows_;
      continue;
    }
    LoadValue(std::move(name), std::move(*value));
  }
  if (rc != SQLITE_DONE) {
    error = sqlite::LastError(db_.get(), rc, "reading the preferences");
    return false;
  }
  if (skippedRows_ > 0)
    engine::Log().warn("preferences at {}: skipped {} unreadable rows", file_.string(), skippedRows_);
  return true;
}

bool SqlitePreferences::WriteChanges(const PrefChanges& changes, sqlite::Error& error) {
  if (changes.clearedAll && !sqlite::Exec(db_.get(), "DELETE FROM prefs", error)) return false;
  for (const auto& [key, value] : changes.keys) {
    int rc = SQLITE_OK;
    if (value) {
      rc = Bind(upsert_.get(), key, *value);
      rc = rc == SQLITE_OK ? Run(upsert_.get()) : rc;
    } else {
      rc = sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      rc = rc == SQLITE_OK ? Run(erase_.get()) : rc;
    }
    if (rc != SQLITE_OK) {
      error = sqlite::LastError(db_.get(), rc, "writing '" + key + "'");
      return false;
    }
  }
  return sqlite::Exec(db_.get(), "COMMIT", error);
}

Status SqlitePreferences::Persist(const PrefChanges& changes) {
  if (!db_) return Fail("not stored: " + unavailable_);
  sqlite::Error error;
  if (!sqlite::Exec(db_.get(), "BEGIN IMMEDIATE", error)) return Fail(error.message);
  if (WriteChanges(changes, error)) return {};
  sqlite::Error ignored;
  if (!sqlite3_get_autocommit(db_.get())) (void)sqlite::Exec(db_.get(), "ROLLBACK", ignored);
  return Fail(error.message);
}

}  // namespace platform
