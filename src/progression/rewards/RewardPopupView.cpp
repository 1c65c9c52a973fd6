/*
 * Builds the reward popup's object tree and wires it to its two components. RewardSystem sits on
 * the canvas and RewardReceivedPopup on the dim below it, so closing the popup deactivates the dim
 * and leaves the system active. The system reaches the popup through a handle, and the popup
 * reaches its picture, text and container the same way, so these must be set before the first
 * reward is shown.
 */
#include "progression/rewards/RewardPopupView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/popups/PopupKit.h"
#include "progression/rewards/RewardReceivedPopup.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

namespace ui = engine::ui;

constexpr engine::Color kDim{0.03f, 0.02f, 0.08f, 0.62f};
constexpr engine::Color kCardFallback{0.93f, 0.92f, 0.98f, 1};
constexpr engine::Color kFrameFallback{1.0f, 0.97f, 0.90f, 1};
constexpr engine::Vec2 kCardSize{520, 560};
// The 236-wide picture leaves a margin of 32 on each side of the 300 box.
constexpr float kPictureBox = 300;   // the framed square of the icon form
constexpr float kPictureWidth = 236;  // the picture inside it; its height follows the picture

// Sizes follow the card: at a card width of 520 the plate is 420 wide and its text area 390.
ui::Text& Title(engine::GameObject& card, const screens::ScreenArt& art) {
  ui::Image& plate = screens::FramePanel(card, "Header", art, "header", ui::theme::kAccentDark);
  plate.rectTransform().Place({0.5f, 1}, {kCardSize.x - 100, 92}, {0, 0});
  ui::Text& title = ui::CreateText(plate.gameObject(), "Title", "New reward!", 40, ui::TextAnchor::MiddleCenter,
                                   screens::kCream);
  title.fontStyle = ui::FontStyle::Bold;
  title.outlineWidth = 3;
  title.outlineColor = screens::kInk;
  title.rectTransform().Place({0.5f, 0.5f}, {kCardSize.x - 130, 80}, {0, 4});
  return title;
}

}  // namespace

RewardSystem& CreateRewardSystem() {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  engine::GameObject& canvas = ui::CreateCanvas("RewardPopupCanvas", kRewardPopupSortingOrder).gameObject();
  layout::FitScreenCanvas(canvas);  // the card fits a wide window by its height
  auto& system = canvas.AddComponent<RewardSystem>();

  ui::Image& dim = ui::CreatePanel(canvas, "RewardReceivedPopup", kDim, 0);
  dim.rectTransform().Stretch();
  dim.raycastTarget = true;  // the screen below takes no touches while a card is up
  auto& popup = dim.gameObject().AddComponent<RewardReceivedPopup>();
  // The popup shows and hides the very object it sits on.
  popup.popup = engine::Handle<engine::GameObject>(&dim.gameObject());

  ui::Image& card = screens::FramePanel(dim.gameObject(), "Card", art, "popup", kCardFallback);
  card.rectTransform().Place({0.5f, 0.5f}, kCardSize, {0, 0});
  Title(card.gameObject(), art);

  // The picture box and the text below share the same centre. They don't clash, because the text
  // form hides this container and the icon form empties the text.
  ui::RectTransform& container = ui::CreateRect(card.gameObject(), "Container");
  container.Place({0.5f, 0.5f}, {kPictureBox, kPictureBox}, {0, -24});
  ui::Image& frame = screens::FramePanel(container.gameObject(), "Frame", art, "plate_light", kFrameFallback);
  frame.rectTransform().Stretch();
  ui::Image& icon = ui::CreatePanel(container.gameObject(), "Icon", engine::Color::white(), 0);
  // The square is only a starting size; the popup refits the height to each picture it shows.
  icon.rectTransform().Place({0.5f, 0.5f}, {kPictureWidth, kPictureWidth}, {0, 0});
  icon.raycastTarget = false;

  ui::Text& text =
      ui::CreateText(card.gameObject(), "Text", "", 32, ui::TextAnchor::MiddleCenter, popups::kDialogText);
  text.fontStyle = ui::FontStyle::Bold;
  text.lineSpacing = 1.15f;
  text.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  text.rectTransform().Place({0.5f, 0.5f}, {kCardSize.x - 110, 300}, {0, -24});

  ui::Button& close = screens::RoundButton(card.gameObject(), "Close", art, "round_close", "X");
  ui::RectOf(close.gameObject()).Place({1, 1}, {88, 88}, {-14, -14});
  // The listener captures a handle and checks it at each press, so it does nothing if the popup is
  // gone by then.
  const engine::Handle<RewardReceivedPopup> handle(&popup);
  close.onClick.AddListener([handle] {
    if (RewardReceivedPopup* p = handle.get()) p->Hide();
  });

  popup.rewardIcon = engine::Handle<ui::Image>(&icon);
  popup.rewardText = engine::Handle<ui::Text>(&text);
  popup.container = engine::Handle<engine::GameObject>(&container.gameObject());
  system.rewardReceivedPopup = engine::Handle<RewardReceivedPopup>(&popup);
  // The card starts closed; RewardReceivedPopup::isOpen answers false while this object is
  // inactive.
  dim.gameObject().SetActive(false);
  return system;
}

}  // namespace game
