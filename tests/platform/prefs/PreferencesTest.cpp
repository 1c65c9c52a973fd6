// The preferences contract, run against the in-memory store and the SQLite store (for the
// latter every check is made again after a save and a reopen).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/files/TempFolder.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/text/CommaLocale.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

/// Makes a store and "restarts" it: the memory store stays as it is, the SQLite store is
/// saved, closed and opened again from its file.
class StoreMaker {
 public:
  virtual ~StoreMaker() = default;
  virtual IPreferences& store() = 0;
  virtual void Restart() = 0;
};

class MemoryMaker final : public StoreMaker {
 public:
  IPreferences& store() override { return memory_; }
  void Restart() override { ASSERT_TRUE(memory_.Save()); }

 private:
  MemoryPreferences memory_;
};

class SqliteMaker final : public StoreMaker {
 public:
  SqliteMaker() : store_(SqlitePreferences::Open(tmp_ / "prefs.db")) {}
  IPreferences& store() override { return *store_; }
  void Restart() override {
    ASSERT_TRUE(store_->Save());
    store_.reset();
    store_ = SqlitePreferences::Open(tmp_ / "prefs.db");
    ASSERT_TRUE(store_->persistent());
  }

 private:
  testsupport::TempFolder tmp_;
  std::unique_ptr<SqlitePreferences> store_;
};

class Preferences : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (std::string(GetParam()) == "memory") maker_ = std::make_unique<MemoryMaker>();
    else maker_ = std::make_unique<SqliteMaker>();
  }
  IPreferences& prefs() { return maker_->store(); }
  void Restart() { maker_->Restart(); }

  std::unique_ptr<StoreMaker> maker_;
};

TEST_P(Preferences, TypeTable) {
  prefs().SetInt("int", -42);
  prefs().SetFloat("float", 7.5f);
  prefs().SetString("string", "héllo, wörld");
  prefs().SetString("empty", "");
  prefs().SetFloat("inf", std::numeric_limits<float>::infinity());
  prefs().SetInt("max", std::numeric_limits<int>::max());
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "after a restart");
    struct Row {
      const char* key;
      int asInt;
      float asFloat;
      std::string asString;
      std::optional<PrefType> type;
    } rows[] = {
        {"int", -42, -1.0f, "dflt", PrefType::Int},
        {"float", -1, 7.5f, "dflt", PrefType::Float},
        {"string", -1, -1.0f, "héllo, wörld", PrefType::String},
        {"empty", -1, -1.0f, "", PrefType::String},
        {"inf", -1, std::numeric_limits<float>::infinity(), "dflt", PrefType::Float},
        {"max", std::numeric_limits<int>::max(), -1.0f, "dflt", PrefType::Int},
        {"missing", -1, -1.0f, "dflt", std::nullopt},
    };
    for (const auto& r : rows) {
      EXPECT_EQ(prefs().GetInt(r.key, -1), r.asInt) << r.key;
      EXPECT_EQ(prefs().GetFloat(r.key, -1.0f), r.asFloat) << r.key;
      EXPECT_EQ(prefs().GetString(r.key, "dflt"), r.asString) << r.key;
      EXPECT_EQ(prefs().HasKey(r.key), r.type.has_value()) << r.key;
      EXPECT_EQ(prefs().TypeOf(r.key), r.type) << r.key;
    }
    Restart();
  }
}

TEST_P(Preferences, WideIntsAreRefusedNeverTruncated) {
  testsupport::LogCapture log;
  prefs().SetInt("coins", 5);
  struct Row {
    int64_t value;
    bool stored;
  } rows[] = {
      {int64_t{1} << 31, false},           {-(int64_t{1} << 31) - 1, false}, {int64_t{1} << 40, false},
      {std::numeric_limits<int64_t>::min(), false}, {int64_t{2147483647}, true}, {int64_t{-2147483647} - 1, true},
  };
  for (const auto& r : rows) {
    prefs().SetInt("coins", 5);
    EXPECT_EQ(prefs().SetInt("coins", r.value), r.stored) << r.value;
    EXPECT_EQ(prefs().GetInt("coins", 0), r.stored ? static_cast<int>(r.value) : 5) << r.value;
  }
  EXPECT_TRUE(log.Contains("does not fit an int"));
  prefs().SetInt("coins", 5);
  EXPECT_FALSE(prefs().SetInt("coins", int64_t{1} << 32));
  Restart();
  EXPECT_EQ(prefs().GetInt("coins", 0), 5);
}

