/*
 * Creates the week strip's objects in code and wires them to the component that drives them.
 * BuildWeekStrip sets a clipped horizontal row above a slider and hands both, with an item
 * factory, to the WeekProgressionUI it returns. No items are made at that point: each factory call
 * adds one to the container it is given, with an empty name, its week and click callback left for
 * the caller to fill in.
 */
#include "menus/story/weeks/WeekStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "menus/HorizontalRow.h"
#include "menus/story/weeks/WeekProgressionUI.h"

namespace game {

namespace ui = engine::ui;
using engine::GameObject;

namespace {

constexpr engine::Vec2 kItemSize{124, 136};
constexpr float kIconSize = 72;
constexpr float kNameHeight = 44;
// The clear pulse grows an item to 1.5 times its size: the row's viewport (which clips) leaves
// room for that above, below and beside the end items.
constexpr float kPulseScale = 1.5f;
// Growing to 1.5 times adds a quarter of the size on each side: 136 / 4 = 34, plus 4 spare, gives
// 38 here; 124 / 4 = 31, plus 6, gives 37 for the row's ends.
constexpr float kPulseRoomY = kItemSize.y * (kPulseScale - 1) / 2 + 4;
constexpr float kPulseRoomX = kItemSize.x * (kPulseScale - 1) / 2 + 6;
constexpr float kSliderBand = 36;

// Without an icon the mark is a plain panel in the fallback colour, so the state still shows. It
// takes no raycasts, which leaves taps on it to the cell's button.
ui::Image& Mark(GameObject& parent, const char* name, engine::SpritePtr icon, engine::Color fallback) {
  ui::Image& mark = ui::CreatePanel(parent, name, fallback, icon ? 0 : 12);
  mark.raycastTarget = false;
  if (icon) {
    mark.sprite = std::move(icon);
    mark.preserveAspect = true;
  }
  return mark;
}

WeekProgressionItem& MakeItem(GameObject& parent, const screens::ScreenArt& art) {
  GameObject& root = ui::CreateRect(parent, "WeekStripItem").gameObject();
  auto& element = root.AddComponent<ui::LayoutElement>();
  element.preferredWidth = kItemSize.x;
  element.preferredHeight = kItemSize.y;
  auto& item = root.AddComponent<WeekProgressionItem>();
  // The container scales about the item's centre; the layout keeps the item itself in place.
  ui::Image& cell = screens::FramePanel(root, "Cell", art, "cell", ui::theme::kPanelLight);
  cell.rectTransform().Place({0.5f, 0.5f}, kItemSize, {0, 0});
  item.container = &cell.gameObject();
  auto& button = cell.gameObject().AddComponent<ui::Button>();
  button.targetGraphic = &cell;
  // The listener keeps a handle, so a click after the item is gone does nothing. It reads week and
  // onClick when clicked, so both can be set after this function returns.
  engine::Handle<WeekProgressionItem> h(&item);
  button.onClick.AddListener([h] {
    if (WeekProgressionItem* i = h.get(); i && i->onClick) i->onClick(i->week);
  });
  ui::Image& icon = ui::CreatePanel(cell.gameObject(), "Icon", engine::Color::white(), 0);
  icon.raycastTarget = false;
  icon.rectTransform().Place({0.5f, 1}, {kIconSize, kIconSize}, {0, -8 - kIconSize / 2});
  item.weekIcon = &icon;
  // A long name takes two lines (whole words) rather than losing its end.
  ui::Text& name = ui::CreateText(cell.gameObject(), "Name", "", 20, ui::TextAnchor::MiddleCenter,
                                  art.Kit("cell") ? screens::kCream : ui::theme::kText);
  name.fontStyle = ui::FontStyle::Bold;
  name.raycastTarget = false;
  name.resizeTextForBestFit = true;
  name.resizeTextMinSize = 12;
  name.resizeTextMaxSize = 20;
  name.rectTransform().Place({0.5f, 0}, {kItemSize.x - 12, kNameHeight}, {0, 6 + kNameHeight / 2});
  item.weekName = &name;
  ui::Image& lock = Mark(cell.gameObject(), "Lock", art.Icon("lock"), engine::Color{0.9f, 0.3f, 0.3f, 1});
  lock.rectTransform().Place({0.5f, 1}, {56, 56}, {0, -8 - kIconSize / 2});
  item.lockIcon = &lock;
  ui::Image& clear = Mark(cell.gameObject(), "Clear", art.Icon("check"), engine::Color{0.35f, 0.85f, 0.55f, 1});
  clear.rectTransform().Place({1, 1}, {44, 44}, {-18, -18});
  item.clearIcon = &clear;
  return item;
}

}  // namespace

WeekProgressionUI& BuildWeekStrip(GameObject& parent, const screens::ScreenArt& art, engine::Vec2 size,
                                  engine::Vec2 position) {
  GameObject& root = ui::CreateRect(parent, "WeekStrip").gameObject();
  ui::RectOf(root).Place({0.5f, 0}, size, position);
  auto& strip = root.AddComponent<WeekProgressionUI>();

  ui::ScrollRect& scroll = ui::CreateScrollView(root, "Weeks", false);
  ui::RectTransform& box = ui::RectOf(scroll.gameObject());
  // The row is centred above the slider band; its clipping box reaches past the strip far
  // enough for a pulsing item.
  const float rowHeight = size.y - kSliderBand;
  // A strip 200 high leaves a row of 164, so 14 is free above and below an item; the pulse needs
  // 38, hence a reach of 24. Extending the box by the same amount at both ends keeps the row's
  // centre where it was. From a row height of 212 up, reach is 0.
  const float reach = std::max(0.0f, kPulseRoomY - (rowHeight - kItemSize.y) / 2);
  box.SetAnchors({0, 0}, {1, 1});
  box.SetOffsetMin({0, kSliderBand - reach});
  box.SetOffsetMax({0, reach});
  ui::RectTransform& content = MakeHorizontalRow(scroll, 14, {kPulseRoomX, kPulseRoomX, 0, 0});
  strip.scrollRect = &scroll;
  strip.weekContainer = &content.gameObject();

  ui::Slider& slider = ui::CreateSlider(root, "Progress");
  ui::RectOf(slider.gameObject()).Place({0.5f, 0}, {size.x - 40, 24}, {0, 14});
  slider.SetInteractable(false);
  strip.progressSlider = &slider;

  // The factory outlives this call, while `art` is only a borrowed reference, so the lambda
  // captures its own copy.
  const screens::ScreenArt kit = art;
  strip.itemFactory = [kit](GameObject& container) -> WeekProgressionItem& { return MakeItem(container, kit); };
  return strip;
}

}  // namespace game
