// The process-wide accessor, the automatic saves at scene changes and quit, and the
// per-install ids.
#include <gtest/gtest.h>

#include "platform/files/TempFolder.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/InstallId.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsAutoSave.h"
#include "platform/prefs/SqlitePreferences.h"
#include "platform/text/Uuid.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// Each guard puts its store in front and, when its scope ends, brings back the one that answered
// before it: inner gives way to outer, and outer to the fallback. The stores are declared before
// the guards, so they outlive them.
TEST(PrefsService, InstalledStoresNestAndTheDefaultIsInMemory) {
  IPreferences& fallback = Prefs();
  MemoryPreferences outer, inner;
  {
    PrefsInstallation a(outer);
    Prefs().SetInt("k", 1);
    {
      PrefsInstallation b(inner);
      EXPECT_EQ(&Prefs(), &inner);
      EXPECT_FALSE(Prefs().HasKey("k"));
    }
    EXPECT_EQ(&Prefs(), &outer);
  }
  EXPECT_EQ(&Prefs(), &fallback);
  EXPECT_EQ(outer.GetInt("k"), 1);
  EXPECT_FALSE(fallback.HasKey("k"));
}

class PrefsAutoSaveTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    // Empty setup functions are enough here, since only the scene change matters. Home is loaded
    // first so that a later load has a scene to unload.
    eng().scenes().Register("Home", [](engine::Scene&) {});
    eng().scenes().Register("Battle", [](engine::Scene&) {});
    eng().scenes().LoadScene("Home");
  }
  /// What another process would read from the file now.
  int Stored(const char* key) { return SqlitePreferences::Open(tmp_ / "prefs.db")->GetInt(key, -1); }

  testsupport::TempFolder tmp_;
};

TEST_F(PrefsAutoSaveTest, SavesWhenASceneUnloadsAndAtQuit) {
  auto store = SqlitePreferences::Open(tmp_ / "prefs.db");
  PrefsAutoSave autoSave(*store, eng().scenes(), eng().app());
  store->SetInt("coins", 10);
  Step();
  // -1 is the fallback passed by Stored(), so the key is absent from the file while the 10 is
  // still pending in `store`.
  EXPECT_EQ(Stored("coins"), -1) << "nothing reaches the file between saves";
  eng().scenes().LoadScene("Battle");
  Step();
  EXPECT_EQ(Stored("coins"), 10);
  // Set after the scene change, so only the shutdown can write it: `store` is still open at the
  // check, which rules out the save made on closing.
  store->SetInt("coins", 20);
  eng().Shutdown();
  EXPECT_EQ(Stored("coins"), 20);
}

TEST_F(PrefsAutoSaveTest, DroppingItUnhooks) {
  MemoryPreferences store;
  store.SetInt("x", 1);
  { PrefsAutoSave autoSave(store, eng().scenes(), eng().app()); }
  // The guard has already been destroyed, so this scene change must leave the count at 0 and "x"
  // pending.
  eng().scenes().LoadScene("Battle");
  Step();
  EXPECT_EQ(store.saves(), 0);
  EXPECT_TRUE(store.hasUnsavedChanges());
}

TEST(InstallIdTest, MadeOnceKeptAcrossRestartsAndRepairedWhenBad) {
  testsupport::TempFolder tmp;
  std::string first;
  {
    auto store = SqlitePreferences::Open(tmp / "prefs.db");
    first = InstallId(*store);
    EXPECT_TRUE(IsUuid(first)) << first;
    EXPECT_EQ(InstallId(*store), first);
    EXPECT_FALSE(store->hasUnsavedChanges()) << "saved at once";
  }
  auto store = SqlitePreferences::Open(tmp / "prefs.db");
  EXPECT_EQ(InstallId(*store), first);
  store->SetString(kInstallIdKey, "not-a-uuid");
  const std::string repaired = InstallId(*store);
  EXPECT_TRUE(IsUuid(repaired));
  EXPECT_NE(repaired, first);
  // Another kind of damage: the key holds a number instead of text, and a valid id must still come
  // back.
  store->SetInt(kInstallIdKey, 5);
  EXPECT_TRUE(IsUuid(InstallId(*store)));
}

TEST(InstallIdTest, PrivateAndPublicIdsDifferAndAreKeptApart) {
  testsupport::TempFolder tmp;
  std::string installId, playerId;
  {
    auto store = SqlitePreferences::Open(tmp / "prefs.db");
    installId = InstallId(*store);
    playerId = PlayerId(*store);
    EXPECT_TRUE(IsUuid(playerId)) << playerId;
    EXPECT_NE(playerId, installId) << "the public id must not reveal the private one";
  }
  auto store = SqlitePreferences::Open(tmp / "prefs.db");
  EXPECT_EQ(InstallId(*store), installId);
  EXPECT_EQ(PlayerId(*store), playerId);

  // Keeps 20 real characters of the id and adds 8, giving 28 where a UUID's text has 36.
  const std::string damaged = playerId.substr(0, 20) + "-damaged";
  store->SetString(kPlayerIdKey, damaged);
  // Starts after the damaged text is stored, so it captures just the id calls below.
  testsupport::LogCapture log;
  const std::string replaced = PlayerId(*store);
  EXPECT_TRUE(IsUuid(replaced));
  EXPECT_NE(replaced, playerId);
  EXPECT_EQ(InstallId(*store), installId) << "repairing one id leaves the other alone";
  EXPECT_EQ(log.Count("player-id"), 1) << "one line naming the key";
  // Searches for the surviving prefix, so a partly logged id would fail too.
  EXPECT_FALSE(log.Contains(damaged.substr(0, 20))) << "the damaged text is not logged";
}

}  // namespace
}  // namespace platform
