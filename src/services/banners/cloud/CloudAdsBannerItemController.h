// CloudAdsBannerItemController: one promotion slot of a screen (the full-screen card, the
// home strip, the support panel's banner; ForceUpdateCloudBannerItemController for the
// update notice). The slot's builder (CloudBannerSlots.h) makes its parts and sets the
// handles; a part left unset is simply not used.
//  - Show(list): pages through `list` from its first banner; an empty list hides the slot.
//  - Show(banner): the text into `content`, the slot's shown part (`gShow`) on, the icon and
//    (when the banner has one and the slot a loader for it) the background fetched without a
//    cache; a picture that fails hides only itself. Next and previous show only when there is
//    more than one banner.
//  - Next / Previous: the next or previous banner, wrapping both ways, and a view report for
//    it.
//  - Click: the banner's OnClick (clicked flag, click report), its link opened through the
//    device (https only: the device refuses anything else) and "BannerAds:Click-" + adsId sent
//    to analytics.
//  - Hide: the shown part off (the close button of the full-screen card).
// Pictures are drawn only once they have loaded (no empty white box while they download).
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "services/banners/cloud/CloudAdsBannerRecords.h"

namespace engine { class GameObject; }
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace game {

class ImageLoader;

class CloudAdsBannerItemController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> gShow{};
  engine::Handle<ImageLoader> iconLoader{};
  engine::Handle<ImageLoader> backgroundLoader{};
  engine::Handle<engine::ui::Text> content{};
  engine::Handle<engine::ui::Button> btnNext{};
  engine::Handle<engine::ui::Button> btnPrev{};
  /// The slot's face: a tap on it is a click on the current banner.
  engine::Handle<engine::ui::Button> btnClick{};

  std::shared_ptr<CloudAdsBanner> current{};
  CloudBannerList banners{};
  int pageIndex = 0;

  void Start() override;
  void LateUpdate() override;

  virtual void Show(const CloudBannerList& list);
  virtual void Show(const std::shared_ptr<CloudAdsBanner>& banner);
  void Next();
  void Previous();
  void Click();
  void Hide();

  /// The shown part is on.
  bool shown() const;

 private:
  void Page(int step);
};

/// The force-update slot: shows only a ForceUpdateBanner that should show for this app.
class ForceUpdateCloudBannerItemController final : public CloudAdsBannerItemController {
 public:
  using CloudAdsBannerItemController::Show;
  void Show(const std::shared_ptr<CloudAdsBanner>& banner) override;
};

}  // namespace game
