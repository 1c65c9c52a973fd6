/*
 * Builds three dialogs in code, each on a canvas of its own with the same sorting order. Each
 * maker loads the kit, creates the controls, stores them in the dialog component's handles and
 * returns that component with the dialog out of view. The common and warning dialogs start
 * inactive, while the rate dialog starts active but placed far below the centre.
 */
#include "frame/ui/popups/PopupViews.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/ui/popups/CommonPopup.h"
#include "frame/ui/popups/PopupKit.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/ui/popups/SomethingWentWrong.h"

namespace game {
namespace {

namespace ui = engine::ui;
using popups::kDialogText;
using popups::KitButton;
using popups::KitPanel;
using popups::PopupKit;

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kPanelFallback{0.93f, 0.92f, 0.98f, 1};
constexpr float kDialogWidth = 560;
constexpr float kButtonWidth = 420, kButtonHeight = 68, kButtonGap = 12;
// Indexed by button number, so raising kButtonCount needs another frame name here: a missing one
// would be a null pointer.
constexpr const char* kButtonFrames[CommonPopup::kButtonCount] = {"button_mint", "button_sky", "button_orange",
                                                                  "button_purple"};

engine::GameObject& DialogCanvas(const char* name) {
  return ui::CreateCanvas(name, kDialogSortingOrder).gameObject();
}

// `top` is the distance down from the parent's top edge, since anchor and pivot are both at top
// centre. For the common dialog the title covers 30 to 86 and the message starts at 96, a gap of
// 10.
ui::Text& DialogText(engine::GameObject& parent, const char* name, int size, float top, float height, bool bold) {
  ui::Text& t = ui::CreateText(parent, name, "", size, ui::TextAnchor::MiddleCenter, kDialogText);
  t.fontStyle = bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
  t.horizontalOverflow = ui::HorizontalWrapMode::Wrap;
  t.rectTransform().Place({0.5f, 1}, {kDialogWidth - 80, height}, {0, -top}, {0.5f, 1});
  return t;
}

ui::Text* LabelOf(ui::Button& b) { return b.gameObject().GetComponentInChildren<ui::Text>(); }

}  // namespace

CommonPopup& CreateCommonPopup() {
  const PopupKit kit = PopupKit::Load();
  engine::GameObject& root = DialogCanvas("CommonPopup");
  auto& dialog = root.AddComponent<CommonPopup>();
  // The component sits on the root and only this child is switched on and off, so closing the
  // dialog does not deactivate the component itself.
  ui::RectTransform& container = ui::CreateRect(root, "Container");
  container.Stretch();
  // Created before the panel, so the panel comes later among the siblings and lies over it.
  ui::Button& touchOut = ui::CreateButton(container.gameObject(), "TouchOut", "", kDim);
  ui::RectOf(touchOut.gameObject()).Stretch();
  touchOut.gameObject().GetComponent<ui::Image>()->SetColor(kDim);
  touchOut.gameObject().AddComponent<ButtonSound>(ButtonSoundType::se_bt_cancel);

  // Gives 4 x (68 + 12) = 320, and so a panel height of 80 + 200 + 320 + 30 = 630. The button area
  // starts 290 below the top and ends at 610, leaving 20 under it.
  const float buttonsHeight = CommonPopup::kButtonCount * (kButtonHeight + kButtonGap);
  const float height = 80 + 200 + buttonsHeight + 30;
  ui::Image& panel = KitPanel(container.gameObject(), "Dialog", kit, "popup", kPanelFallback, 1.4f);
  panel.rectTransform().Place({0.5f, 0.5f}, {kDialogWidth, height});
  dialog.titleText = &DialogText(panel.gameObject(), "Title", 36, 30, 56, true);
  dialog.messageText = &DialogText(panel.gameObject(), "Message", 26, 96, 180, false);
  // Narrows the message from the 480 units DialogText gives to 460; the height stays 180.
  dialog.messageText->rectTransform().SetSizeDelta({kDialogWidth - 100, 180});

  ui::RectTransform& row = ui::CreateRect(panel.gameObject(), "Buttons");
  row.Place({0.5f, 1}, {kButtonWidth, buttonsHeight}, {0, -290}, {0.5f, 1});
  auto& stack = row.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  stack.spacing = kButtonGap;
  stack.childAlignment = ui::TextAnchor::LowerCenter;  // fewer buttons leave room under the message
  // Without forced expansion the buttons are not stretched over the whole area when only one or
  // two are shown.
  stack.childForceExpandWidth = stack.childForceExpandHeight = false;
  for (int i = 0; i < CommonPopup::kButtonCount; ++i) {
    ui::Button& b = KitButton(row.gameObject(), "Button" + std::to_string(i + 1), "", kit, kButtonFrames[i]);
    ui::RectOf(b.gameObject()).SetSizeDelta({kButtonWidth, kButtonHeight});
    dialog.buttons[i] = &b;
    dialog.buttonTexts[i] = LabelOf(b);
  }
  // These handles must be set before the dialog's Start runs: it binds listeners once and skips
  // any handle that is null.
  dialog.buttonClose = &touchOut;
  dialog.container = &container.gameObject();
  container.gameObject().SetActive(false);
  return dialog;
}

SomethingWentWrong& CreateSomethingWentWrong() {
  const PopupKit kit = PopupKit::Load();
  engine::GameObject& canvas = DialogCanvas("SomethingWentWrongCanvas");
  ui::Image& dim = ui::CreatePanel(canvas, "SomethingWentWrong", kDim, 0);
  dim.rectTransform().Stretch();
  // Unlike the common dialog, this component sits on the very object that is switched off below;
  // the canvas above it stays active.
  auto& warning = dim.gameObject().AddComponent<SomethingWentWrong>();
  ui::Image& panel = KitPanel(dim.gameObject(), "Panel", kit, "dialog_box", kPanelFallback, 1.4f);
  panel.rectTransform().Place({0.5f, 0.5f}, {kDialogWidth, 380});
  warning.txtTitle = &DialogText(panel.gameObject(), "Title", 34, 30, 56, true);
  warning.txtTitle->SetText(SomethingWentWrong::kDefaultTitle);
  warning.txtContent = &DialogText(panel.gameObject(), "Content", 26, 96, 150, false);
  ui::Button& ok = KitButton(panel.gameObject(), "OK", "OK", kit, "button_sky", ButtonSoundType::se_bt_ok);
  // Measured up from the bottom edge, the button covers 40 to 108. The content ends 246 below the
  // top of the 380-unit panel, 134 above its bottom, so 26 units stay free between them.
  ui::RectOf(ok.gameObject()).Place({0.5f, 0}, {240, kButtonHeight}, {0, 40}, {0.5f, 0});
  // A handle is captured instead of the reference, so the listener does nothing once the warning
  // is gone.
  engine::Handle<SomethingWentWrong> h(&warning);
  ok.onClick.AddListener([h] {
    if (SomethingWentWrong* w = h.get()) w->Hide();
  });
  dim.gameObject().SetActive(false);
  return warning;
}

RatePopup& CreateRatePopup() {
  const PopupKit kit = PopupKit::Load();
  engine::GameObject& canvas = DialogCanvas("RatePopupCanvas");
  ui::RectTransform& shown = ui::CreateRect(canvas, "ShowPos");
  // The two markers have no size because only their positions matter.
  shown.Place({0.5f, 0.5f}, {0, 0}, {0, 0});
  ui::RectTransform& hidden = ui::CreateRect(canvas, "HidePos");
  hidden.Place({0.5f, 0.5f}, {0, 0}, {0, -1400});

  // Hidden is below the screen: the panel stays active there and takes no touches.
  ui::Image& panel = KitPanel(canvas, "RatePopup", kit, "popup", kPanelFallback, 1.4f);
  // Starting at the hidden marker keeps the panel from appearing at the centre before it is asked
  // for. At 420 high and centred on -1400, its top edge lies 1190 below the canvas centre.
  panel.rectTransform().Place({0.5f, 0.5f}, {kDialogWidth, 420}, hidden.anchoredPosition());
  auto& rate = panel.gameObject().AddComponent<RatePopup>();
  rate.status = &DialogText(panel.gameObject(), "Status", 28, 40, 190, true);
  ui::Button& yes = KitButton(panel.gameObject(), "Yes", "", kit, "button_mint", ButtonSoundType::se_bt_ok);
  // Centres at -125 and 125 with a width of 230 leave a gap of 20 between the buttons and 40 to
  // each side of the panel.
  ui::RectOf(yes.gameObject()).Place({0.5f, 0}, {230, kButtonHeight}, {-125, 50}, {0.5f, 0});
  ui::Button& no = KitButton(panel.gameObject(), "No", "", kit, "button_red", ButtonSoundType::se_bt_cancel);
  ui::RectOf(no.gameObject()).Place({0.5f, 0}, {230, kButtonHeight}, {125, 50}, {0.5f, 0});
  rate.btnYes = &yes;
  rate.btnNo = &no;
  rate.showPos = &shown;
  rate.hidePos = &hidden;
  rate.popup = &panel.gameObject();
  return rate;
}

}  // namespace game
