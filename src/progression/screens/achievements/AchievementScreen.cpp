/*
 * Builds the achievement panel and its rows, and lays each row out again whenever it is shown.
 * BuildAchievementCenter creates the dim, box, header, scrolling list and close button, then gives
 * the list controller a template that calls MakeRow. MakeRow creates a row's parts once, with
 * empty texts, and sets `onShown` to LayOut, which measures the filled texts and sizes the row.
 * The list's layout group then stacks the rows by the preferred height LayOut wrote.
 */
#include "progression/screens/achievements/AchievementScreen.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/OneLineText.h"
#include "progression/screens/achievements/AchievementCatalogues.h"
#include "progression/screens/achievements/AchievementCenterController.h"
#include "progression/screens/achievements/AchievementItemController.h"
#include "progression/screens/achievements/AchievementListController.h"

namespace game::achievementscreen {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using ui::RectOf;
using ui::Text;
using ui::TextAnchor;

constexpr engine::Vec2 kBox{600, 930};
constexpr float kBoxY = 52;
constexpr float kListTop = 128;
constexpr float kListInset = 22;
constexpr float kRowSpacing = 12;
// Inside a row.
constexpr float kPad = 16;
// The cell's frame is thicker at the right than the text needs at the left.
constexpr float kPadRight = 24;
constexpr float kBadge = 104;
constexpr float kFace = 58;
// 16 + 104 + 16 = 136: the text column begins 16 units right of the badge.
constexpr float kTextLeft = kPad + kBadge + 16;
constexpr float kGap = 6;
constexpr float kBarHeight = 28;
constexpr engine::Color kRewardInk{1.0f, 0.84f, 0.35f, 1};
constexpr engine::Color kContentInk{0.86f, 0.84f, 0.95f, 1};

// The text gets no position here; LayOut places it once its content is known.
Text& RowText(GameObject& row, const char* name, int size, engine::Color ink, bool bold) {
  Text& t = ui::CreateText(row, name, "", size, TextAnchor::UpperLeft, ink);
  if (bold) t.fontStyle = ui::FontStyle::Bold;
  t.outlineWidth = bold ? 2 : 0;
  t.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.8f};
  return t;
}

/// The height a text takes wrapped at `width`; one line at least while it has text.
float HeightOf(const Text* t, float width) {
  // Zero tells LayOut to hide the part and give it no space.
  if (!t || t->text().empty()) return 0;
  // The floor for one line: a 28 point title takes at least 35 units, a 22 point description 27.5.
  const float line = static_cast<float>(t->fontSize) * 1.25f;
  return std::max(t->preferredSizeWrapped(width).y, line);
}

/// Stacks the shown texts and the bar from the top of the row and sizes the row to them.
void LayOut(AchievementItemController& row, const screens::ScreenArt& art, float width) {
  // For the list's 516 wide rows this gives 516 - 136 - 24 = 356 units.
  const float textWidth = width - kTextLeft - kPadRight;
  // `y` is the distance from the row's top to the next free place. It grows downwards, so it is
  // negated when placing.
  float y = kPad;
  // Each placed part adds its height and one gap, so `y` ends one kGap too far when anything was
  // placed.
  auto put = [&](ui::RectTransform& r, float height) {
    r.Place({0, 1}, {textWidth, height}, {kTextLeft, -y}, {0, 1});
    y += height + kGap;
  };
  // The order of the steps from here on is the order on screen: title, description, bar, reward.
  for (const engine::Handle<Text>* part : {&row.txtTitle, &row.txtContent}) {
    Text* t = part->get();
    const float h = HeightOf(t, textWidth);
    // Set both ways, because a row shown again may have gained or lost a text.
    if (t) t->gameObject().SetActive(h > 0);
    if (t && h > 0) put(t->rectTransform(), h);
  }
  // Whether the bar shows is settled before LayOut runs; this only reads it and reserves no space
  // for a hidden bar.
  if (GameObject* bar = row.progressContainer.get(); bar && bar->activeSelf()) put(RectOf(*bar), kBarHeight);
  if (Text* reward = row.txtReward.get()) {
    const float h = HeightOf(reward, textWidth);
    reward->gameObject().SetActive(h > 0);
    if (h > 0) put(reward->rectTransform(), h);
  }
  // Takes off the last gap and adds the bottom padding. A title of 35, a description of 55 and the
  // bar bring `y` to 16 + 41 + 61 + 34 = 152, so the height is 152 - 6 + 16 = 162. A title alone
  // gives 57 - 6 + 16 = 67 and is raised to 136.
  const float height = std::max(kRowMinHeight, y - kGap + kPad);
  GameObject& go = row.gameObject();
  ui::RectOf(go).SetSizeDelta({width, height});
  // The list's layout group controls child heights, so it goes by this value; the size delta alone
  // would not hold there.
  if (auto* element = go.GetComponent<ui::LayoutElement>()) element->preferredHeight = height;
  // A collected row wears the gold frame.
  const AchievementPtr& a = row.achievement();
  // Chosen on every showing, so a row collected since the last one changes frame. When the kit has
  // no such picture the row keeps the sprite it has.
  if (auto* image = go.GetComponent<ui::Image>())
    if (engine::SpritePtr frame = art.Kit(a && a->Collected() ? "cell_selected" : "cell")) image->sprite = std::move(frame);
}

