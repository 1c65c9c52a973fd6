/*
 * Builds a modal card as one tree: a stretched dim at the root, the card in its centre, and the
 * title plate and its text under the card. MakeCard hands back the dim and the card, so callers
 * add messages and buttons to the card, then show or hide the whole through the dim.
 */
#include "battle/hud/HudCards.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/screens/ScreenArt.h"
#include "frame/ui/popups/PopupKit.h"

namespace game::hud {

namespace ui = engine::ui;

Card MakeCard(engine::GameObject& canvas, const HudArt& art, const std::string& name, const std::string& title,
              engine::Vec2 size) {
  ui::Image& dim = ui::CreatePanel(canvas, name, kDim, 0);
  dim.rectTransform().Stretch();
  dim.raycastTarget = true;
  ui::Image& card = screens::FramePanel(dim.gameObject(), "Card", art.screen(), "panel", ui::theme::kPanel);
  card.rectTransform().Place({0.5f, 0.5f}, size, {0, 0});
  ui::Image& header =
      screens::FramePanel(card.gameObject(), "Header", art.screen(), "header", ui::theme::kAccentDark);
  // Both widths follow the card: 700 wide gives a plate of 620 and a title box of 590.
  header.rectTransform().Place({0.5f, 1}, {size.x - 80, 96}, {0, 0});
  Label(header.gameObject(), "Title", title, 40, {0.5f, 0.5f}, {size.x - 110, 80}, {0, 4});
  // Closing the dim hides the card and header with it, as they are its descendants.
  dim.gameObject().SetActive(false);
  return {dim.gameObject(), card.gameObject()};
}

ui::Text& CardMessage(engine::GameObject& card, const std::string& text, float y, float width, float height,
                      int fontSize) {
  ui::Text& message =
      ui::CreateText(card, "Message", text, fontSize, ui::TextAnchor::MiddleCenter, popups::kDialogText);
  message.fontStyle = ui::FontStyle::Bold;
  message.lineSpacing = 1.15f;
  message.rectTransform().Place({0.5f, 0.5f}, {width, height}, {0, y});
  return message;
}

}  // namespace game::hud
