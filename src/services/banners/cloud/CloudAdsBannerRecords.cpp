/*
 * Maps the service's records to and from JSON, judges whether a cached collection may still be
 * used, and sorts its banners into lists by kind. The same shape writes the cache and reads it
 * back, and Received stamps the date that Expired later measures against. The two report records
 * fill in the package id and os themselves, so a caller supplies just the banner ids.
 */
#include "services/banners/cloud/CloudAdsBannerRecords.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "platform/device/DeviceAccess.h"
#include "platform/net/BuildSettings.h"
#include "platform/text/Dates.h"
#include "services/banners/cloud/CloudAdsBanner.h"
#include "services/web/ExtendedRequest.h"

namespace game {
namespace {

// Empty when there is no device; the reports are then still built, with an empty package id.
std::string PackageId() { return platform::Device() ? platform::Device()->packageId() : std::string(); }

std::string Os() {
  return platform::InstalledBuildSettings().Get(ExtendedRequest::kOsSetting, ExtendedRequest::kDefaultOs);
}

}  // namespace

const platform::JsonRecord<RawCloudAdsBanner>& RawCloudAdsBanner::Shape() {
  using R = RawCloudAdsBanner;
  // Built on first use and shared afterwards. The names are the keys of both the service and the
  // cache, so a changed name no longer matches what was cached before.
  static const auto shape = platform::JsonRecord<R>()
                                .Field("id", &R::id)
                                .Field("adsId", &R::adsId)
                                .Field("text", &R::text)
                                .Field("url", &R::url)
                                .Field("bgUrl", &R::bgUrl)
                                .Field("imageUrl", &R::imageUrl)
                                .Field("gamePackageIds", &R::gamePackageIds)
                                .Field("gameVersion", &R::gameVersion);
  return shape;
}

const platform::JsonRecord<CloudAdsBannerCollection>& CloudAdsBannerCollection::Shape() {
  using C = CloudAdsBannerCollection;
  // The nested shape comes from a function and not from a global, so it is ready when this one is
  // built, whatever the start-up order.
  static const auto shape = platform::JsonRecord<C>()
                                .NestedList("banners", &C::banners, RawCloudAdsBanner::Shape())
                                .Field("bannerOrders", &C::bannerOrders)
                                .Field("savedDate", &C::savedDate);
  return shape;
}

CloudAdsBannerCollection CloudAdsBannerCollection::Received(CloudAdsBannerCollection reply, TimePoint now) {
  // Written in a form that ParseIso must be able to read back in Expired; the two have to stay in
  // step.
  reply.savedDate = platform::ToIsoUtc(now);
  return reply;
}

CloudAdsBannerCollection CloudAdsBannerCollection::FromCache(std::string_view text) {
  // CachedAdsBannerCollection adds no members, so returning it as its base loses nothing, and its
  // empty date makes Expired answer true.
  if (text.empty()) return CachedAdsBannerCollection{};
  auto cached = Shape().Read(text, "cloud banner cache");
  if (!cached) {
    engine::Log().warn("{}; fetching the banners again", cached.error());
    return CachedAdsBannerCollection{};
  }
  return std::move(cached).value();
}

bool CloudAdsBannerCollection::Expired(TimePoint now, int limitHours) const {
  if (savedDate.empty()) return true;
  const auto saved = platform::ParseIso(savedDate);
  if (!saved) {
    engine::Log().error("Invalid parse date");
    return true;
  }
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - saved.value());
  // Counted from whole seconds: with a limit of 6, an age of 19800 seconds is 5.5 hours and still
  // fresh, while 21600 is 6.0 and expired.
  const double hours = static_cast<double>(age.count()) / 3600.0;
  engine::Log().info("Saved date: {} hours ago {:.1f} CLOUD ADS HOURS EXPIRED : {}", savedDate, hours, limitHours);
  // A negative age would otherwise pass as fresh under a positive limit, for as long as the clock
  // is behind the date.
  if (age.count() < 0) return true;  // a date ahead of the clock is not one we wrote
  return hours >= limitHours;
}

// New objects are built on each call, and the click flags are read at that moment. With A clicked
// and B and C not, the list A, B, C comes out as B, C, A.
CloudBannerList CloudAdsBannerCollection::OfKind(bool (*isKind)(const CloudAdsBanner&)) const {
  CloudBannerList fresh, clicked;
  for (const RawCloudAdsBanner& raw : banners) {
    std::shared_ptr<CloudAdsBanner> banner = CloudAdsBanner::Create(raw);
    if (!isKind(*banner)) continue;
    (banner->IsNew() ? fresh : clicked).push_back(std::move(banner));
  }
  fresh.insert(fresh.end(), clicked.begin(), clicked.end());
  return fresh;
}

OnAdsBannerViewedRequest::OnAdsBannerViewedRequest() : gamePackageId(PackageId()), os(Os()) {}

// The default constructor runs first and fills the app's own fields; an empty list of ids leaves
// rawBannerIds empty.
OnAdsBannerViewedRequest::OnAdsBannerViewedRequest(const std::vector<std::string>& ids) : OnAdsBannerViewedRequest() {
  rawBannerIds = fmt::format("{}", fmt::join(ids, ","));
}

const platform::JsonRecord<OnAdsBannerViewedRequest>& OnAdsBannerViewedRequest::Shape() {
  using R = OnAdsBannerViewedRequest;
  static const auto shape = platform::JsonRecord<R>()
                                .Field("rawBannerIds", &R::rawBannerIds)
                                .Field("gamePackageId", &R::gamePackageId)
                                .Field("os", &R::os);
  return shape;
}

OnAdsBannerClickedRequest::OnAdsBannerClickedRequest() : gamePackageId(PackageId()), os(Os()) {}

OnAdsBannerClickedRequest::OnAdsBannerClickedRequest(std::string id) : OnAdsBannerClickedRequest() {
  bannerId = std::move(id);
}

const platform::JsonRecord<OnAdsBannerClickedRequest>& OnAdsBannerClickedRequest::Shape() {
  using R = OnAdsBannerClickedRequest;
  static const auto shape = platform::JsonRecord<R>()
                                .Field("bannerId", &R::bannerId)
                                .Field("gamePackageId", &R::gamePackageId)
                                .Field("os", &R::os);
  return shape;
}

}  // namespace game