// Made of three layers in drawing order: track, fill, then the detail text on top. The caller need
// not place the bar, as LayOut does that while it is active.
GameObject& ProgressBar(GameObject& row, const screens::ScreenArt& art, AchievementItemController& item) {
  GameObject& bar = ui::CreateRect(row, "Progress").gameObject();
  ui::Image& track = screens::FramePanel(bar, "Track", art, "progress_track", screens::kInk);
  track.raycastTarget = false;
  track.rectTransform().Stretch();
  ui::Image& fill = ui::CreatePanel(bar, "Fill", engine::Color{0.98f, 0.80f, 0.25f, 1}, 0);
  fill.raycastTarget = false;
  // Inset by 4 on each side so the track stays visible as a rim.
  fill.rectTransform().Stretch(4);
  // The plain gold colour is the fallback. With a sprite the tint turns white, so the picture
  // shows in its own colours.
  if (engine::SpritePtr s = art.Kit("progress_fill")) {
    fill.sprite = std::move(s);
    fill.SetColor(engine::Color::white());
  }
  // A filled image is cut off by its fill amount instead of being resized, so progress does not
  // squeeze the picture.
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  Text& detail = ui::CreateText(bar, "Detail", "", 20, TextAnchor::MiddleCenter, screens::kCream);
  detail.fontStyle = ui::FontStyle::Bold;
  detail.outlineWidth = 2;
  detail.outlineColor = screens::kInk;
  detail.rectTransform().Stretch();
  item.progressContainer = &bar;
  item.progress = &fill;
  item.txtProgressDetail = &detail;
  return bar;
}

}  // namespace

// The row starts at the minimum height and gets its real one from LayOut. Children draw in the
// order they are made, so blur, lock and face must follow the badge they cover.
AchievementItemController& MakeRow(GameObject& parent, const screens::ScreenArt& art, float width) {
  ui::Button& button = screens::FrameButton(parent, "AchievementRow", "", art, "cell");
  GameObject& go = button.gameObject();
  if (Text* label = screens::LabelOf(button)) label->gameObject().SetActive(false);
  RectOf(go).Place({0.5f, 1}, {width, kRowMinHeight}, {0, 0}, {0.5f, 1});
  go.AddComponent<ui::LayoutElement>().preferredHeight = kRowMinHeight;
  auto& row = go.AddComponent<AchievementItemController>();

  // The badge's centre, (68, -68) from the row's top-left corner. Blur and lock use it too, so
  // they stay over the badge however tall the row grows.
  const engine::Vec2 badgeAt{kPad + kBadge / 2, -kPad - kBadge / 2};
  ui::Image& badge = ui::CreatePanel(go, "Icon", engine::Color{1, 1, 1, 0}, 0);
  badge.raycastTarget = false;
  badge.preserveAspect = true;
  badge.rectTransform().Place({0, 1}, {kBadge, kBadge}, badgeAt);
  row.icon = &badge;
  ui::Image& blur = ui::CreatePanel(go, "Blur", engine::Color{0.08f, 0.05f, 0.16f, 0.55f}, kBadge / 2);
  blur.raycastTarget = false;
  blur.rectTransform().Place({0, 1}, {kBadge - 8, kBadge - 8}, badgeAt);
  row.blur = &blur.gameObject();
  ui::Image& lock = ui::CreatePanel(go, "Locked", engine::Color{0.9f, 0.3f, 0.3f, 1}, 12);
  lock.raycastTarget = false;
  lock.preserveAspect = true;
  lock.rectTransform().Place({0, 1}, {46, 46}, badgeAt + engine::Vec2{0, -4});
  // Without the icon a plain red square marks the row as locked.
  if (engine::SpritePtr s = art.Icon("lock")) {
    lock.sprite = std::move(s);
    lock.SetColor(engine::Color::white());
  }
  row.locked = &lock.gameObject();
  ui::Image& face = ui::CreatePanel(go, "SecondaryIcon", engine::Color{1, 1, 1, 0}, 0);
  face.raycastTarget = false;
  face.preserveAspect = true;
  // Centred at (110, -108), so it overlaps the badge's lower right corner, which lies at (120,
  // -120).
  face.rectTransform().Place({0, 1}, {kFace, kFace}, {kPad + kBadge - 10, -kPad - kBadge + 12});
  row.secondaryIcon = &face;

  row.txtTitle = &RowText(go, "Title", 28, screens::kCream, true);
  row.txtContent = &RowText(go, "Content", 22, kContentInk, false);
  ProgressBar(go, art, row);
  row.txtReward = &RowText(go, "Reward", 21, kRewardInk, true);

  // The row keeps its own copies of `art` and `width`, since both parameters end with this call.
  // It must fire after the texts are filled, because LayOut measures them.
  row.onShown = [art, width](AchievementItemController& shown) { LayOut(shown, art, width); };
  engine::Handle<AchievementItemController> h(&row);
  button.onClick.AddListener([h] {
    if (AchievementItemController* r = h.get()) r->OnClick();
  });
  return row;
}

