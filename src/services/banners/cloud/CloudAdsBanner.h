// CloudAdsBanner: one promotion ready for a slot, made from a RawCloudAdsBanner by Create(),
// which picks its kind from `adsId`:
//   "home-banner" HomeBanner, "home-fullscreen" HomeFullscreenBanner, "support" SupportBanner,
//   "force-update" ForceUpdateBanner, anything else (or none) EmptyBanner (never shown).
// Content is the raw text with its escapes resolved and rich-text tags dropped. Whether a
// banner was clicked lives in the ads-banner store (StorageHub), so it outlasts the run.
// OnClick marks the banner clicked (not a force-update one) and reports the click to the
// service (a failed report is logged and forgotten). Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/banners/cloud/CloudAdsBannerRecords.h"

namespace game {

class CloudAdsBanner {
 public:
  explicit CloudAdsBanner(const RawCloudAdsBanner& raw);
  virtual ~CloudAdsBanner() = default;

  static std::shared_ptr<CloudAdsBanner> Create(const RawCloudAdsBanner& raw);

  std::string Id;
  std::string AdsId;
  std::string Content;
  std::string GameUrl;
  std::string BackgroundUrl;
  std::string IconUrl;

  /// Not clicked yet.
  bool IsNew() const;
  bool HasBackground() const { return !BackgroundUrl.empty(); }
  virtual void OnClick();

 protected:
  void ReportClick() const;
};

class HomeBanner final : public CloudAdsBanner {
  using CloudAdsBanner::CloudAdsBanner;
};
class HomeFullscreenBanner final : public CloudAdsBanner {
  using CloudAdsBanner::CloudAdsBanner;
};
class SupportBanner final : public CloudAdsBanner {
  using CloudAdsBanner::CloudAdsBanner;
};
class EmptyBanner final : public CloudAdsBanner {
  using CloudAdsBanner::CloudAdsBanner;
};

/// Asks the players of one app (PackageId) with a version lower than RequiredVersion to
/// update. Clicking it does not mark it clicked: it keeps asking until the app is updated.
class ForceUpdateBanner final : public CloudAdsBanner {
 public:
  explicit ForceUpdateBanner(const RawCloudAdsBanner& raw);

  std::string RequiredVersion;
  /// The first of the raw banner's package ids; none when it lists none.
  std::optional<std::string> PackageId;

  /// True when the banner is for `appPackageId` and `appVersion` is lower than
  /// RequiredVersion ("3.7.2" < "3.7.10"). A version that is not dotted numbers never shows
  /// the banner (logged once per text).
  bool ShouldShow(std::string_view appPackageId, std::string_view appVersion) const;
  /// The same for this app (the device's package id, GameConfig::gameVersion).
  bool ShouldShow() const;

  void OnClick() override;
};

}  // namespace game
