/*
 * Builds the header row and the unlock popup as object trees and connects them to their
 * controllers, using a sheet piece where there is one and a plainer plate where there isn't.
 * LookOf picks the plates for a kind of header, Plate turns a sprite or its absence into an image,
 * and MakeHeader assembles the whole header. BuildHeaderRow makes no headers itself: it stores
 * factories that the row calls when it loads. The popup, in contrast, is built at once, cell
 * included, and left hidden with its root and cell handed to the controller.
 */
#include "menus/freeplay/FreePlayScreenParts.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/screens/SongRow.h"
#include "frame/ui/layout/OneLineText.h"
#include "menus/freeplay/FreePlayController.h"
#include "menus/freeplay/FreePlayTabHeader.h"
#include "menus/freeplay/FreePlayTabHeaderController.h"
#include "menus/freeplay/SongCells.h"
#include "menus/freeplay/SongUI.h"
#include "menus/HorizontalRow.h"

namespace game::freeplay {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

constexpr float kHeaderHeight = 60;
constexpr float kTabWidth = 132, kFavoriteWidth = 170, kWeekWidth = 256;
constexpr float kIconSize = 42, kIconCentre = 34;  // the week header's icon, in its socket
constexpr float kTabCorner = 28;                   // the tab plates' nine-slice corners
constexpr float kPopupWidth = 560, kPopupHeight = 400;
// The popup's cell shows the song's row only (name, singer, length, stars, disc).
constexpr float kPopupCellHeight = screens::kSongRowHeight + 24;

// The lit plate lies over the plain one. Either sprite can be null, and Plate then draws a
// coloured panel in its place.
struct HeaderLook {
  engine::SpritePtr plain, active;
  bool sliced = false;
};

/// The plates of a tab (sliced, any width) or a week header (drawn at its size).
HeaderLook LookOf(const screens::ScreenArt& art, bool week) {
  HeaderLook look;
  look.plain = FreePlayPiece(week ? "week_plain" : "tab_plain");
  look.active = FreePlayPiece(week ? "week_active" : "tab_active");
  // Both pieces must be found; if one is missing, both come from the kit, so a header doesn't mix
  // two styles between its plain and lit state.
  if (look.plain && look.active) {
    if (!week) {
      // With 28 kept at each end, a 132 wide tab stretches the middle 76 and the 170 wide one the
      // middle 114, so the rounded ends keep their shape. In the height of 60 a strip of 4 is left
      // to stretch.
      const engine::SpriteBorder corners{kTabCorner, kTabCorner, kTabCorner, kTabCorner};
      look.plain = engine::Sprite::WithBorder(*look.plain, corners);
      look.active = engine::Sprite::WithBorder(*look.active, corners);
      look.sliced = true;
    }
    return look;
  }
  look.plain = art.Kit("tab_off");
  look.active = art.Kit("tab_on");
  // The kit's plates aren't drawn to a header's size, so they are sliced for the week headers too.
  look.sliced = true;
  return look;
}

ui::Image& Plate(GameObject& parent, const std::string& name, const engine::SpritePtr& sprite, bool sliced,
                 engine::Color fallback) {
  // The fallback colour survives only without a sprite; with one, the tint turns white so that the
  // picture shows its own colours.
  ui::Image& image = ui::CreatePanel(parent, name, fallback, sprite ? 0 : 18);
  if (sprite) {
    image.sprite = sprite;
    image.type = sliced ? ui::ImageType::Sliced : ui::ImageType::Simple;
    image.SetColor(engine::Color::white());
  }
  return image;
}

// Stacks the header from back to front: the plain plate is the root, the lit plate covers it, then
// come the icon of a week header and the label. The label starts empty and the icon without a
// picture; the row fills in both after the factory returns.
FreePlayTabHeader& MakeHeader(GameObject& parent, const HeaderLook& look, float width, bool week) {
  ui::Image& plain = Plate(parent, "Header", look.plain, look.sliced, ui::theme::kPanel);
  GameObject& go = plain.gameObject();
  plain.rectTransform().SetSizeDelta({width, kHeaderHeight});
  auto& element = go.AddComponent<ui::LayoutElement>();
  element.preferredWidth = width;
  element.preferredHeight = kHeaderHeight;
  ui::Image& on = Plate(go, "On", look.active, look.sliced, ui::theme::kAccent);
  on.raycastTarget = false;
  on.rectTransform().Stretch();
  auto& button = go.AddComponent<ui::Button>();
  // The root plate is the one that takes taps. The lit plate, the icon and the label give up their
  // raycasts so that they don't cover the button.
  button.targetGraphic = &plain;

  auto& header = go.AddComponent<FreePlayTabHeader>();
  float labelLeft = 14;
  if (week) {
    ui::Image& icon = ui::CreatePanel(go, "Icon", engine::Color::white(), 0);
    icon.raycastTarget = false;
    icon.rectTransform().Place({0, 0.5f}, {kIconSize, kIconSize}, {kIconCentre, 0});
    header.icon = &icon;
    // The icon spans 13 to 55 (34 minus and plus 21), so the label starts at 63, 8 past its right
    // edge.
    labelLeft = kIconCentre + kIconSize / 2 + 8;
  }
  ui::Text& label = ui::CreateText(go, "Label", "", 26, ui::TextAnchor::MiddleCenter, engine::Color::white());
  label.fontStyle = ui::FontStyle::Bold;
  label.outlineWidth = 2;
  label.outlineColor = engine::Color{0.08f, 0.04f, 0.18f, 0.85f};
  label.raycastTarget = false;
  auto& oneLine = label.gameObject().AddComponent<OneLineText>();  // a long singer shrinks, never wraps
  oneLine.maxSize = 26;
  oneLine.minSize = 16;
  label.rectTransform().SetAnchors({0, 0}, {1, 1});
  label.rectTransform().SetOffsetMin({labelLeft, 6});
  label.rectTransform().SetOffsetMax({-28, -6});  // clear of the lit lamp at the right end
  header.text = &label;
  // Listed before the setActive(false) below, so that the header already knows its lit plate when
  // it is first switched off.
  header.listObjActive = {&on.gameObject()};
  header.setActive(false);
  return header;
}

}  // namespace