// `root` holds everything, so switching it on or off opens or closes the whole screen. The close
// button captures a handle to the controller and does nothing once that is gone.
AchievementCenterController& BuildAchievementCenter(GameObject& canvas, const screens::ScreenArt& art) {
  GameObject& root = ui::CreateRect(canvas, "AchievementCenter").gameObject();
  RectOf(root).Stretch();
  auto& center = root.AddComponent<AchievementCenterController>();
  engine::Handle<AchievementCenterController> h(&center);
  // The dim takes the taps meant for the screen below.
  ui::Image& dim = ui::CreatePanel(root, "Dim", engine::Color{0, 0, 0, 0.6f}, 0);
  dim.rectTransform().Stretch();
  ui::Image& box = screens::FramePanel(root, "Box", art, "popup", ui::theme::kPanel);
  box.rectTransform().Place({0.5f, 0.5f}, kBox, {0, kBoxY});
  GameObject& b = box.gameObject();

  ui::Image& plate = screens::FramePanel(b, "Header", art, "header", ui::theme::kPanel);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 1}, {400, 92}, {0, -64});
  Text& title = ui::CreateText(plate.gameObject(), "Title", "", 40, TextAnchor::MiddleCenter, screens::kCream);
  title.fontStyle = ui::FontStyle::Bold;
  title.outlineWidth = 3;
  title.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
  title.rectTransform().Stretch(14);
  // The title goes in through this component, which keeps it on one line between sizes 24 and 40.
  auto& fit = title.gameObject().AddComponent<OneLineText>();
  fit.maxSize = 40;
  fit.minSize = 24;
  fit.SetText("Achievements");

  ui::ScrollRect& scroll = ui::CreateScrollView(b, "List");
  auto* area = scroll.gameObject().GetComponent<ui::RectTransform>();
  // Anchored to all four sides of the box, so the offsets below are margins: 22 at the sides, 30
  // at the bottom and 128 at the top, where the header sits.
  area->SetAnchors({0, 0}, {1, 1});
  area->SetOffsetMin({kListInset, kListInset + 8});
  area->SetOffsetMax({-kListInset, -kListTop});
  if (engine::SpritePtr panel = art.Kit("panel_dark")) {
    auto* image = scroll.gameObject().GetComponent<ui::Image>();
    image->sprite = std::move(panel);
    image->type = ui::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 2;
    image->SetColor(engine::Color::white());
    // Keeps the rows off the border of the panel picture.
    scroll.viewport->Stretch(14);
  }
  scroll.movementType = ui::MovementType::Clamped;
  GameObject& content = scroll.content->gameObject();
  auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = kRowSpacing;
  layout.padding = {6, 6, 8, 8};
  // The group sets the rows' sizes itself, reading each height from the row's LayoutElement, which
  // LayOut updates.
  layout.childControlWidth = layout.childControlHeight = true;
  layout.childForceExpandHeight = false;
  // Lets the content grow with its rows, which is what gives the scroll view something to scroll.
  content.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
  // 600 - 44 for the list's insets - 28 for the viewport's - 12 for the layout's side padding =
  // 516. Change it together with those, or texts are measured at a width the row does not have.
  const float rowWidth = kBox.x - 2 * kListInset - 2 * 14 - 12;

  auto& list = b.AddComponent<AchievementListController>();
  list.achievementContainer = &content;
  list.collectionResourcePath = std::string(AchievementCatalogues::kInstalled);
  list.scroll = &scroll;
  list.rowTemplate = [art, rowWidth](GameObject& parent) -> AchievementItemController& {
    return MakeRow(parent, art, rowWidth);
  };
  center.achievementListController = &list;

  ui::Button& close = screens::RoundButton(root, "Close", art, "round_close", "X");
  // Centred 28 units in from the box's top-right corner: (300 - 28, 52 + 465 - 28) = (272, 489).
  // Made after the box, so it draws over it.
  RectOf(close.gameObject()).Place({0.5f, 0.5f}, {84, 84}, {kBox.x / 2 - 28, kBoxY + kBox.y / 2 - 28});
  close.onClick.AddListener([h] {
    if (AchievementCenterController* c = h.get()) c->Hide();
  });
  root.SetActive(false);
  return center;
}

}  // namespace game::achievementscreen
