#include "frame/storage/GamePlayer.h"

#include <optional>

#include "frame/storage/StorageHub.h"
#include "platform/device/DeviceAccess.h"
#include "platform/prefs/InstallId.h"
#include "platform/prefs/Prefs.h"

namespace game {
namespace {

std::optional<GamePlayer>& Current() {
  static std::optional<GamePlayer> current;
  return current;
}

}  // namespace

std::string GamePlayer::ThisInstallId() { return platform::InstallId(platform::Prefs()); }

GamePlayer GamePlayer::ForThisInstall() {
  GamePlayer p;
  p.name = StorageHub::Instance().GetPlayerProfileStorage().GetPlayerName();
  p.playerId = ThisInstallId();
  const platform::IDevice* device = platform::Device();
  p.gamePackageId = device ? device->packageId() : kDefaultPackageId;
  return p;
}

GamePlayer& GamePlayer::CurrentPlayer() {
  auto& current = Current();
  if (!current) current = ForThisInstall();
  return *current;
}

void GamePlayer::SetCurrentPlayer(GamePlayer player) { Current() = std::move(player); }

std::string GamePlayer::Name() const {
  return IsMainPlayer() ? StorageHub::Instance().GetPlayerProfileStorage().GetPlayerName() : name;
}

}  // namespace game
