// Preferences: our cached SQLite store against the same work done straight through SQLite.
//   SetAndSave: 10,000 sets and one save (the cache) vs 10,000 writes each committed by
//   itself (a store without a cache) and vs 10,000 writes in one transaction.
//   Load: opening a store of 10,000 keys and reading each once (the cache reads them all at
//   open) vs 10,000 lookups through SQLite.
//   Save: one changed key and a save; items/s is saves per second.
// Times are wall-clock (the work waits on the disk). The files live under $TMPDIR (the same disk as the data folder here); every commit is
// fsynced (WAL, synchronous=FULL), as the game's store does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/SqlitePreferences.h"

namespace {

namespace fs = std::filesystem;
constexpr int kKeys = 10'000;

class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tempo-clash-bench-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string();
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  fs::path file() const { return path_ / "prefs.db"; }

 private:
  fs::path path_;
};

/// The keys, made once so that no benchmark times their formatting.
const std::string& Key(int i) {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int n = 0; n < kKeys; ++n) k.push_back(fmt::format("song-{}-highscore", n));
    return k;
  }();
  return keys[static_cast<std::size_t>(i)];
}

/// A raw connection set up as the store sets up its own.
sqlite3* RawOpen(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  sqlite3_exec(db,
               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, "
               "check_sum INTEGER NOT NULL) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  return db;
}

void RawUpsert(sqlite3_stmt* stmt, const std::string& key, int value) {
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt, 2, value);
  sqlite3_step(stmt);
  sqlite3_reset(stmt);
}

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value, check_sum) VALUES(?1, 0, ?2, 0) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

void Quiet() { engine::Log().set_level(spdlog::level::warn); }

void BM_SetAndSave_Cached(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  auto store = platform::SqlitePreferences::Open(folder.file());
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), i + round);
    if (!store->Save()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SetAndSave_Cached)->Unit(benchmark::kMillisecond)->UseRealTime();

// The in-memory half of the above: 10,000 sets without the save.
void BM_Set_Cached(benchmark::State& state) {
  platform::MemoryPreferences store;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kKeys; ++i) store.SetInt(Key(i), i + round);
    state.PauseTiming();
    (void)store.Save();  // forgets the changes, as the real save does
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Set_Cached)->Unit(benchmark::kMillisecond);

void BM_SetAndSave_RawOneTransaction(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = RawOpen(folder.file());
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, kUpsert, -1, &stmt, nullptr);
  int round = 0;
  for (auto _ : state) {
    ++round;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kKeys; ++i) RawUpsert(stmt, Key(i), i + round);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SetAndSave_RawOneTransaction)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every set committed (and fsynced) at once: what a store without a write cache pays.
void BM_SetAndSave_RawEachCommitted(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = RawOpen(folder.file());
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, kUpsert, -1, &stmt, nullptr);
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kKeys; ++i) RawUpsert(stmt, Key(i), i + round);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SetAndSave_RawEachCommitted)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

/// A store file with kKeys keys.
void Fill(const fs::path& file) {
  auto store = platform::SqlitePreferences::Open(file);
  for (int i = 0; i < kKeys; ++i) store->SetInt(Key(i), i);
  (void)store->Save();
}

void BM_Load_Cached(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  Fill(folder.file());
  int64_t sum = 0;
  for (auto _ : state) {
    auto store = platform::SqlitePreferences::Open(folder.file());
    for (int i = 0; i < kKeys; ++i) sum += store->GetInt(Key(i));
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Load_Cached)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load_RawLookups(benchmark::State& state) {
  BenchFolder folder;
  Fill(folder.file());
  int64_t sum = 0;
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open(folder.file().c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1 AND type = 0", -1, &stmt, nullptr);
    for (int i = 0; i < kKeys; ++i) {
      const std::string& key = Key(i);
      sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) sum += sqlite3_column_int(stmt, 0);
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_Load_RawLookups)->Unit(benchmark::kMillisecond)->UseRealTime();

// The second half of a game session's reads: values looked up again and again after start-up.
void BM_Get_Cached(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  Fill(folder.file());
  auto store = platform::SqlitePreferences::Open(folder.file());
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(Key(i++ % kKeys)));
}
BENCHMARK(BM_Get_Cached);

void BM_Save_OneKey(benchmark::State& state) {
  Quiet();
  BenchFolder folder;
  Fill(folder.file());
  auto store = platform::SqlitePreferences::Open(folder.file());
  int n = 0;
  for (auto _ : state) {
    store->SetInt("coins", ++n);
    if (!store->Save()) state.SkipWithError("save failed");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Save_OneKey)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
