/*
 * Assembles this device's player from the stored profile and the device service, falling back to
 * the preferences and a default package id when no device is installed.
 */
#include "frame/storage/GamePlayer.h"

#include "frame/storage/StorageHub.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/InstallId.h"
#include "platform/prefs/Prefs.h"

namespace game {

std::string GamePlayer::ThisPlayerId() {
  platform::IDevice* device = platform::Device();
  return device ? device->playerId() : platform::PlayerId(platform::Prefs());
}

GamePlayer GamePlayer::ForThisInstall() {
  GamePlayer p;
  p.name = StorageHub::Instance().GetPlayerProfileStorage().GetPlayerName();
  p.playerId = ThisPlayerId();
  const platform::IDevice* device = platform::Device();
  p.gamePackageId = device ? device->packageId() : kDefaultPackageId;
  return p;
}

std::string GamePlayer::Name() const {
  // For the main player the stored name wins, so an older record still shows a rename.
  return IsMainPlayer() ? StorageHub::Instance().GetPlayerProfileStorage().GetPlayerName() : name;
}

}  // namespace game
