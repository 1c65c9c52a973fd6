/*
 * Creates each storage when its getter is first called and keeps it in the hub, so the returned
 * references stay valid for the hub's lifetime.
 */
#include "frame/storage/StorageHub.h"

#include "frame/storage/LocalFileStorage.h"

namespace game {
namespace {

template <typename Made, typename Field>
Made& MadeOnce(std::unique_ptr<Field>& field) {
  if (!field) field = std::make_unique<Made>();
  // The cast holds only because this function alone fills the fields and each getter names one
  // fixed Made type; Field may be just the interface, as with fileStorage_.
  return static_cast<Made&>(*field);
}

}  // namespace

StorageHub& StorageHub::Instance() {
  static StorageHub hub;
  return hub;
}

IChallengeStorage& StorageHub::GetChallengeStorage() { return MadeOnce<ChallengeStorage>(challengeStorage_); }
IAchievementProgressStorage& StorageHub::GetAchievementProgressStorage() {
  return MadeOnce<AchievementProgressStorage>(achievementProgressStorage_);
}
IAdsBannerStorage& StorageHub::GetAdsBannerStorage() { return MadeOnce<AdsBannerStorage>(adsBannerStorage_); }
IPlayerProfileStorage& StorageHub::GetPlayerProfileStorage() { return MadeOnce<PlayerProfileStorage>(playerProfileStorage_); }
IFileStorage& StorageHub::GetFileStorage() { return MadeOnce<DirectFileStorage>(fileStorage_); }
IGameIntroStorage& StorageHub::GetGameIntroStorage() { return MadeOnce<GameIntroStorage>(gameIntroStorage_); }
IFlagStorage& StorageHub::GetFlagStorage() { return MadeOnce<FlagStorage>(flagStorage_); }

}  // namespace game
