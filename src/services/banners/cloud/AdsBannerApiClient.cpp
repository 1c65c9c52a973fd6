/*
 * Sends the three banner requests through the base client's sender, each with the key headers.
 * Fetching passes its callbacks on to SendRequest; the two reports pass empty ones, so their
 * callers learn nothing of the outcome.
 */
#include "services/banners/cloud/AdsBannerApiClient.h"

#include "engine/core/Log.h"
#include "services/web/ApplicationClient.h"
#include "services/web/GeneralResponse.h"

namespace game {

void AdsBannerApiClient::GetBanners(std::function<void(CloudAdsBannerCollection)> onSuccess,
                                    std::function<void()> onFailed) {
  // Default-built just to read the same two values the click report carries.
  const OnAdsBannerClickedRequest who;  // the package id and os every request names
  platform::QueryParams query{{"gamePackageId", who.gamePackageId}, {"os", who.os}};
  // An empty suffix addresses the service's base itself.
  SendRequest<CloudAdsBannerCollection>(sender->Get(Url(""), KeyHeaders(), std::move(query)), std::move(onSuccess),
                                        std::move(onFailed));
}

void AdsBannerApiClient::ReportView(const OnAdsBannerViewedRequest& request) {
  engine::Log().info("VIEW: {}", OnAdsBannerViewedRequest::Shape().Write(request));
  SendRequest<GeneralResponse>(sender->Post(Url("/view"), request, KeyHeaders()), {}, {});
}

void AdsBannerApiClient::ReportClick(const OnAdsBannerClickedRequest& request) {
  SendRequest<GeneralResponse>(sender->Post(Url("/click"), request, KeyHeaders()), {}, {});
}

AdsBannerApiClient* AdsBannerClient() {
  // The hub can be null, so callers must check the result before using it.
  ApplicationClient* hub = ApplicationClient::Instance();
  return hub ? &hub->Client<AdsBannerApiClient>() : nullptr;
}

}  // namespace game
