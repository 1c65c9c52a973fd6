/*
 * Builds the banner request for the game backend and turns its text reply into a banner list or
 * none. Requests run on the persistent GSRestAPI object, not on the screen that asks.
 */
#include "frame/net/GSHelper.h"

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/net/GSRestAPI.h"

namespace game {
namespace {

// Takes the callback by value so that the coroutine keeps it alive across the frame wait.
engine::Routine NextFrameNone(GSHelper::OnBanners callback) {
  co_await engine::NextFrame{};
  if (callback) callback(std::nullopt);
}

}  // namespace

GSHelper& GSHelper::Instance() {
  static GSHelper helper;
  return helper;
}

void GSHelper::RQGetAdsData(const std::string& gameId, const std::string& adsId, OnBanners callback) {
  GSRestAPI& api = GSRestAPI::Instance();
  if (GameConfig::onlineServicesEnabled <= 0) {
    api.StartRoutine(NextFrameNone(std::move(callback)));
    return;
  }
  nlohmann::json body = GetRequestBaseData();
  body["get_banner_ads"] = true;
  body["gameId"] = gameId;
  body["adsId"] = adsId;
  // Written on the shared instance, so it also holds for later GSRestAPI::GetRequest calls until
  // the next write.
  api.isUseBackupServer = GameConfig::useBackupServer > 0;
  // Success and failure both need the one callback, which can be moved only once, so they share
  // it. When Send refuses a request, it runs before RQGetAdsData returns.
  auto shared = std::make_shared<OnBanners>(std::move(callback));
  api.GetRequest(
      body.dump(),
      [shared, gameId, adsId](const std::string& text) {
        engine::Log().info("Banner + {} - {} : {} bytes", gameId, adsId, text.size());
        if (*shared) (*shared)(BannerDataList::Parse(text));
      },
      [shared] {
        if (*shared) (*shared)(std::nullopt);
      },
      kBackupObject);
}

}  // namespace game
