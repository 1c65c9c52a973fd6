/*
 * Builds the support overlay in code: a canvas with the main panel, the region notice, a banner
 * slot and two hidden forms. Small helpers place and wire the parts; Sheet makes the dimmed layer
 * and panel that the main screen and both forms share. OpenSupportPanel adds the controller first,
 * because the buttons are bound to it, and gives it the forms last. Button actions hold handles
 * and not plain pointers, so a click does nothing once its component is gone. InstallSupportScreen
 * makes the panel reachable through SupportScreenView::open.
 */
#include "services/support/screen/SupportScreen.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/ui/layout/CanvasScaleMatchModifier.h"
#include "frame/ui/popups/PopupKit.h"
#include "frame/views/OnlineViews.h"
#include "services/banners/cloud/CloudBannerSlots.h"
#include "services/support/screen/CustomerSupportController.h"
#include "services/support/screen/InputOverflow.h"
#include "services/support/screen/NoticeContactAdmin.h"
#include "services/support/screen/SubmitEmailUI.h"
#include "services/support/screen/SubmitFeedbackUI.h"

namespace game {
namespace {

using namespace engine::ui;
using engine::GameObject;
using engine::Vec2;
using popups::PopupKit;

constexpr float kWidth = 600;
constexpr float kInset = 64;
// The width between the two side margins: 600 - 2 * 64 = 472.
constexpr float kInner = kWidth - 2 * kInset;
constexpr float kMainHeight = 940;
constexpr int kMaxFeedbackLetters = 1000;

/// Top-left placement inside a panel, `y` down from its top edge.
void At(RectTransform& rt, float x, float y, Vec2 size) { rt.Place({0, 1}, size, {x, -y}, {0, 1}); }

// Spans the inner width from the left margin. A caller whose text needs several lines passes a
// greater height and sets wrapping on the returned label.
Text& Label(GameObject& panel, const std::string& name, const std::string& text, float y, float height = 40,
            int size = 24) {
  Text& label = CreateText(panel, name, text, size, TextAnchor::MiddleLeft, popups::kDialogText);
  At(label.rectTransform(), kInset, y, {kInner, height});
  return label;
}

/// A full-screen dimmed layer with the kit's panel in its middle, a title plate and a close
/// button that runs `onClose`. Returns the panel (its parent is the layer).
GameObject& Sheet(GameObject& parent, const std::string& name, const PopupKit& kit, const std::string& title,
                  float height, std::function<void()> onClose) {
  Image& dim = CreatePanel(parent, name, engine::Color{0, 0, 0, 0.6f}, 0);
  dim.rectTransform().Stretch(0);  // also keeps taps off what lies below
  Image& panel = popups::KitPanel(dim.gameObject(), "Panel", kit, "panel", theme::kPanel);
  panel.rectTransform().Place({0.5f, 0.5f}, {kWidth, height});
  Image& plate = popups::KitPanel(panel.gameObject(), "Header", kit, "header", theme::kAccentDark, 2);
  plate.rectTransform().Place({0.5f, 1}, {380, 76}, {0, -30});
  Text& heading = CreateText(plate.gameObject(), "Title", title, 36, TextAnchor::MiddleCenter);
  heading.fontStyle = FontStyle::Bold;
  heading.outlineWidth = 3;
  heading.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
  heading.rectTransform().Stretch(0);
  // Without the round picture in the kit the button shows an "X"; with it the caption stays empty.
  const bool round = static_cast<bool>(kit.Find("round_close"));
  Button& close = popups::KitButton(panel.gameObject(), "Close", round ? "" : "X", kit, "round_close",
                                    ButtonSoundType::se_bt_cancel);
  // x is 600 - 88 = 512 and the button ends at 512 + 64 = 576, so it keeps 24 from the right edge
  // as well as from the top.
  At(RectOf(close.gameObject()), kWidth - 88, 24, {64, 64});
  close.onClick.AddListener(std::move(onClose));
  return panel.gameObject();
}

// Takes its left edge and width from the caller, unlike Label and Field, because the link buttons
// stand two to a row.
Button& ActionButton(GameObject& panel, const std::string& name, const std::string& label, const PopupKit& kit,
                     const char* frame, float x, float y, Vec2 size, std::function<void()> onClick) {
  Button& b = popups::KitButton(panel, name, label, kit, frame, ButtonSoundType::se_bt_ok);
  At(RectOf(b.gameObject()), x, y, size);
  b.onClick.AddListener(std::move(onClick));
  return b;
}

InputField& Field(GameObject& panel, const std::string& name, const std::string& hint, float y) {
  InputField& field = CreateInputField(panel, name, hint);
  At(RectOf(field.gameObject()), kInset, y, {kInner, 64});
  // Attached here so that each input of both forms keeps the end of a long text in view.
  InputOverflow::Attach(field);
  return field;
}

/// Calls `fn` on the component behind `handle` while it lives.
template <typename C>
std::function<void()> Call(engine::Handle<C> handle, void (C::*fn)()) {
  // The handle is copied into the callable and asked again at each click, so the button may
  // outlive the component.
  return [handle, fn] {
    if (auto* c = handle.get()) (c->*fn)();
  };
}

SubmitFeedbackUI& FeedbackForm(GameObject& root, const PopupKit& kit) {
  // Sheet needs the closing action before the form exists, as the form is added to the layer that
  // Sheet creates. The lambda therefore shares a handle that is still empty and is pointed at the
  // form a few lines below.
  auto handle = std::make_shared<engine::Handle<SubmitFeedbackUI>>();
  GameObject& p = Sheet(root, "FeedbackForm", kit, "Feedback", 680, [handle] {
    if (auto* f = handle->get()) f->Hide();
  });
  // The panel's parent is the dimmed layer. The form sits there, so its SetActive calls show and
  // hide layer and panel together.
  GameObject& sheet = *p.parent();
  auto* form = &sheet.AddComponent<SubmitFeedbackUI>();
  *handle = form;
  Label(p, "Email label", "Your e-mail", 130);
  InputField& email = Field(p, "Email", "name@example.org", 172);
  email.contentType = ContentType::EmailAddress;
  email.characterLimit = 254;
  Label(p, "Type label", "About", 256);
  // Created without entries on purpose: SubmitFeedbackUI::Start fills the list only while it is
  // empty.
  Dropdown& type = CreateDropdown(p, "Type", {});
  At(RectOf(type.gameObject()), kInset, 298, {kInner, 64});
  Label(p, "Feedback label", "Your feedback", 382);
  InputField& text = Field(p, "Feedback", "Tell us what you think", 424);
  text.characterLimit = kMaxFeedbackLetters;
  form->emailInput = &email;
  form->feedbackInput = &text;
  form->feedbackType = &type;
  // Ends at 530 + 80 = 610, which leaves 70 of the panel's 680 below it; another row would need a
  // taller sheet.
  ActionButton(p, "Send", "Send", kit, "button_mint", kInset, 530, {kInner, 80},
               Call(engine::Handle<SubmitFeedbackUI>(form), &SubmitFeedbackUI::OnSubmitFeedback));
  // The form stays hidden until Show activates this layer.
  sheet.SetActive(false);
  return *form;
}

SubmitEmailUI& EmailForm(GameObject& root, const PopupKit& kit) {
  // Shared and filled later for the same reason as in FeedbackForm.
  auto handle = std::make_shared<engine::Handle<SubmitEmailUI>>();
  GameObject& p = Sheet(root, "EmailForm", kit, "Our news", 560, [handle] {
    if (auto* f = handle->get()) f->Hide();
  });
  GameObject& sheet = *p.parent();
  auto& form = sheet.AddComponent<SubmitEmailUI>();
  *handle = &form;
  // 96 high instead of the default 40, for the wrapped sentence; it ends at 130 + 96 = 226, above
  // the next label at 250.
  Text& intro = Label(p, "Intro", "Leave your e-mail and we will tell you about new songs and events.", 130, 96);
  intro.horizontalOverflow = HorizontalWrapMode::Wrap;
  Label(p, "Email label", "Your e-mail", 250);
  InputField& email = Field(p, "Email", "name@example.org", 292);
  email.contentType = ContentType::EmailAddress;
  email.characterLimit = 254;
  form.emailInput = &email;
  ActionButton(p, "Submit", "Submit", kit, "button_sky", kInset, 410, {kInner, 80},
               Call(engine::Handle<SubmitEmailUI>(&form), &SubmitEmailUI::OnSubmitEmail));
  sheet.SetActive(false);
  return form;
}

}  // namespace

// Each call builds a new canvas. The returned reference is good only until Close destroys the
// canvas object, on which the controller sits.
CustomerSupportController& OpenSupportPanel() {
  const PopupKit kit = PopupKit::Load();
  Canvas& canvas = CreateCanvas("SupportPanel", kSupportSortingOrder);
  GameObject& root = canvas.gameObject();
  root.AddComponent<CanvasScaleMatchModifier>();
  auto& c = root.AddComponent<CustomerSupportController>();
  engine::Handle<CustomerSupportController> h(&c);
  using C = CustomerSupportController;
  GameObject& p = Sheet(root, "Support", kit, "Support", kMainHeight, Call(h, &C::Close));

  Text& intro = Label(p, "Intro", "Tell us what you think, or leave your e-mail for our news.", 130, 80, 26);
  intro.horizontalOverflow = HorizontalWrapMode::Wrap;
  ActionButton(p, "Send feedback", "Send feedback", kit, "button_mint", kInset, 226, {kInner, 80},
               Call(h, &C::ShowFeedbackScreen));
  ActionButton(p, "Get our news", "Get our news", kit, "button_sky", kInset, 324, {kInner, 80},
               Call(h, &C::ShowSubmitEmailScreen));

  Label(p, "Links label", "Find us", 430);
  // Two columns with a gap of 16: (472 - 16) / 2 = 228 each. The right one starts at 64 + 228 + 16
  // = 308 and ends at 536, exactly at the right margin (600 - 64).
  const float half = (kInner - 16) / 2;
  ActionButton(p, "Community", "Community", kit, "button_purple", kInset, 476, {half, 68}, Call(h, &C::OnClickFacebook));
  ActionButton(p, "Short videos", "Short videos", kit, "button_orange", kInset + half + 16, 476, {half, 68},
               Call(h, &C::OnClickTiktok));
  ActionButton(p, "Chat", "Chat", kit, "button_steel", kInset, 560, {half, 68}, Call(h, &C::OnClickDiscord));
  ActionButton(p, "Videos", "Videos", kit, "button_red", kInset + half + 16, 560, {half, 68},
               Call(h, &C::OnClickYoutube));

  // Shown by NoticeContactAdmin in the listed countries only.
  Image& notice = popups::KitPanel(p, "Notice", kit, "plate_light", theme::kPanelLight, 2);
  // Takes 652 to 772, between the link rows, which end at 628, and the banner slot at 796. These
  // positions are fixed, so the space stays empty while the notice is hidden.
  At(notice.rectTransform(), kInset, 652, {kInner, 120});
  Text& noticeText = CreateText(notice.gameObject(), "Text",
                                "Our pages may not open in your region. Please send us your feedback here instead.",
                                22, TextAnchor::MiddleCenter, popups::kDialogText);
  noticeText.horizontalOverflow = HorizontalWrapMode::Wrap;
  noticeText.rectTransform().Stretch(0);
  // Relative to the stretched size: 472 - 32 = 440 wide and 120 - 16 = 104 high, which leaves a
  // border round the text.
  noticeText.rectTransform().SetSizeDelta({-32, -16});
  // Placed on the panel and not on the notice, so that hiding the notice does not deactivate the
  // component that has to show it.
  auto& noticeController = p.AddComponent<NoticeContactAdmin>();
  noticeController.bg = &notice.gameObject();
  notice.gameObject().SetActive(false);

  // The support promotion: shown only when the banner service has one.
  RectTransform& bannerSlot = CreateRect(p, "SupportBannerSlot");
  At(bannerSlot, kInset, 796, {kInner, 110});
  AddSupportCloudBanner(bannerSlot.gameObject(), kit);

  // OpenForm shows nothing for an empty handle, so both must be set before the player can tap a
  // form button.
  c.submitFeedbackUI = &FeedbackForm(root, kit);
  c.submitEmailUI = &EmailForm(root, kit);
  return c;
}

// Has to run before the screen is opened through SupportScreenView. The lambda drops the
// controller that OpenSupportPanel returns.
void InstallSupportScreen() {
  SupportScreenView::open = [] { OpenSupportPanel(); };
}

}  // namespace game
