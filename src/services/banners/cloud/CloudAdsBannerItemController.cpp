/*
 * Drives one promotion slot: Start ties the buttons to it, Show puts a banner's text and pictures
 * into its parts, and LateUpdate uncovers a picture once its texture is there. The members
 * banners, pageIndex and current go together and are brought up to date before the single banner
 * is shown. That last step is virtual, which lets the update notice decide for itself whether to
 * appear.
 */
#include "services/banners/cloud/CloudAdsBannerItemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/device/DeviceAccess.h"
#include "services/banners/cloud/AdsBannerApiClient.h"
#include "services/banners/cloud/CloudAdsBanner.h"
#include "songdata/download/ImageLoader.h"

namespace game {
namespace {

void Wire(const engine::Handle<engine::ui::Button>& button, engine::Handle<CloudAdsBannerItemController> item,
          void (CloudAdsBannerItemController::*fn)()) {
  // A button the slot lacks is passed over. The listener holds a handle, so a tap that comes after
  // the slot is gone does nothing.
  if (engine::ui::Button* b = button.get())
    b->onClick.AddListener([item, fn] {
      if (CloudAdsBannerItemController* i = item.get()) (i->*fn)();
    });
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

/// Starts `url` into `loader`, its picture hidden until it has loaded.
void Load(ImageLoader& loader, const std::string& url) {
  loader.gameObject().SetActive(true);  // the download is a routine of the loader
  // Without this the last banner's picture would stay visible beside the new text until the
  // download ends, since Reveal goes by the texture alone.
  if (engine::ui::RawImage* image = loader.rawImage.get()) image->texture = nullptr;
  loader.LoadFromUrlWithoutCache(url);
}

/// A loaded picture drawn at its own shape; nothing drawn before it has loaded.
void Reveal(const engine::Handle<ImageLoader>& handle) {
  ImageLoader* loader = handle.get();
  engine::ui::RawImage* image = loader ? loader->rawImage.get() : nullptr;
  if (!image) return;
  image->SetColor(engine::Color{1, 1, 1, image->texture ? 1.0f : 0.0f});
  // The height test also keeps the division below from a zero; a 300 by 150 picture gives 2.0.
  if (!image->texture || image->texture->height() <= 0) return;
  if (auto* fitter = image->gameObject().GetComponent<engine::ui::AspectRatioFitter>())
    fitter->aspectRatio = static_cast<float>(image->texture->width()) / static_cast<float>(image->texture->height());
}

}  // namespace

void CloudAdsBannerItemController::Start() {
  engine::Handle<CloudAdsBannerItemController> self(this);
  Wire(btnNext, self, &CloudAdsBannerItemController::Next);
  Wire(btnPrev, self, &CloudAdsBannerItemController::Previous);
  Wire(btnClick, self, &CloudAdsBannerItemController::Click);
}

void CloudAdsBannerItemController::LateUpdate() {
  Reveal(iconLoader);
  Reveal(backgroundLoader);
}

bool CloudAdsBannerItemController::shown() const {
  const engine::GameObject* object = gShow.get();
  return object && object->activeSelf();
}

void CloudAdsBannerItemController::Show(const CloudBannerList& list) {
  // Stored before the banner is shown, because the single-banner Show reads the size of this list
  // to decide on the paging buttons.
  banners = list;
  pageIndex = 0;
  if (banners.empty()) {
    current = nullptr;
    Hide();
    return;
  }
  current = banners.front();
  Show(current);
}

void CloudAdsBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
  if (!banner) return;
  if (engine::ui::Text* text = content.get()) text->SetText(banner->Content);
  SetActive(gShow, true);
  const bool paging = banners.size() > 1;
  if (engine::ui::Button* b = btnNext.get()) b->gameObject().SetActive(paging);
  if (engine::ui::Button* b = btnPrev.get()) b->gameObject().SetActive(paging);
  if (ImageLoader* icon = iconLoader.get()) {
    if (!banner->IconUrl.empty())
      Load(*icon, banner->IconUrl);
    else
      icon->gameObject().SetActive(false);
  }
  if (ImageLoader* background = backgroundLoader.get()) {
    if (banner->HasBackground())
      Load(*background, banner->BackgroundUrl);
    else
      background->gameObject().SetActive(false);
  }
}

void CloudAdsBannerItemController::Page(int step) {
  if (banners.empty()) {
    Hide();
    return;
  }
  const int count = static_cast<int>(banners.size());
  // The remainder keeps the sign of its left side in C++, hence the added count: with 3 banners,
  // stepping back from 0 gives -1, then 2, and stepping on from 2 gives 0.
  pageIndex = ((pageIndex + step) % count + count) % count;
  current = banners[static_cast<std::size_t>(pageIndex)];
  Show(current);
  // This covers pages only; the first banner of a list is reported by CloudAdsBannerController.
  if (AdsBannerApiClient* client = AdsBannerClient()) client->ReportView(OnAdsBannerViewedRequest({current->Id}));
}

void CloudAdsBannerItemController::Next() { Page(1); }
void CloudAdsBannerItemController::Previous() { Page(-1); }

void CloudAdsBannerItemController::Click() {
  if (!current) return;
  engine::Log().info("On banner clicked: {}, {}", current->AdsId, current->Id);
  // The click is noted before the link opens, as opening it may take the player out of the app.
  current->OnClick();
  if (platform::IDevice* device = platform::Device()) device->OpenUrl(current->GameUrl);  // https only
  AnalyticsTrackers::Instance().bannerClickTracker->OnBannerClick(current->AdsId);
}

void CloudAdsBannerItemController::Hide() { SetActive(gShow, false); }

void ForceUpdateCloudBannerItemController::Show(const std::shared_ptr<CloudAdsBanner>& banner) {
  const auto* update = dynamic_cast<const ForceUpdateBanner*>(banner.get());
  // A null pointer or another kind hides the slot here, where the base class would ignore a null
  // and leave the slot as it was. After Show for a list, current stays set even when the banner is
  // refused, so callers have to ask shown() as well.
  if (!update || !update->ShouldShow()) {
    Hide();
    return;
  }
  CloudAdsBannerItemController::Show(banner);
}

}  // namespace game
