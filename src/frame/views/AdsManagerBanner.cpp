// The ad manager's bottom banner: created on the first show, loaded once, shown and hidden by
// the config tests, and its shape handed to the banner area. A banner that loads late appears
// only when it is still wanted; one that fails to load is dropped, so the next show creates a
// new one.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/AdsManager.h"
#include "frame/views/AnalyticsTrackers.h"
#include "frame/views/BannerArea.h"
#include "frame/views/LevelController.h"
#include "platform/ads/AdNetworks.h"

namespace game {
namespace {

using platform::AdKind;

constexpr std::size_t kBanner = static_cast<std::size_t>(AdKind::Banner);

/// Banners in play are on and enough songs were played for them.
bool BannerAllowedInGame() {
  return GameConfig::bannerInGame >= 1 && ProgressPrefs::GetSongPlayCount() >= GameConfig::playsBeforeGameBanner;
}

bool InGameScene() {
  const LevelController* level = LevelController::ins.get();
  return level && engine::Engine::Get().scenes().activeSceneName() == level->GetSceneGameName();
}

}  // namespace

void AdsManager::showBannerView(bool checkConfig) {
  if (AdsManager* m = ins.get()) m->ShowBanner(checkConfig);
}

void AdsManager::hideBannerView(bool force) {
  if (AdsManager* m = ins.get()) m->HideBanner(force);
}

void AdsManager::RemoveAdsSuccess() {
  AdsManager* m = ins.get();
  if (!m) return;
  m->adsRemoved = true;
  if (!m->bannerView) return;
  if (platform::IAdNetwork* primary = Primary()) primary->SetBannerVisible(false);
  BannerArea::SetBannerShape(0);
}

void AdsManager::ShowBanner(bool checkConfig) {
  if (checkConfig && InGameScene() && !BannerAllowedInGame()) {
    engine::Log().info("Skip show banner ads in game because of config");
    return;
  }
  engine::Log().info("showBannerView");
  isShowBanner = true;
  if (adsRemoved) return;  // wanted, but no banner is made or shown any more
  if (bannerView) {
    ShowCreatedBanner();
    return;
  }
  SendDesignEvent("Ads:FailedShow:bannerView");
  CreateBanner();
}

void AdsManager::HideBanner(bool force) {
  // Not forced, the banner stays exactly where a checked show would put it: in play only
  // when banners in play are on and enough songs were played.
  if (!force && BannerAllowedInGame()) return;
  engine::Log().info("Hide banner view");
  if (bannerView) {
    if (platform::IAdNetwork* primary = Primary()) primary->SetBannerVisible(false);
    BannerArea::SetBannerShape(0);
  }
  isShowBanner = false;
}

void AdsManager::ShowCreatedBanner() {
  platform::IAdNetwork* primary = Primary();
  if (!primary) return;
  primary->SetBannerVisible(true);  // a banner still loading appears once it has loaded
  const auto [width, height] = primary->bannerSize();
  engine::Log().info("Banner size {}x{}", width, height);
  // Still loading, the banner has no size yet: the area keeps its lift until it has one.
  if (width > 0) BannerArea::SetBannerShape(static_cast<float>(height) / static_cast<float>(width));
}

void AdsManager::CreateBanner() {
  platform::IAdNetwork* primary = Primary();
  // Before the network is ready nothing is made: its ready step shows the banner if wanted.
  if (adsRemoved || bannerView || !primary || !primary->initialized()) return;
  bannerView = true;
  primary->SetBannerVisible(false);  // shown by the loaded step, when still wanted
  const uint64_t generation = ++loadGeneration_[kBanner];
  primary->Load(AdKind::Banner, adsData.primaryBannerId,
                [self = engine::Handle<AdsManager>(this), generation](const platform::AdLoadResult& r) {
                  AdsManager* m = self.get();
                  if (!m || generation != m->loadGeneration_[kBanner]) return;  // dropped meanwhile
                  if (r.ok) m->OnBannerLoaded();
                  else m->OnBannerFailedToLoad(r.message);
                });
}

void AdsManager::OnBannerLoaded() {
  if (!bannerView) return;
  if (isShowBanner && !adsRemoved) {
    ShowCreatedBanner();
  } else if (platform::IAdNetwork* primary = Primary()) {
    primary->SetBannerVisible(false);
    engine::Log().info("ads: the banner loaded while not wanted; kept hidden");
  }
}

void AdsManager::OnBannerFailedToLoad(const std::string& message) {
  DropBanner();
  SendDesignEvent("Ads:OnAdFailedToLoad:BannerView");
  engine::Log().info("Fail to load banner {}", message);
}

void AdsManager::DropBanner() {
  if (platform::IAdNetwork* primary = Primary()) {
    primary->Release(AdKind::Banner);
    primary->SetBannerVisible(false);
  }
  ++loadGeneration_[kBanner];
  bannerView = false;
  BannerArea::SetBannerShape(0);
}

}  // namespace game
