// AdsBannerApiClient: the client of the cross-promotion banner service. Build settings
// "cloudBanners.baseUrl" (https, the service's path ending in "/adsBanners") and
// "cloudBanners.accessKey" (sent only in header "cloudToken", never in the address); see
// ApiClientBase for what happens to each request. The hub owns the one client of the run:
// AdsBannerClient().
//  - GetBanners: GET base with gamePackageId and os; exactly one callback, on a later frame.
//  - ReportView / ReportClick: POST base + "/view" and "/click"; the answer is not read, and
//    a failure is only logged.
#pragma once

#include <functional>

#include "services/banners/cloud/CloudAdsBannerRecords.h"
#include "services/web/ApiClientBase.h"

namespace game {

class AdsBannerApiClient final : public ApiClientBase {
 public:
  static constexpr const char* kService = "cloudBanners";

  explicit AdsBannerApiClient(engine::Component& host) : ApiClientBase(host, kService) {}

  void GetBanners(std::function<void(CloudAdsBannerCollection)> onSuccess, std::function<void()> onFailed);
  void ReportView(const OnAdsBannerViewedRequest& request);
  void ReportClick(const OnAdsBannerClickedRequest& request);
};

/// The hub's banner client (made on first use); null only while the game quits.
AdsBannerApiClient* AdsBannerClient();

}  // namespace game
