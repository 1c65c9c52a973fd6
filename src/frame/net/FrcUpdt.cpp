/*
 * Sends the forced-update check through the shared backend path and builds the blocking notice
 * over the current screen. The two halves are independent: GetRequest hands the reply text to its
 * caller, and SetData draws whatever banner it is given. SetData works on the component's own
 * object, adding a canvas where needed, then a full cover that takes the clicks, then the text on
 * it.
 */
#include "frame/net/FrcUpdt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/views/AnalyticsTrackers.h"
#include "platform/device/DeviceAccess.h"

namespace game {

bool FrcUpdt::configured() const { return BackendSettings::Installed().configured(); }

void FrcUpdt::GetRequest(const std::string& json, std::function<void(const std::string&)> onSuccess,
                         std::function<void()> onFail, const std::string& /*backupObject*/) {
  // Passing false keeps the backup store out of it, and passing this component as host ties the
  // callbacks to its lifetime.
  GSRestAPI::Send(*this, stage, false, json, std::move(onSuccess), std::move(onFail));
}

void FrcUpdt::SetData(const BannerData& banner) {
  engine::Log().info("Force update {}", nlohmann::json{{"url", banner.url}, {"adsId", banner.adsId}}.dump());
  engine::GameObject& root = gameObject();
  auto* canvas = root.GetComponent<engine::ui::Canvas>();
  if (!canvas) canvas = &engine::ui::MakeCanvas(root, 100, 0.5f);
  // Set again because a canvas that was already on the object may carry another order.
  canvas->sortingOrder = 100;

  engine::ui::Image& cover = engine::ui::CreatePanel(root, "Cover", engine::Color::black(), 0);
  cover.rectTransform().Place({0.5f, 0.5f}, {2000, 2000});
  auto& button = cover.gameObject().AddComponent<engine::ui::Button>();
  button.targetGraphic = &cover;
  // The listener outlives this call, so it needs its own copy of the banner.
  const BannerData target = banner;
  button.onClick.AddListener([target] {
    // Without a device the link is not opened, but the click is still reported.
    if (platform::IDevice* device = platform::Device()) device->OpenUrl(target.url);
    SendDesignEvent("BannerAds:Click-" + target.adsId);
  });

  engine::ui::Text& text =
      engine::ui::CreateText(cover.gameObject(), "Notice", kNotice, 40, engine::ui::TextAnchor::MiddleCenter);
  text.rectTransform().Place({0.5f, 0.5f}, {500, 100});
  text.resizeTextForBestFit = true;
  text.resizeTextMinSize = 10;
  text.resizeTextMaxSize = 60;
  // Lets clicks on the words fall through to the cover, which holds the button.
  text.raycastTarget = false;
  isOverlayShown = true;
}

}  // namespace game
