// The JSON records of the cross-promotion banner service (AdsBannerApiClient):
//
//   GET  <base>?gamePackageId=..&os=..  -> CloudAdsBannerCollection
//   POST <base>/view   OnAdsBannerViewedRequest   {"rawBannerIds": "a,b", "gamePackageId", "os"}
//   POST <base>/click  OnAdsBannerClickedRequest  {"bannerId", "gamePackageId", "os"}
//
// The collection is also what the game caches (AdsBannerStorage, "AdsBannersCacheKey"), with
// `savedDate` the moment this game received it, in UTC ("2026-05-01T08:30:00Z"). The date the
// server puts in its reply is never trusted: Received() replaces it. Expired() treats every
// date it cannot trust (missing, unreadable, in the future) as expired, so a bad cache can only
// cause a fetch, never keep stale banners or none. Fields of the wrong kind keep their defaults.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/web/IRequestBody.h"

namespace game {

class CloudAdsBanner;

struct RawCloudAdsBanner {
  std::string id;
  /// The banner's kind: "home-banner", "home-fullscreen", "support", "force-update".
  std::string adsId;
  /// With escape sequences ("\n", "\u00e9"); CloudAdsBanner resolves them.
  std::string text;
  std::string url;
  std::string bgUrl;
  std::string imageUrl;
  std::vector<std::string> gamePackageIds;
  std::string gameVersion;

  static const platform::JsonRecord<RawCloudAdsBanner>& Shape();
};

using CloudBannerList = std::vector<std::shared_ptr<CloudAdsBanner>>;

struct CloudAdsBannerCollection {
  using TimePoint = std::chrono::system_clock::time_point;

  std::vector<RawCloudAdsBanner> banners;
  /// Kept and cached as received; not read.
  std::vector<std::string> bannerOrders;
  /// When this game received the collection (UTC ISO 8601); empty when unknown.
  std::string savedDate;

  static const platform::JsonRecord<CloudAdsBannerCollection>& Shape();

  /// A reply as the game keeps it: the server's savedDate replaced by `now`.
  static CloudAdsBannerCollection Received(CloudAdsBannerCollection reply, TimePoint now);
  /// The cached text as a collection: an empty or unreadable text (logged) gives a
  /// CachedAdsBannerCollection.
  static CloudAdsBannerCollection FromCache(std::string_view text);

  /// True when the collection is `limitHours` or more old at `now`, and whenever its date
  /// cannot be trusted: missing, unreadable ("Invalid parse date") or later than `now`. A
  /// limit of 0 or below makes every collection expired.
  bool Expired(TimePoint now, int limitHours) const;

  /// The banners of kind `Kind`: the ones not clicked yet first, then the clicked ones, each
  /// group in list order. Banners of unknown kind are never listed.
  template <typename Kind>
  CloudBannerList GetBanner() const {
    return OfKind([](const CloudAdsBanner& b) { return dynamic_cast<const Kind*>(&b) != nullptr; });
  }

  std::string ToJsonText() const { return Shape().Write(*this); }

 private:
  CloudBannerList OfKind(bool (*isKind)(const CloudAdsBanner&)) const;
};

/// What the game starts from when nothing (usable) is cached: no banners and no date, hence
/// always expired.
struct CachedAdsBannerCollection : CloudAdsBannerCollection {};

/// Banner ids joined by "," (the view report).
struct OnAdsBannerViewedRequest {
  std::string rawBannerIds;
  std::string gamePackageId;
  std::string os;

  OnAdsBannerViewedRequest();
  explicit OnAdsBannerViewedRequest(const std::vector<std::string>& ids);
  static const platform::JsonRecord<OnAdsBannerViewedRequest>& Shape();
};

struct OnAdsBannerClickedRequest {
  std::string bannerId;
  std::string gamePackageId;
  std::string os;

  OnAdsBannerClickedRequest();
  explicit OnAdsBannerClickedRequest(std::string id);
  static const platform::JsonRecord<OnAdsBannerClickedRequest>& Shape();
};

}  // namespace game
