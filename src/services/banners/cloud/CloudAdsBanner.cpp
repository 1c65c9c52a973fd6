/*
 * Turns a raw record of the banner service into an object whose class tells its kind, which is how
 * the lists pick banners out later. The text is made plain at construction, while the click flag
 * stays in storage under Id, so two objects made from one record agree on IsNew. Whether an update
 * notice applies is worked out again on each call.
 */
#include "services/banners/cloud/CloudAdsBanner.h"

#include <set>

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/storage/StorageHub.h"
#include "platform/device/DeviceAccess.h"
#include "services/banners/cloud/AdsBannerApiClient.h"
#include "services/banners/cloud/BannerText.h"
#include "services/banners/cloud/DottedVersion.h"

namespace game {

CloudAdsBanner::CloudAdsBanner(const RawCloudAdsBanner& raw)
    : Id(raw.id),
      AdsId(raw.adsId),
      Content(StripRichTextTags(UnescapeBannerText(raw.text))),
      GameUrl(raw.url),
      BackgroundUrl(raw.bgUrl),
      IconUrl(raw.imageUrl) {}

std::shared_ptr<CloudAdsBanner> CloudAdsBanner::Create(const RawCloudAdsBanner& raw) {
  if (raw.adsId == "home-banner") return std::make_shared<HomeBanner>(raw);
  if (raw.adsId == "home-fullscreen") return std::make_shared<HomeFullscreenBanner>(raw);
  if (raw.adsId == "support") return std::make_shared<SupportBanner>(raw);
  if (raw.adsId == "force-update") return std::make_shared<ForceUpdateBanner>(raw);
  // An unknown kind still gives an object, so OfKind can use the result without a null check.
  return std::make_shared<EmptyBanner>(raw);
}

bool CloudAdsBanner::IsNew() const { return !StorageHub::Instance().GetAdsBannerStorage().IsClicked(Id); }

void CloudAdsBanner::OnClick() {
  StorageHub::Instance().GetAdsBannerStorage().MarkClicked(Id);
  ReportClick();
}

void CloudAdsBanner::ReportClick() const {
  if (AdsBannerApiClient* client = AdsBannerClient()) client->ReportClick(OnAdsBannerClickedRequest(Id));
}

ForceUpdateBanner::ForceUpdateBanner(const RawCloudAdsBanner& raw)
    : CloudAdsBanner(raw), RequiredVersion(raw.gameVersion) {
  // An empty list leaves PackageId unset, and ShouldShow then answers false.
  if (!raw.gamePackageIds.empty()) PackageId = raw.gamePackageIds.front();
}

bool ForceUpdateBanner::ShouldShow(std::string_view appPackageId, std::string_view appVersion) const {
  engine::Log().info("Force update's package id: {}", PackageId.value_or(""));
  engine::Log().info("Gameversion: {}", appVersion);
  if (!PackageId || *PackageId != appPackageId) return false;
  const std::optional<bool> lower = VersionLower(appVersion, RequiredVersion);
  if (!lower) {
    // Shared by all banners of the run: the same banner is checked when the list is filtered and
    // again when its slot shows it, and the warning would repeat each time.
    static std::set<std::string, std::less<>> reported;
    const std::string pair = std::string(appVersion) + " / " + RequiredVersion;
    if (reported.insert(pair).second)
      engine::Log().warn("force-update banner {}: version \"{}\" or \"{}\" is not dotted numbers; not shown", Id,
                         appVersion, RequiredVersion);
    return false;
  }
  return *lower;
}

bool ForceUpdateBanner::ShouldShow() const {
  const std::string package = platform::Device() ? platform::Device()->packageId() : std::string();
  return ShouldShow(package, GameConfig::gameVersion);
}

void ForceUpdateBanner::OnClick() { ReportClick(); }

}  // namespace game
