// CloudAdsBannerController: fills a screen's promotion slots from the banner service. The
// screen sets the slots it has (the home screen: full-screen, home and force-update; the
// support panel: support); a slot left unset is skipped.
//
// Start, checked every frame until it has run once:
//  1. wait for the remote values (RemoteConfig::ins->isLoad); the slots stay hidden meanwhile;
//  2. stop for good when the house banners are on ("UNAB" >= 1), promotions are off
//     ("ISSHADSPU" <= 0) or the online services are off ("ISCLLAPI" <= 0);
//  3. read the cache: a fresh one ("CLADSBNHRS" hours, see CloudAdsBannerCollection::Expired)
//     is shown ("LOAD BANNER FROM CACHE"); otherwise the banners are fetched, and on success
//     stamped with the time of receipt, kept as the new cache and shown. A failed fetch logs
//     "Could not get banner" and the slots stay hidden.
// Show: each slot gets the banners of its kind, unclicked first (an empty list hides it); the
// full-screen card shows once per run. Then one view report names the first banner of every
// slot that shows one.
// A reply that arrives after the screen is gone is still cached, and shown nowhere.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/banners/cloud/CloudAdsBannerItemController.h"

namespace game {

class CloudAdsBannerController final : public engine::Component {
 public:
  engine::Handle<CloudAdsBannerItemController> fullScreenAdsBanner{};
  engine::Handle<CloudAdsBannerItemController> homeAdsBanner{};
  engine::Handle<CloudAdsBannerItemController> supportAdsBanner{};
  engine::Handle<ForceUpdateCloudBannerItemController> forceUpdateBanner{};
  bool started = false;
  bool destroyed = false;

  void Update() override;
  void OnDestroy() override { destroyed = true; }

  /// Puts `collection` into the slots and reports what they show.
  void Show(const CloudAdsBannerCollection& collection);

  /// The full-screen card has been shown this run (tests put it back).
  static inline bool fullScreenShown = false;

 private:
  void Begin();
};

}  // namespace game
