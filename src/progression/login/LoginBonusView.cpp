/*
 * Builds the login bonus's objects in a scene and wires them together. AddLoginBonus is the way
 * in: it makes the hidden popup, then the controller, and last the calendar button, whose click
 * needs the controller's handle. The day tiles come later, when the popup's Show calls the factory
 * set here. The click handlers hold handles and check them, so a click after its target is gone
 * does nothing. LoginBonusPictures stands apart and names the pictures the card would use, without
 * building anything.
 */
#include "progression/login/LoginBonusView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ModeSelectController.h"
#include "frame/screens/ModeSelectScreen.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/popups/RatePopup.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "frame/ui/popups/PopupKit.h"
#include "frame/config/GameConfig.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/widgets/ButtonController.h"
#include "progression/achievements/AchievementIcons.h"
#include "progression/content/ProgressionContent.h"
#include "progression/login/CalendarRows.h"
#include "progression/login/LoginBonusCollection.h"
#include "progression/login/LoginBonusController.h"
#include "progression/login/LoginBonusItem.h"
#include "progression/login/LoginBonusPopup.h"

namespace game {

namespace {

// The calendar's day tile and the mark of a collected day.
constexpr std::string_view kDayPiece = "progression/pieces/login_day";
// Both names are used twice, by MakeLoginBonusItem to load the art and by LoginBonusPictures to
// list it.
constexpr std::string_view kCollectedMark = "progression/pieces/mark_collected";

namespace ui = engine::ui;
using engine::GameObject;

constexpr engine::Color kDim{0.03f, 0.02f, 0.08f, 0.62f};
constexpr engine::Color kCardFallback{0.93f, 0.92f, 0.98f, 1};
// Colours the plain panel that stands for the tick when the collected mark cannot be loaded.
constexpr engine::Color kTickFallback{0.30f, 0.78f, 0.42f, 1};
constexpr engine::Vec2 kCardSize{600, 590};
constexpr float kCalendarTop = 136;  // from the card's top edge
// Tied to CalendarRows' default sizes: four columns take 4 * 128 + 3 * 12 = 548 of the 552, and
// two rows take 2 * 151 + 14 = 316 of the 330, so a third row makes the tiles shrink. The block
// ends 136 + 330 = 466 below the card's top, which leaves 124 of its 590 for the hint.
constexpr engine::Vec2 kCalendarSize{552, 330};

/// Spans the parent between the fractions `min` and `max` (0..1 from the bottom left).
void Span(ui::RectTransform& rect, engine::Vec2 min, engine::Vec2 max) {
  // With both offsets at zero the edges lie exactly on the anchors, so the parts of a tile follow
  // along when CalendarRows scales it.
  rect.SetAnchors(min, max);
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

ui::Text& Label(GameObject& parent, const char* name, const std::string& text, int size, engine::Color ink) {
  ui::Text& t = ui::CreateText(parent, name, text, size, ui::TextAnchor::MiddleCenter, ink);
  t.fontStyle = ui::FontStyle::Bold;
  return t;
}

/// The card's title plate on its top edge, with the calendar icon before the title.
void TitlePlate(GameObject& card, const screens::ScreenArt& art) {
  ui::Image& plate = screens::FramePanel(card, "Header", art, "header", ui::theme::kAccentDark);
  plate.rectTransform().Place({0.5f, 1}, {400, 92}, {0, 0});
  ui::Text& title = Label(plate.gameObject(), "Title", "Daily Bonus", 40, screens::kCream);
  title.outlineWidth = 3;
  title.outlineColor = screens::kInk;
  // The icon takes room on the left, so with it the title is narrowed from 360 to 290 and moved 28
  // to the right.
  if (engine::SpritePtr calendar = art.Icon("calendar")) {
    ui::Image& icon = ui::CreatePanel(plate.gameObject(), "Icon", engine::Color::white(), 0);
    icon.raycastTarget = false;
    icon.sprite = std::move(calendar);
    icon.preserveAspect = true;
    icon.rectTransform().Place({0, 0.5f}, {56, 56}, {58, 4});
    title.rectTransform().Place({0.5f, 0.5f}, {290, 80}, {28, 4});
  } else {
    title.rectTransform().Place({0.5f, 0.5f}, {360, 80}, {0, 4});
  }
}

LoginBonusPopup& BuildPopup(engine::Scene& scene, const screens::ScreenArt& art) {
  GameObject& canvas = scene.Create("LoginBonusCanvas");
  ui::MakeCanvas(canvas, kLoginBonusSortingOrder);
  layout::FitScreenCanvas(canvas);  // the card fits a wide window by its height
  // The dim panel carries the popup component and is the parent of the card, so switching this one
  // object off hides everything and gives the touches back to the screen below.
  ui::Image& dim = ui::CreatePanel(canvas, "LoginBonusPopup", kDim, 0);
  dim.rectTransform().Stretch();
  dim.raycastTarget = true;  // the screen below takes no touches while the card is up
  auto& popup = dim.gameObject().AddComponent<LoginBonusPopup>();
  popup.popup = engine::Handle<GameObject>(&dim.gameObject());

  ui::Image& card = screens::FramePanel(dim.gameObject(), "Card", art, "popup", kCardFallback);
  card.rectTransform().Place({0.5f, 0.5f}, kCardSize, {0, -10});
  TitlePlate(card.gameObject(), art);

  // Left empty here; Show writes the login days into it through `loginDayTxt`.
  ui::Text& days = Label(card.gameObject(), "LoginDay", "", 34, popups::kDialogText);
  days.rectTransform().Place({0.5f, 1}, {kCardSize.x - 120, 50}, {0, -92});
  ui::RectTransform& calendar = ui::CreateRect(card.gameObject(), "Days");
  // Hung by its top centre, so the calendar's upper edge stays at kCalendarTop whatever its
  // height.
  calendar.Place({0.5f, 1}, kCalendarSize, {0, -kCalendarTop}, {0.5f, 1});
  calendar.gameObject().AddComponent<CalendarRows>();
  ui::Text& hint = Label(card.gameObject(), "Hint", "Tap a lit day to collect its reward", 24, popups::kDialogText);
  hint.fontStyle = ui::FontStyle::Normal;
  hint.rectTransform().Place({0.5f, 0}, {kCardSize.x - 100, 40}, {0, 54});

  ui::Button& close = screens::RoundButton(card.gameObject(), "Close", art, "round_close", "X");
  ui::RectOf(close.gameObject()).Place({1, 1}, {88, 88}, {-14, -14});
  const engine::Handle<LoginBonusPopup> handle(&popup);
  close.onClick.AddListener([handle] {
    if (LoginBonusPopup* p = handle.get()) p->Hide();
  });

  popup.container = engine::Handle<GameObject>(&calendar.gameObject());
  popup.loginDayTxt = engine::Handle<ui::Text>(&days);
  // Makes only the bare tile. Show then hands it the collection and the grant and calls Init.
  popup.itemPrefab = [](GameObject& parent) -> LoginBonusItem& { return MakeLoginBonusItem(parent); };
  dim.gameObject().SetActive(false);
  return popup;
}

/// The calendar button: a tile at the end of mode select's grid (the header's row is full:
/// Home, the characters' button, the title, the trophy and Settings). A screen without that
/// grid gets no button (logged): its corners belong to its own header; the popup still opens
/// by itself.
GameObject* AddCalendarButton(GameObject& column, const screens::ScreenArt& art,
                              engine::Handle<LoginBonusController> controller) {
  GameObject* grid = column.Find("AboveBanner/Modes");
  if (!grid) {
    engine::Log().error("Login bonus: \"{}\" has no mode grid; no calendar button", column.scene().name());
    // The caller wraps the null in a handle, and the controller's Start checks that handle before
    // it touches the button.
    return nullptr;
  }
  ui::Button& button = MakeModeTile(*grid, art, "LoginBonus", "Daily Bonus", "", "button_orange");
  // The calendar sits in the badge's place, about as tall as the other tiles' badges.
  GameObject* badge = button.gameObject().Find("Badge");
  // The badge's plate is made invisible rather than switched off, because the icon becomes its
  // child and would vanish with it. A tile without a badge gets the icon directly.
  if (ui::Image* plate = badge ? badge->GetComponent<ui::Image>() : nullptr) {
    plate->sprite = nullptr;
    plate->SetColor(engine::Color{0, 0, 0, 0});
  }
  ui::Image* icon = &ui::CreatePanel(badge ? *badge : button.gameObject(), "Icon", engine::Color::white(), 0);
  icon->rectTransform().Stretch(14);
  icon->raycastTarget = false;
  if (engine::SpritePtr calendar = art.Icon("calendar")) {
    icon->sprite = std::move(calendar);
    icon->preserveAspect = true;
    icon->SetColor(engine::Color::white());
  } else {
    // Without the picture the panel would be a plain white square, so it is made fully
    // transparent.
    icon->SetColor(engine::Color{0, 0, 0, 0});
  }
  button.onClick.AddListener([controller] {
    if (LoginBonusController* c = controller.get()) c->ShowLoginBonusPopup();
  });
  button.gameObject().SetActive(false);  // until the controller finds a bonus
  return &button.gameObject();
}

}  // namespace

// Returns a tile not yet bound to a day: the caller has to call Init, and until then a tap does
// nothing because the bonus id is empty.
LoginBonusItem& MakeLoginBonusItem(GameObject& parent) {
  ui::Button& button = ui::CreateButton(parent, "Day", "");
  GameObject& go = button.gameObject();
  auto& item = go.AddComponent<LoginBonusItem>();
  go.AddComponent<ButtonController>();
  // Relies on CreateButton putting an Image on the button's own object; there is no check for
  // null. This image is the one ShowState tints.
  ui::Image& tile = *go.GetComponent<ui::Image>();
  // If the piece cannot be loaded, the button keeps its own look and still takes the tints of the
  // day's state.
  if (engine::SpritePtr piece = AchievementIcons::Load(kDayPiece)) {
    tile.sprite = std::move(piece);
    tile.type = ui::ImageType::Simple;
  }
  // The plate across the top of the piece holds the label, its window the reward's picture.
  ui::Text* label = screens::LabelOf(button);
  // The button was made with an empty caption, so it may have no label to reuse. Init needs one
  // for the day's text.
  if (!label) label = &ui::CreateText(go, "Text", "", 22, ui::TextAnchor::MiddleCenter);
  label->fontStyle = ui::FontStyle::Bold;
  label->SetColor(screens::kCream);
  label->outlineWidth = 2;
  label->outlineColor = screens::kInk;
  // A long `dayText` is shrunk from size 22 down to 12 to fit the plate; with horizontal overflow
  // it runs on past the edge instead of wrapping.
  label->resizeTextForBestFit = true;
  label->resizeTextMinSize = 12;
  label->resizeTextMaxSize = 22;
  label->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  Span(label->rectTransform(), {0.14f, 0.74f}, {0.86f, 0.89f});
  ui::Image& picture = ui::CreatePanel(go, "Reward", engine::Color::white(), 0);
  // Neither the picture nor the tick takes touches, so a tap on them still counts for the tile.
  picture.raycastTarget = false;
  picture.preserveAspect = true;
  // On an unscaled tile of 128 by 151 this is a window of about 77 by 74; the picture keeps its
  // proportions inside it.
  Span(picture.rectTransform(), {0.2f, 0.15f}, {0.8f, 0.64f});
  ui::Image& tick = ui::CreatePanel(go, "Claimed", kTickFallback, 18);
  tick.raycastTarget = false;
  if (engine::SpritePtr mark = AchievementIcons::Load(kCollectedMark)) {
    tick.sprite = std::move(mark);
    tick.preserveAspect = true;
    // The panel was created in the fallback green, which would tint the mark; white shows it in
    // its own colours.
    tick.SetColor(engine::Color::white());
  }
  // Reaches beyond the tile on purpose: 6% of the width past the right edge, nearly 8 units at
  // 128, and 4% of the height below the bottom.
  Span(tick.rectTransform(), {0.52f, -0.04f}, {1.06f, 0.42f});

  // Init and ShowState reach the parts only through these handles and skip an empty one, so a part
  // left unwired here would simply never be updated.
  item.iconDay = engine::Handle<ui::Image>(&tile);
  item.txtDay = engine::Handle<ui::Text>(label);
  item.iconReward = engine::Handle<ui::Image>(&picture);
  item.iconRewardClaimed = engine::Handle<GameObject>(&tick.gameObject());
  const engine::Handle<LoginBonusItem> handle(&item);
  button.onClick.AddListener([handle] {
    if (LoginBonusItem* i = handle.get()) i->ClaimReward();
  });
  return item;
}

// The tests repeat those of LoginBonusController::Start and have to be kept in step with them: the
// switch, the run flag and a calendar valid now. Whether a day can be claimed is not asked, so
// pictures may be listed although the popup does not open by itself.
std::vector<std::string> LoginBonusPictures() {
  std::vector<std::string> pictures;
  if (GameConfig::loginBonusEnabled < 1 || ProgressPrefs::loginBonusPopupShown) return pictures;
  const LoginBonusCollection collection = LoginBonusCollection::FromContent(ProgressionContent::Shared());
  // The pointers lead into the local `collection`, which has to live until the names are gathered.
  // The returned strings are independent of it.
  const auto current = collection.GetCurrentLoginBonusMaster();
  if (current.empty()) return pictures;
  auto add = [&pictures](std::string_view name) {
    std::string picture = AchievementIcons::PictureOf(name);
    // Compared after PictureOf, so names that lead to the same picture are listed once: seven days
    // sharing one icon add one entry. Names without a picture are dropped.
    if (!picture.empty() && std::find(pictures.begin(), pictures.end(), picture) == pictures.end())
      pictures.push_back(std::move(picture));
  };
  add(kDayPiece);
  add(kCollectedMark);
  // Only the first valid calendar counts, the same one the controller makes current.
  for (const LoginBonusDayMaster& day : current.front()->days) add(day.iconReward);
  return pictures;
}

LoginBonusController& AddLoginBonus(GameObject& column, const screens::ScreenArt& art,
                                    std::shared_ptr<const LoginBonusCollection> collection) {
  if (!collection)
    collection = std::make_shared<const LoginBonusCollection>(LoginBonusCollection::FromContent(ProgressionContent::Shared()));
  engine::Scene& scene = column.scene();
  LoginBonusPopup& popup = BuildPopup(scene, art);
  // Has to come before the move into the controller below, which leaves `collection` empty. Popup
  // and controller then share one collection.
  popup.collection = collection;
  auto& controller = scene.Create("LoginBonusController").AddComponent<LoginBonusController>();
  controller.loginBonusCollection = std::move(collection);
  controller.loginBonusPopup = engine::Handle<LoginBonusPopup>(&popup);
  controller.btnLoginBonus =
      engine::Handle<GameObject>(AddCalendarButton(column, art, engine::Handle<LoginBonusController>(&controller)));
  // Mode select may ask for a review as it starts: the calendar comes once that is answered.
  if (GameObject* holder = scene.Find("SceneController"))
    if (auto* modeSelect = holder->GetComponent<ModeSelectController>()) {
      // The handle is copied now, so mode select must have its `ratePopup` set before
      // AddLoginBonus runs; a later assignment would not be seen here.
      const engine::Handle<RatePopup> rate = modeSelect->ratePopup;
      // Asked at each Update while the opening is due. A review popup that is missing or already
      // destroyed answers false, so it cannot hold the calendar back for good. In a scene without
      // mode select no hold is set.
      controller.holdAutoOpen = [rate] {
        const RatePopup* r = rate.get();
        return r && r->isShow();
      };
    }
  return controller;
}

}  // namespace game
