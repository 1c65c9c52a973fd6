// GSHelper: the request builders of the game backend (one instance, made on first use).
// RQGetAdsData asks the backend, or with "ISUSEBSER" on its backup store's
// "ads_master.json", for the house banners of a slot. The callback always runs exactly once:
// with the list, or with none when the reply is no data ("", "{}", "No have function", not a
// list), the request fails, or the online services are off (then on the next frame, nothing
// sent). The backend path is made first when there is none, then used.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "frame/views/OnlineViews.h"

namespace game {

class GSHelper {
 public:
  using OnBanners = std::function<void(std::optional<BannerDataList>)>;
  static constexpr const char* kBackupObject = "ads_master.json";

  static GSHelper& Instance();

  static nlohmann::json GetRequestBaseData() { return nlohmann::json::object(); }
  void RQGetAdsData(const std::string& gameId, const std::string& adsId, OnBanners callback);
};

}  // namespace game
