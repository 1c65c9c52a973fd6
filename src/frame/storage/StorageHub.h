// StorageHub: hands out the game's storages, each through its interface. A storage is made
// on the first call of its getter; every later call returns that same object. The storages
// keep their data only in the preferences or in files, so nothing is lost with the hub.
// Main thread only.
#pragma once

#include <memory>

#include "frame/storage/AchievementProgressStorage.h"
#include "frame/storage/AdsBannerStorage.h"
#include "frame/storage/ChallengeStorage.h"
#include "frame/storage/FlagStorage.h"
#include "frame/storage/GameIntroStorage.h"
#include "frame/storage/IFileStorage.h"
#include "frame/storage/PlayerProfileStorage.h"

namespace game {

class StorageHub {
 public:
  /// The one hub of the run, made on first use.
  static StorageHub& Instance();

  IChallengeStorage& GetChallengeStorage();
  IAchievementProgressStorage& GetAchievementProgressStorage();
  IAdsBannerStorage& GetAdsBannerStorage();
  IPlayerProfileStorage& GetPlayerProfileStorage();
  /// A DirectFileStorage (path lines on the debug channel).
  IFileStorage& GetFileStorage();
  IGameIntroStorage& GetGameIntroStorage();
  IFlagStorage& GetFlagStorage();

 private:
  std::unique_ptr<ChallengeStorage> challengeStorage_;
  std::unique_ptr<AchievementProgressStorage> achievementProgressStorage_;
  std::unique_ptr<AdsBannerStorage> adsBannerStorage_;
  std::unique_ptr<PlayerProfileStorage> playerProfileStorage_;
  std::unique_ptr<IFileStorage> fileStorage_;
  std::unique_ptr<GameIntroStorage> gameIntroStorage_;
  std::unique_ptr<FlagStorage> flagStorage_;
};

}  // namespace game
