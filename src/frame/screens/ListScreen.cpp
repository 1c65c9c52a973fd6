/*
 * Builds the common frame of a list screen and, on request, the scroll area that fills it.
 * MakeListScreen comes first: it creates the column, puts the header in it and returns pointers to
 * the parts, so the caller can wire the buttons. The caller then passes that column to
 * MakeListScroll, or to MakeListRows, which calls MakeListScroll and sets the content up for
 * stacked rows. No state is kept between calls; the scene objects own what is built.
 */
#include "frame/screens/ListScreen.h"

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

namespace game::screens {

using engine::ui::RectOf;

namespace {
constexpr float kHeaderY = -75;
constexpr float kButtonSize = 88;
constexpr float kActionWidth = 136;
}  // namespace

ListScreen MakeListScreen(engine::GameObject& canvas, const ScreenArt& art, const std::string& title,
                          const std::string& actionLabel, bool backdrop) {
  ListScreen screen;
  if (backdrop) Backdrop(canvas, "ui/menu_background.png", engine::ui::theme::kBackground, 1.0f);
  engine::ui::RectTransform& column = engine::ui::CreateRect(canvas, "Column");
  // Both x anchors sit at the centre, so the offsets alone set the width: -320 to 320 is 640. The
  // y anchors span 0 to 1, so the height follows the canvas.
  column.SetAnchors({0.5f, 0}, {0.5f, 1});
  column.SetPivot({0.5f, 0.5f});
  column.SetOffsetMin({-kListColumnWidth / 2, 0});
  column.SetOffsetMax({kListColumnWidth / 2, 0});
  screen.column = &column.gameObject();

  engine::ui::Button& back = RoundButton(column.gameObject(), "Back", art, "round_back", "Back");
  RectOf(back.gameObject()).Place({0, 1}, {kButtonSize, kButtonSize}, {16 + kButtonSize / 2, kHeaderY});
  screen.back = &back;

  // The room for the action button, 16 + 136 + 12 = 164, is taken off both sides even when there
  // is no action. That keeps the title centred and leaves the plate 640 - 328 = 312 wide.
  const float side = 16 + kActionWidth + 12;
  engine::ui::Image& plate = FramePanel(column.gameObject(), "Header", art, "header", engine::ui::theme::kPanel);
  plate.raycastTarget = false;
  plate.rectTransform().Place({0.5f, 1}, {kListColumnWidth - 2 * side, 100}, {0, kHeaderY});
  engine::ui::Text& text = engine::ui::CreateText(plate.gameObject(), "Title", title, 42,
                                                  engine::ui::TextAnchor::MiddleCenter, kCream);
  text.fontStyle = engine::ui::FontStyle::Bold;
  text.outlineWidth = 3;
  text.outlineColor = engine::Color{0.1f, 0.05f, 0.2f, 0.9f};
  text.rectTransform().Stretch(18);
  auto& fit = text.gameObject().AddComponent<OneLineText>();
  fit.maxSize = 42;
  fit.minSize = 24;
  fit.SetText(title);
  screen.title = &text;

  if (!actionLabel.empty()) {
    // The label serves as the object's name as well as its text, so a changed label also changes
    // the name the button is found by.
    engine::ui::Button& action = FrameButton(column.gameObject(), actionLabel, actionLabel, art, "button_sky", 30);
    RectOf(action.gameObject()).Place({1, 1}, {kActionWidth, 80}, {-16 - kActionWidth / 2, kHeaderY});
    screen.action = &action;
  }
  return screen;
}

engine::ui::ScrollRect& MakeListScroll(engine::GameObject& column, const ScreenArt& art, const std::string& name,
                                       float top) {
  namespace ui = engine::ui;
  ui::ScrollRect& scroll = ui::CreateScrollView(column, name);
  auto* box = scroll.gameObject().GetComponent<ui::RectTransform>();
  box->SetAnchors({0, 0}, {1, 1});
  box->SetOffsetMin({16, 24});
  // Offsets from the top anchor count upwards, hence the minus: a `top` of 140 ends the view 140
  // below the column's top.
  box->SetOffsetMax({-16, -top});
  // Without the kit sprite the scroll view keeps its default look, and the viewport is not inset
  // by the panel's 16 border.
  if (engine::SpritePtr panel = art.Kit("panel_dark")) {
    auto* image = scroll.gameObject().GetComponent<ui::Image>();
    image->sprite = std::move(panel);
    image->type = ui::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 2;
    image->SetColor(engine::Color{1, 1, 1, 0.92f});
    scroll.viewport->Stretch(16);
  }
  return scroll;
}

engine::ui::ScrollRect& MakeListRows(engine::GameObject& column, const ScreenArt& art, const std::string& name,
                                     float top, float spacing) {
  namespace ui = engine::ui;
  ui::ScrollRect& scroll = MakeListScroll(column, art, name, top);
  engine::GameObject& content = scroll.content->gameObject();
  auto& layout = content.AddComponent<ui::VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.padding = {4, 4, 6, 6};
  layout.childControlWidth = layout.childControlHeight = true;
  // A short list keeps its rows at their preferred height instead of spreading them over the view.
  layout.childForceExpandHeight = false;
  // The content grows with its rows, which gives the scroll view its scrolling range.
  content.AddComponent<ui::ContentSizeFitter>().verticalFit = ui::FitMode::PreferredSize;
  return scroll;
}

}  // namespace game::screens