TEST_P(Preferences, NaNIsRefused) {
  testsupport::LogCapture log;
  prefs().SetFloat("volume", 0.5f);
  EXPECT_FALSE(prefs().SetFloat("volume", std::nanf("")));
  EXPECT_TRUE(log.Contains("NaN"));
  Restart();
  EXPECT_EQ(prefs().GetFloat("volume", 1.0f), 0.5f);
}

TEST_P(Preferences, ATypeChangeReplacesTheValue) {
  prefs().SetInt("k", 1);
  prefs().SetString("k", "one");
  Restart();
  EXPECT_EQ(prefs().TypeOf("k"), PrefType::String);
  EXPECT_EQ(prefs().GetInt("k", -1), -1);
  EXPECT_EQ(prefs().GetString("k"), "one");
}

TEST_P(Preferences, DeleteKeyThenHasKey) {
  prefs().SetInt("a", 1);
  prefs().SetInt("b", 2);
  Restart();
  prefs().DeleteKey("a");
  prefs().DeleteKey("never-set");
  EXPECT_FALSE(prefs().HasKey("a"));
  EXPECT_EQ(prefs().GetInt("a", -1), -1);
  Restart();
  EXPECT_FALSE(prefs().HasKey("a"));
  EXPECT_TRUE(prefs().HasKey("b"));
  // Deleted and set again before a save: the last write wins.
  prefs().DeleteKey("b");
  prefs().SetInt("b", 3);
  Restart();
  EXPECT_EQ(prefs().GetInt("b", -1), 3);
}

TEST_P(Preferences, DeleteAllThenNewWrites) {
  for (int i = 0; i < 20; ++i) prefs().SetInt("k" + std::to_string(i), i);
  Restart();
  prefs().DeleteAll();
  prefs().SetString("after", "x");
  EXPECT_FALSE(prefs().HasKey("k3"));
  Restart();
  EXPECT_FALSE(prefs().HasKey("k3"));
  EXPECT_FALSE(prefs().HasKey("k19"));
  EXPECT_EQ(prefs().GetString("after"), "x");
}

