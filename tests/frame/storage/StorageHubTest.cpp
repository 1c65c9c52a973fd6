// The storage hub, the best-score holder and the player identity.
#include <gtest/gtest.h>

#include "frame/storage/GamePlayer.h"
#include "frame/storage/LocalFileStorage.h"
#include "frame/storage/SavingHandler.h"
#include "frame/storage/StorageHub.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/CachedPreferences.h"
#include "platform/prefs/InstallId.h"
#include "platform/prefs/Prefs.h"
#include "platform/text/Uuid.h"
#include "support/EngineFixture.h"

namespace {

// Checks that the hub hands out one lasting object per storage, that these storages follow
// whichever preferences are installed, and that player identity and best score are read from
// there. Each test installs its own in-memory preferences, seeds keys directly, and then goes
// through the game classes. The seeding must come before the object is made wherever the value is
// loaded at creation, as with the best score.
class StorageHubTest : public ::testing::Test {
 protected:
  platform::MemoryPreferences prefs;
  // Declared after prefs because it is built from it; members are destroyed in reverse order, so
  // the installation ends while the store still exists.
  platform::PrefsInstallation install{prefs};
};

TEST_F(StorageHubTest, SameObjectOnEveryCall) {
  auto& hub = game::StorageHub::Instance();
  EXPECT_EQ(&hub, &game::StorageHub::Instance());
  EXPECT_EQ(&hub.GetChallengeStorage(), &hub.GetChallengeStorage());
  EXPECT_EQ(&hub.GetAchievementProgressStorage(), &hub.GetAchievementProgressStorage());
  EXPECT_EQ(&hub.GetAdsBannerStorage(), &hub.GetAdsBannerStorage());
  EXPECT_EQ(&hub.GetPlayerProfileStorage(), &hub.GetPlayerProfileStorage());
  EXPECT_EQ(&hub.GetFileStorage(), &hub.GetFileStorage());
  EXPECT_EQ(&hub.GetGameIntroStorage(), &hub.GetGameIntroStorage());
  EXPECT_EQ(&hub.GetFlagStorage(), &hub.GetFlagStorage());
  // A pointer dynamic_cast gives null for another type, so this pins which file storage the hub
  // uses.
  EXPECT_NE(dynamic_cast<game::DirectFileStorage*>(&hub.GetFileStorage()), nullptr);
}

TEST_F(StorageHubTest, HubStoragesWriteToThePreferencesInstalledNow) {
  auto& flags = game::StorageHub::Instance().GetFlagStorage();
  flags.SetFlag("w1", true);
  // The key is the flag's name plus a fixed suffix, and true is stored as the int 1.
  EXPECT_EQ(prefs.GetInt("w1-hard-mode-unlock"), 1);
  platform::MemoryPreferences other;
  {
    // Lasts until the closing brace, after which the first store is installed again. The flag was
    // set only in that first store, so it reads false in here and true afterwards.
    platform::PrefsInstallation swap(other);
    EXPECT_FALSE(flags.GetFlag("w1")) << "a storage made earlier still reads the store installed now";
  }
  EXPECT_TRUE(flags.GetFlag("w1"));
}

TEST_F(StorageHubTest, CurrentPlayerUsesThePublicPlayerIdAndStoredName) {
  prefs.SetString("PlayerNameKey", "Rin");
  const auto me = game::GamePlayer::ForThisInstall();
  EXPECT_EQ(me.name, "Rin");
  EXPECT_TRUE(platform::IsUuid(me.playerId));
  EXPECT_EQ(me.playerId, platform::PlayerId(prefs)) << "the public player id, stable across calls";
  EXPECT_NE(me.playerId, platform::InstallId(prefs)) << "never the private install id";
  EXPECT_EQ(me.gamePackageId, game::GamePlayer::kDefaultPackageId);
  EXPECT_TRUE(me.IsMainPlayer());
  // The player object was made while the name was "Rin", so getting "Rin2" shows that Name() does
  // not rely on the copy taken then.
  prefs.SetString("PlayerNameKey", "Rin2");
  EXPECT_EQ(me.Name(), "Rin2") << "the main player's name is the stored one";
  EXPECT_EQ(game::GamePlayer::CurrentPlayer().name, "Rin2") << "made from the stored name at each call";

  // This id differs from the install's own, so the player is not the main one and Name() and
  // SetName work on the object's own name.
  game::GamePlayer other{"Someone", "11111111-2222-4333-8444-555555555555", "pkg"};
  EXPECT_FALSE(other.IsMainPlayer());
  EXPECT_EQ(other.Name(), "Someone");
  other.SetName("Else");
  EXPECT_EQ(other.Name(), "Else");

  // Until this point the package id was the default one. The device is built on the same
  // preferences, so the package id changes while the player id stays the same.
  platform::DesktopDevice device(prefs, {.packageId = "com.example.tempo"});
  platform::DeviceInstallation withDevice(device);
  const auto viaDevice = game::GamePlayer::ForThisInstall();
  EXPECT_EQ(viaDevice.gamePackageId, "com.example.tempo");
  EXPECT_EQ(viaDevice.playerId, device.playerId()) << "the device's public id, the same stored id";
  EXPECT_NE(viaDevice.playerId, device.deviceId());
}

class SavingHandlerTest : public testsupport::EngineTest {
 protected:
  platform::MemoryPreferences prefs;
  platform::PrefsInstallation install{prefs};
};

TEST_F(SavingHandlerTest, LoadsWhenCreatedAndSaves) {
  // Set before the first Instance() call, because the handler loads the score as it is created.
  prefs.SetInt("bestScore", 4200);
  auto* handler = game::SavingHandler::Instance();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->bestScore, 4200);
  EXPECT_EQ(game::SavingHandler::Instance(), handler);
  handler->bestScore = 5000;
  handler->SaveData();
  EXPECT_EQ(prefs.GetInt("bestScore"), 5000);
}

TEST_F(SavingHandlerTest, ACopyPlacedInASceneLoadsToo) {
  prefs.SetString("bestScore", "not a number");
  auto& object = engine::CreateObject("placed");
  auto& placed = object.AddComponent<game::SavingHandler>();
  EXPECT_EQ(placed.bestScore, 0) << "a foreign value reads as the default";
  prefs.SetInt("bestScore", 12);
  // The score is not refreshed when the preference changes; another load is needed to pick up the
  // 12.
  placed.LoadData();
  EXPECT_EQ(placed.bestScore, 12);
  // Instance() gives back the handler already in the scene instead of making a second one.
  EXPECT_EQ(game::SavingHandler::Instance(), &placed);
}

}  // namespace
