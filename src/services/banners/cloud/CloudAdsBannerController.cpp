/*
 * Brings promotions from the cache or the service to a screen's slots, one time per controller.
 * Update waits for the remote values, Begin picks the source, and both sources end in Show. Show
 * hands each slot its own kind and gathers the ids that became visible into one view report.
 */
#include "services/banners/cloud/CloudAdsBannerController.h"

#include "engine/core/Log.h"
#include "frame/config/GameConfig.h"
#include "frame/config/RemoteConfig.h"
#include "frame/storage/StorageHub.h"
#include "frame/views/GameClock.h"
#include "services/banners/cloud/AdsBannerApiClient.h"
#include "services/banners/cloud/CloudAdsBanner.h"

namespace game {
namespace {

/// Shows `list` in `slot` when the screen has that slot; the id of the banner it shows first
/// goes to `viewed`.
template <typename Item>
void Fill(const engine::Handle<Item>& slot, const CloudBannerList& list, std::vector<std::string>& viewed) {
  Item* item = slot.get();
  if (!item) return;
  item->Show(list);
  // Visibility is asked after Show, because a slot may refuse its banner and hide; such a banner
  // must not count as viewed.
  if (item->shown() && item->current && !item->current->Id.empty()) viewed.push_back(item->current->Id);
}

CloudBannerList ToShow(CloudBannerList updates) {
  // The slot tries just the first banner of its list, so a notice for another app at the front
  // would hide a fitting one behind it. The cast holds because the list comes from GetBanner for
  // ForceUpdateBanner.
  std::erase_if(updates, [](const std::shared_ptr<CloudAdsBanner>& b) {
    return !static_cast<const ForceUpdateBanner&>(*b).ShouldShow();
  });
  return updates;
}

}  // namespace

void CloudAdsBannerController::Update() {
  if (started) return;
  RemoteConfig* remote = RemoteConfig::ins.get();
  if (!remote || !remote->isLoad) return;
  // Set before Begin, so a switched-off feature or a failed fetch is not tried again on the next
  // frame.
  started = true;
  Begin();
}

void CloudAdsBannerController::Begin() {
  if (GameConfig::useHouseBanners >= 1 || GameConfig::showPromoBanners <= 0 ||
      GameConfig::onlineServicesEnabled <= 0)
    return;
  IAdsBannerStorage& storage = StorageHub::Instance().GetAdsBannerStorage();
  const CloudAdsBannerCollection cached = CloudAdsBannerCollection::FromCache(storage.LoadCache());
  if (!cached.Expired(GameClock::Now(), GameConfig::cloudBannerCacheHours)) {
    engine::Log().info("LOAD BANNER FROM CACHE");
    Show(cached);
    return;
  }
  AdsBannerApiClient* client = AdsBannerClient();
  if (!client) return;
  // The reply can outlive this screen, so the callback holds a handle and asks it again on
  // arrival.
  engine::Handle<CloudAdsBannerController> self(this);
  client->GetBanners(
      [self](CloudAdsBannerCollection reply) {
        const CloudAdsBannerCollection received = CloudAdsBannerCollection::Received(std::move(reply), GameClock::Now());
        StorageHub::Instance().GetAdsBannerStorage().SaveCache(received.ToJsonText());
        if (CloudAdsBannerController* controller = self.get()) controller->Show(received);
      },
      [] { engine::Log().warn("Could not get banner"); });
}

void CloudAdsBannerController::Show(const CloudAdsBannerCollection& collection) {
  if (destroyed) return;
  engine::Log().debug("cloud banners: {}", collection.ToJsonText());
  std::vector<std::string> viewed;
  if (fullScreenAdsBanner && !fullScreenShown) {
    const std::size_t before = viewed.size();
    Fill(fullScreenAdsBanner, collection.GetBanner<HomeFullscreenBanner>(), viewed);
    // Stays false when no card appeared, so a later Show can still try; the flag is static and
    // outlives this controller.
    fullScreenShown = viewed.size() > before;
  }
  Fill(homeAdsBanner, collection.GetBanner<HomeBanner>(), viewed);
  Fill(supportAdsBanner, collection.GetBanner<SupportBanner>(), viewed);
  Fill(forceUpdateBanner, ToShow(collection.GetBanner<ForceUpdateBanner>()), viewed);
  if (viewed.empty()) return;
  if (AdsBannerApiClient* client = AdsBannerClient()) client->ReportView(OnAdsBannerViewedRequest(viewed));
}

}  // namespace game