TEST_P(Preferences, KeysAndTextsOfAnyContent) {
  const std::string nul("a\0b", 3);
  const std::string big(200'000, 'z');
  prefs().SetString(nul, nul);
  prefs().SetString("", "empty key");
  prefs().SetString("big", big);
  prefs().SetString("quote'\"; DROP TABLE prefs;--", "safe");
  Restart();
  EXPECT_EQ(prefs().GetString(nul), nul);
  EXPECT_EQ(prefs().GetString(""), "empty key");
  EXPECT_EQ(prefs().GetString("big"), big);
  EXPECT_EQ(prefs().GetString("quote'\"; DROP TABLE prefs;--"), "safe");
}

TEST_P(Preferences, FloatsSurviveACommaDecimalLocale) {
  testsupport::CommaLocale comma;
  prefs().SetFloat("speed", 7.5f);
  prefs().SetFloat("tiny", 1e-30f);
  Restart();
  EXPECT_EQ(prefs().GetFloat("speed"), 7.5f);
  EXPECT_EQ(prefs().GetFloat("tiny"), 1e-30f);
  if (!comma.cLocaleActive()) GTEST_SKIP() << "no comma-decimal C locale is installed; the C++ locale row ran";
}

INSTANTIATE_TEST_SUITE_P(Stores, Preferences, ::testing::Values("memory", "sqlite"),
                         [](const auto& info) { return std::string(info.param); });

// Writing the value a key holds is no change: the next Save has nothing to write. Each row
// makes a saved state, writes, and tells whether a save must follow.
TEST(PreferencesSaves, OnlyAChangedValueIsSaved) {
  using Write = void (*)(IPreferences&);
  const struct {
    const char* name;
    Write before;  // saved before the write
    Write write;
    bool saves;
  } rows[] = {
      {"the same int", [](IPreferences& p) { p.SetInt("k", 3); }, [](IPreferences& p) { p.SetInt("k", 3); }, false},
      {"the same float", [](IPreferences& p) { (void)p.SetFloat("k", 0.3f); },
       [](IPreferences& p) { (void)p.SetFloat("k", 0.3f); }, false},
      {"the same text", [](IPreferences& p) { p.SetString("k", "abc"); }, [](IPreferences& p) { p.SetString("k", "abc"); },
       false},
      {"the same wide int", [](IPreferences& p) { p.SetInt("k", 7); },
       [](IPreferences& p) { (void)p.SetInt("k", int64_t{7}); }, false},
      {"another int", [](IPreferences& p) { p.SetInt("k", 3); }, [](IPreferences& p) { p.SetInt("k", 4); }, true},
      {"another text", [](IPreferences& p) { p.SetString("k", "abc"); }, [](IPreferences& p) { p.SetString("k", "abd"); },
       true},
      {"the same number as a float", [](IPreferences& p) { p.SetInt("k", 1); },
       [](IPreferences& p) { (void)p.SetFloat("k", 1.0f); }, true},
      {"the same digits as text", [](IPreferences& p) { p.SetInt("k", 1); }, [](IPreferences& p) { p.SetString("k", "1"); },
       true},
      {"minus zero over zero", [](IPreferences& p) { (void)p.SetFloat("k", 0.0f); },
       [](IPreferences& p) { (void)p.SetFloat("k", -0.0f); }, true},
      {"a new key", [](IPreferences&) {}, [](IPreferences& p) { p.SetInt("k", 0); }, true},
      {"the old value of a deleted key",
       [](IPreferences& p) {
         p.SetInt("k", 3);
         (void)p.Save();
         p.DeleteKey("k");
       },
       [](IPreferences& p) { p.SetInt("k", 3); }, true},
      {"the old value after everything was deleted",
       [](IPreferences& p) {
         p.SetInt("k", 3);
         (void)p.Save();
         p.DeleteAll();
       },
       [](IPreferences& p) { p.SetInt("k", 3); }, true},
      {"a refused NaN", [](IPreferences& p) { (void)p.SetFloat("k", 0.5f); },
       [](IPreferences& p) { (void)p.SetFloat("k", std::nanf("")); }, false},
  };
  for (const auto& row : rows) {
    MemoryPreferences prefs;
    row.before(prefs);
    ASSERT_TRUE(prefs.Save()) << row.name;
    const int saves = prefs.saves();
    row.write(prefs);
    EXPECT_EQ(prefs.hasUnsavedChanges(), row.saves) << row.name;
    ASSERT_TRUE(prefs.Save()) << row.name;
    EXPECT_EQ(prefs.saves() - saves, row.saves ? 1 : 0) << row.name;
  }
}

// A value written but not saved yet, then written again as it is, is still saved.
TEST(PreferencesSaves, AnUnsavedValueWrittenAgainIsStillSaved) {
  testsupport::TempFolder tmp;
  auto store = SqlitePreferences::Open(tmp / "prefs.db");
  store->SetInt("coins", 5);
  store->SetInt("coins", 5);
  EXPECT_TRUE(store->hasUnsavedChanges());
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(SqlitePreferences::Open(tmp / "prefs.db")->GetInt("coins", -1), 5);
}

// The launch's writes of values the file already holds (volumes, settings) add nothing to the
// database: the save after them leaves the file as it was.
TEST(PreferencesSaves, ASaveOfHeldValuesLeavesTheFileAsItWas) {
  testsupport::TempFolder tmp;
  const auto file = tmp / "prefs.db";
  const auto wal = tmp / "prefs.db-wal";
  auto write = [](IPreferences& p, float music) {
    (void)p.SetFloat("MUSIC_VOLUME_KEY", music);
    (void)p.SetFloat("SFX_VOLUME_KEY", 0.7f);
    p.SetString("language", "en");
  };
  {
    auto store = SqlitePreferences::Open(file);
    write(*store, 0.3f);
    ASSERT_TRUE(store->Save());
  }
  auto store = SqlitePreferences::Open(file);
  ASSERT_TRUE(store->persistent());
  auto walSize = [&] { return std::filesystem::exists(wal) ? std::filesystem::file_size(wal) : 0; };
  const auto opened = walSize();
  write(*store, 0.3f);
  EXPECT_FALSE(store->hasUnsavedChanges());
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(walSize(), opened);
  write(*store, 0.4f);
  ASSERT_TRUE(store->Save());
  EXPECT_GT(walSize(), opened) << "a changed value is written";
  EXPECT_EQ(SqlitePreferences::Open(file)->GetFloat("MUSIC_VOLUME_KEY"), 0.4f);
}

}  // namespace
}  // namespace platform
