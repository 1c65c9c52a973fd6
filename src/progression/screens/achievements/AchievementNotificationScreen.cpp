/*
 * Builds the notification canvas in code and wires it to its controller. The canvas holds the art
 * column, the column holds a stack that a layout group and a size fitter keep as tall as its rows,
 * and the controller gets the stack as container and a lambda over MakeRow as row template. Rows
 * are therefore made later, when the controller calls the template, and each tap goes back to the
 * controller through a handle.
 */
#include "progression/screens/achievements/AchievementNotificationScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/layout/ScreenCanvasLayout.h"
#include "progression/screens/achievements/AchievementNotificationController.h"
#include "progression/screens/achievements/ResultRowsPlacement.h"

namespace game {

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using ui::RectOf;
using ui::Text;
using ui::TextAnchor;

// Three rows stack to 3 * 116 + 2 * 8 = 364 units, since kRowSpacing falls only between rows.
constexpr engine::Vec2 kRow{kAchievementRowWidth, 116};
constexpr float kStackTop = 18;
constexpr float kGapBelowResultWord = 10;
constexpr float kRowSpacing = 8;
constexpr float kPad = 14;
constexpr float kBadge = 88;
constexpr float kFace = 72;
// Text starts at 14 + 88 + 14 = 116 from the left and ends 14 + 72 + 10 = 96 from the right, so
// 590 - 116 - 96 = 378 units remain for it.
constexpr float kTextLeft = kPad + kBadge + 14;
constexpr float kTextRight = kPad + kFace + 10;

// `at` is the text's top-left corner measured from the row's, with y negative downwards. Best fit
// picks a size from `minSize` to `size`, so a long text shrinks before it can outgrow its box.
Text& FittedText(GameObject& row, const char* name, int size, int minSize, bool bold, engine::Vec2 at, float height) {
  Text& t = ui::CreateText(row, name, "", size, TextAnchor::MiddleLeft, screens::kInk);
  if (bold) t.fontStyle = ui::FontStyle::Bold;
  t.resizeTextForBestFit = true;
  t.resizeTextMinSize = minSize;
  t.resizeTextMaxSize = size;
  t.rectTransform().Place({0, 1}, {kRow.x - kTextLeft - kTextRight, height}, at, {0, 1});
  return t;
}

AchievementNotificationItemController& MakeRow(GameObject& parent, const screens::ScreenArt& art,
                                               engine::Handle<AchievementNotificationController> panel) {
  ui::Button& button = screens::FrameButton(parent, "AchievementNotification", "", art, "popup");
  GameObject& go = button.gameObject();
  // The button's own label would lie over the row's texts, which are separate objects.
  if (Text* label = screens::LabelOf(button)) label->gameObject().SetActive(false);
  RectOf(go).Place({0.5f, 1}, kRow, {0, 0}, {0.5f, 1});
  auto& row = go.AddComponent<AchievementNotificationItemController>();
  ui::Image& badge = ui::CreatePanel(go, "Icon", engine::Color{1, 1, 1, 0}, 0);
  badge.raycastTarget = false;
  badge.preserveAspect = true;
  // The position is the badge's centre: 14 + 44 = 58, so it spans 14 to 102 and leaves 14 units
  // before the text.
  badge.rectTransform().Place({0, 0.5f}, {kBadge, kBadge}, {kPad + kBadge / 2, 0});
  row.icon = &badge;
  ui::Image& face = ui::CreatePanel(go, "SecondaryIcon", engine::Color{1, 1, 1, 0}, 0);
  face.raycastTarget = false;
  face.preserveAspect = true;
  face.rectTransform().Place({1, 0.5f}, {kFace, kFace}, {-kPad - kFace / 2, 0});
  row.secondaryIcon = &face;
  // The title takes 12 to 52 from the top and the content 52 to 104, which leaves 12 units free at
  // the bottom of the 116 high row.
  row.txtTitle = &FittedText(go, "Title", 28, 18, true, {kTextLeft, -12}, 40);
  row.txtContent = &FittedText(go, "Content", 21, 14, false, {kTextLeft, -52}, 52);
  // The handle is looked up at tap time, so a tap does nothing once the controller is gone.
  button.onClick.AddListener([panel] {
    if (AchievementNotificationController* p = panel.get()) p->Hide();
  });
  return row;
}

}  // namespace

engine::Handle<engine::Component> CreateAchievementNotificationPanel() {
  const screens::ScreenArt art = screens::ScreenArt::Load();
  GameObject& canvas = ui::CreateCanvas("AchievementNotification", kAchievementNotificationSortingOrder).gameObject();
  layout::FitScreenCanvas(canvas);
  auto& panel = canvas.AddComponent<AchievementNotificationController>();
  GameObject& column = screens::ArtColumn(canvas).gameObject();
  ui::RectTransform& stack = ui::CreateRect(column, "Collected");
  stack.SetAnchors({0.5f, 1}, {0.5f, 1});
  stack.SetPivot({0.5f, 1});
  // Only the width is set here; the height starts at 0 and comes from the size fitter below.
  stack.SetSizeDelta({kRow.x, 0});
  stack.SetAnchoredPosition({0, -kStackTop});
  auto& layout = stack.gameObject().AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = kRowSpacing;
  layout.childAlignment = TextAnchor::UpperCenter;
  // The layout only positions the rows. Each keeps the kRow size MakeRow gave it.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  stack.gameObject().AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
  panel.collectedAchievementContainer = &stack.gameObject();
  // The template is stored in the panel itself, so it carries a handle and not a reference.
  engine::Handle<AchievementNotificationController> h(&panel);
  panel.rowTemplate = [art, h](GameObject& parent) -> AchievementNotificationItemController& {
    return MakeRow(parent, art, h);
  };
  // Deactivated last, once the controller has its container and template.
  canvas.SetActive(false);
  return engine::Handle<engine::Component>(&panel);
}

// Needs the container set, otherwise it does nothing. Each call adds a placement component, so
// call it once per panel; from then on that component overrides the stack's position set at
// creation.
void PlaceRowsForSongResult(AchievementNotificationController& panel) {
  GameObject* stack = panel.collectedAchievementContainer.get();
  auto* rows = stack ? stack->GetComponent<ui::RectTransform>() : nullptr;
  if (!rows) return;
  auto& place = panel.gameObject().AddComponent<ResultRowsPlacement>();
  place.stack = rows;
  place.rowWidth = kRow.x;
  place.top = kGapBelowResultWord;
}

}  // namespace game
