// Small RAII wrappers over the SQLite C API used by the preferences store: a connection and
// a prepared statement, with errors as Status values carrying SQLite's message and code.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/files/Result.h"

namespace platform::sqlite {

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

/// A SQLite failure: the message, and whether the code says the file is damaged or is not a
/// database at all (as opposed to a full disk, a read-only folder or a lock).
struct Error {
  std::string message;
  bool damaged = false;
};

Error LastError(sqlite3* db, int code, std::string_view doing);

/// Opens (creating when missing) a database file.
Result<Db> OpenFile(const std::filesystem::path& path, Error& error);
/// Opens an existing database file for reading only. `immutable` also tells SQLite that
/// nothing else changes the file, so it needs no "-shm" file or lock (a read-only folder).
Result<Db> OpenFileReadOnly(const std::filesystem::path& path, bool immutable, Error& error);
/// Runs statements that return no rows.
bool Exec(sqlite3* db, const char* sql, Error& error);
/// The first column of the first row of a query, as text ("" when there is no row).
bool QueryText(sqlite3* db, const char* sql, std::string& out, Error& error);
bool Prepare(sqlite3* db, const char* sql, Stmt& out, Error& error);

}  // namespace platform::sqlite