engine::SpritePtr FreePlayPiece(const char* name) {
  // Tested before Get(), since without a render system there are no textures to load from; callers
  // take null as the sign to use their fallback.
  if (!engine::RenderSystem::Exists()) return nullptr;
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "freeplay/pieces.png",
                                         "freeplay/pieces.xml");
  return sheet ? sheet->Find(name) : nullptr;  // the loader logged a missing sheet
}

FreePlayTabHeaderController& BuildHeaderRow(GameObject& column, const screens::ScreenArt& art, float top) {
  ui::ScrollRect& scroll = ui::CreateScrollView(column, "HeaderRow", false);
  ui::RectTransform& box = ui::RectOf(scroll.gameObject());
  box.SetAnchors({0, 1}, {1, 1});
  box.SetPivot({0.5f, 1});
  // Both offsets hang from the column's top edge: the strip runs from `top` down to `top` + 68 and
  // keeps that height at any column width. The side gaps of 16 match the song list's.
  box.SetOffsetMin({16, -top - kHeaderRowHeight});
  box.SetOffsetMax({-16, -top});
  ui::RectTransform& content = MakeHorizontalRow(scroll, 8, {8, 8, 4, 4});

  // The controller sits on the scroll content because it parents the headers to its own object,
  // which makes them entries of the horizontal row.
  auto& row = content.gameObject().AddComponent<FreePlayTabHeaderController>();
  // The looks are worked out once per kind and shared by the factories, which outlive this call
  // and so can't refer to `art` or to locals.
  auto tabs = std::make_shared<HeaderLook>(LookOf(art, false));
  auto weeks = std::make_shared<HeaderLook>(LookOf(art, true));
  row.tabAllPrefab = [tabs](GameObject& parent) -> FreePlayTabHeader& { return MakeHeader(parent, *tabs, kTabWidth, false); };
  row.tabNewPrefab = row.tabAllPrefab;
  row.tabFavoritePrefab = [tabs](GameObject& parent) -> FreePlayTabHeader& {
    return MakeHeader(parent, *tabs, kFavoriteWidth, false);
  };
  row.tabHeaderPrefab = [weeks](GameObject& parent) -> FreePlayTabHeader& {
    return MakeHeader(parent, *weeks, kWeekWidth, true);
  };
  return row;
}

