/*
 * Opens SQLite connections, for writing or for reading only, and runs SQL on them, turning result
 * codes into an Error. Each raw handle goes into its owning pointer before the result code is
 * looked at, so failure paths release it too. Exec, QueryText and Prepare return false with
 * `error` filled in, and leave `error` alone on success.
 */
#include "platform/prefs/SqliteDb.h"

#include <fmt/format.h>

namespace platform::sqlite {

Error LastError(sqlite3* db, int code, std::string_view doing) {
  // The low byte of an extended code is its primary code: 779 (SQLITE_CORRUPT_INDEX) & 0xff is 11,
  // SQLITE_CORRUPT.
  const int primary = code & 0xff;
  Error e;
  e.damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  // sqlite3_errmsg describes the connection's latest call, so this must run before anything else
  // uses `db`. Without a connection only the code's general text is available.
  e.message = fmt::format("{}: {} (code {})", doing, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), code);
  return e;
}

Result<Db> OpenFile(const std::filesystem::path& path, Error& error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Db db(raw);  // closed on every path
  if (rc != SQLITE_OK) {
    error = LastError(raw, rc, "open");
    return Fail(error.message);
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, 2000);
  return db;
}

namespace {

/// A path as a file: URI's path ("%XX" for everything but letters, digits and "/-._~").
std::string UriPath(const std::filesystem::path& path) {
  std::string out;
  for (const unsigned char c : path.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    // Bytes are escaped singly, so a "?" in a name becomes "%3F" and cannot start the URI's query
    // part.
    out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return out;
}

}  // namespace

Result<Db> OpenFileReadOnly(const std::filesystem::path& path, bool immutable, Error& error) {
  sqlite3* raw = nullptr;
  int rc = SQLITE_OK;
  if (immutable) {
    const std::string uri = "file:" + UriPath(path) + "?immutable=1";
    rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  } else {
    rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  }
  Db db(raw);
  if (rc != SQLITE_OK) {
    error = LastError(raw, rc, "open read-only");
    return Fail(error.message);
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, 2000);
  return db;
}

bool Exec(sqlite3* db, const char* sql, Error& error) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (message) sqlite3_free(message);
  if (rc == SQLITE_OK) return true;
  error = LastError(db, rc, sql);
  return false;
}

bool QueryText(sqlite3* db, const char* sql, std::string& out, Error& error) {
  Stmt stmt;
  if (!Prepare(db, sql, stmt, error)) return false;
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(stmt.get(), 0);
    // The text belongs to the statement, so it is copied before `stmt` is finalized; an SQL NULL
    // reads as "".
    out = text ? reinterpret_cast<const char*>(text) : "";
    return true;
  }
  if (rc == SQLITE_DONE) {
    out.clear();
    return true;
  }
  error = LastError(db, rc, sql);
  return false;
}

bool Prepare(sqlite3* db, const char* sql, Stmt& out, Error& error) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  // Finalizes whatever statement `out` held, and leaves it empty when preparing failed.
  out.reset(raw);
  if (rc == SQLITE_OK) return true;
  error = LastError(db, rc, sql);
  return false;
}

}  // namespace platform::sqlite
