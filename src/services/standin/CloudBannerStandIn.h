// CloudBannerStandIn: the cross-promotion banner service's stand-in, at the origin's
// "/adsBanners" (what the installer points "cloudBanners.baseUrl" at). services.json:
//   "cloudBanners": {"banners": "banners/cloud.json"}   a list file in the data folder
//   "cloudBanners": {}                                  the sample list the art tool draws
//                                                       (promo/cloud_banners.json of the assets)
// A list file is a banner collection ({"banners": [...], "bannerOrders": [...]}); a picture
// address that is a plain file name ("orbit_icon.png") is served from the list's folder.
//   GET  /adsBanners?gamePackageId=..&os=..  the list (400 without the two queries)
//   POST /adsBanners/view   {"rawBannerIds": "a,b", ...}  counts a view of each id
//   POST /adsBanners/click  {"bannerId": "a", ...}        counts a click
//   GET  /adsBanners/files/<name>                         a picture of the list's folder (no key)
// Views and clicks are kept in <data>/services/cloudBanners.json ({"views": {id: n},
// "clicks": {id: n}}). An unreadable list answers an empty collection, with one log line.
#pragma once

#include "services/standin/StandInService.h"

namespace game {

class CloudBannerStandIn final : public StandInService {
 public:
  static constexpr std::string_view kPath = "/adsBanners";
  /// The sample list, under the installed assets.
  static constexpr std::string_view kSampleList = "promo/cloud_banners.json";

  CloudBannerStandIn(std::string section, nlohmann::json config, std::filesystem::path stateFolder,
                     platform::HttpHeaders keyHeaders, std::filesystem::path dataFolder);

  std::filesystem::path stateFile() const { return stateFolder().parent_path() / "cloudBanners.json"; }
  const std::filesystem::path& listFile() const { return listFile_; }

 protected:
  bool NeedsKey(std::string_view path) const override;
  platform::LocalReply Serve(const platform::LocalRequest& request) override;

 private:
  platform::LocalReply List(const platform::LocalRequest& request) const;
  /// Adds one to each id's count under `kind` ("views", "clicks") and keeps the counts.
  platform::LocalReply Count(const char* kind, const std::vector<std::string>& ids) const;

  std::filesystem::path listFile_;
};

}  // namespace game