void BuildUnlockPopup(GameObject& canvas, const screens::ScreenArt& art, FreePlayController& controller,
                      const std::function<SongUI&(GameObject& content)>& makeCell) {
  // This full-size panel darkens the screen and is also the surface that receives the closing tap.
  ui::Image& dim = ui::CreatePanel(canvas, "UnlockSongScreen", engine::Color{0.04f, 0.02f, 0.10f, 0.72f}, 0);
  dim.rectTransform().Stretch();
  GameObject& screen = dim.gameObject();

  const engine::SpritePtr card = FreePlayPiece("unlock_popup");
  // The sheet's card is drawn whole at 560 by 400; the kit's panel stands in when the piece is
  // missing.
  ui::Image& panel = card ? Plate(screen, "Card", card, false, ui::theme::kPanel)
                          : screens::FramePanel(screen, "Card", art, "panel", ui::theme::kPanel);
  panel.raycastTarget = false;
  panel.rectTransform().Place({0.5f, 0.5f}, {kPopupWidth, kPopupHeight}, {0, 20});
  GameObject& body = panel.gameObject();

  ui::Text& title = ui::CreateText(body, "Title", "New song unlocked!", 36, ui::TextAnchor::MiddleCenter,
                                   engine::Color::white());
  title.horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  title.resizeTextForBestFit = true;
  title.resizeTextMinSize = 20;
  title.resizeTextMaxSize = 36;
  title.fontStyle = ui::FontStyle::Bold;
  title.outlineWidth = 3;
  title.outlineColor = engine::Color{0.30f, 0.05f, 0.20f, 1};
  title.raycastTarget = false;
  title.rectTransform().Place({0.5f, 1}, {kPopupWidth - 140, 80}, {0, -66});

  // The cell sits in the card's bed and only shows the song.
  ui::RectTransform& slot = ui::CreateRect(body, "CellSlot");
  slot.Place({0.5f, 1}, {kPopupWidth - 96, kPopupCellHeight}, {0, -(132 + 95)});
  SongUI& cell = makeCell(slot.gameObject());
  // The cell gives up its own size for the slot's, which is 464 wide (560 less 96).
  ui::RectOf(cell.gameObject()).Stretch();
  // The group switches off input for the whole cell: its buttons don't react, and taps on it pass
  // through to the dimmed panel behind.
  auto& still = cell.gameObject().AddComponent<ui::CanvasGroup>();
  still.interactable = false;
  still.blocksRaycasts = false;
  // A handle is null when a cell has no such control, so each is checked before hiding.
  for (const engine::Handle<GameObject>& controls : {cell.unlockGroup, cell.unlockButton})
    if (GameObject* go = controls.get()) go->SetActive(false);

  ui::Text& hint = ui::CreateText(body, "Hint", "Tap to close", 24, ui::TextAnchor::MiddleCenter, screens::kCream);
  hint.raycastTarget = false;
  hint.rectTransform().Place({0.5f, 0}, {kPopupWidth - 120, 36}, {0, 34});

  // A tap anywhere on the popup closes it.
  auto& close = screen.AddComponent<ui::Button>();
  close.targetGraphic = &dim;
  // Without a transition the dimmed panel doesn't change its tint when pressed.
  close.transition = ui::Transition::None;
  engine::Handle<FreePlayController> handle(&controller);
  close.onClick.AddListener([handle] {
    if (FreePlayController* c = handle.get()) c->hideUnlockSongScreen();
  });

  controller.unlockSongScreen = &screen;
  controller.unlockSongUI = &cell;
  screen.SetActive(false);
}

}  // namespace game::freeplay
