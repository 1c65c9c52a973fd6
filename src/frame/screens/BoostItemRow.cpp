/*
 * Builds the row of boost cards from a fixed table and a sprite sheet shared by all rows. For each
 * table entry it stacks a button card, a hidden in-use picture and a factor plate, then hands the
 * last two to a BoostItem on the card. The BoostItemUI goes on the row last, when the items are
 * already below it.
 */
#include "frame/screens/BoostItemRow.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/views/Boosts.h"

namespace game::screens {

namespace {

// Ties a boost to the stem of its two sprite names.
struct Card {
  BoostType type;
  const char* frame;  // "boost_<frame>" and "boost_<frame>_in_use" of "modes/lucky"
};

// Table order is the left-to-right order on screen. The cell width is a fifth of the row, so a
// change in the number of entries needs the divisor in BuildBoostItemRow changed too.
constexpr Card kCards[] = {{BoostType::Health, "health"},
                           {BoostType::SpeedDown, "speed_down"},
                           {BoostType::SpeedUp, "speed_up"},
                           {BoostType::GhostTap, "ghost_tap"},
                           {BoostType::LuckyStar, "lucky_star"}};

// Loads the sheet on first use and keeps it for later rows. The attempt is marked as used only
// once a render system exists, so an earlier call leaves it open; a load that fails is not tried
// again, and callers then get an empty optional.
const std::optional<engine::SpriteSheet>& Cards() {
  static std::optional<engine::SpriteSheet> sheet;
  static bool tried = false;
  if (!tried && engine::RenderSystem::Exists()) {
    tried = true;
    auto loaded = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "modes/lucky.png", "modes/lucky.xml");
    if (loaded) sheet = std::move(*loaded);
  }
  return sheet;
}

// Without the sheet the card stays a plain white panel, so the row can still be built and tapped.
engine::ui::Image& CardImage(engine::GameObject& parent, const char* name, const std::string& frame) {
  engine::ui::Image& image = engine::ui::CreatePanel(parent, name, engine::Color::white(), 0);
  if (const auto& sheet = Cards()) image.sprite = sheet->Find(frame);
  image.preserveAspect = true;
  return image;
}

}  // namespace

BoostItemUI& BuildBoostItemRow(engine::GameObject& parent, engine::Vec2 anchor, engine::Vec2 position, float width) {
  engine::ui::RectTransform& row = engine::ui::CreateRect(parent, "BoostItemUI");
  // For a width of 600 a cell is 120 and the row 120 * 280 / 240 + 34 = 174 high. Each card is
  // then 112 by 140, and five cards with four gaps of 8 take 592, which fits the row.
  const float cell = width / 5.0f;
  const float height = cell * 280.0f / 240.0f + 34;
  row.Place(anchor, {width, height}, position);
  // The cards a mode offers stand side by side, centred: a card hidden (a boost the mode or
  // the player's items do not offer) leaves no gap.
  auto& layout = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout.spacing = 8;
  layout.childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The layout only positions the cards; their sizes stay as set by Place below.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  for (const Card& c : kCards) {
    engine::ui::Image& card = CardImage(row.gameObject(), "Boost", std::string("boost_") + c.frame);
    card.rectTransform().Place({0, 1}, {cell - 8, height - 34}, {});
    auto& button = card.gameObject().AddComponent<engine::ui::Button>();
    button.targetGraphic = &card;
    engine::ui::Image& inUse = CardImage(card.gameObject(), "InUse", std::string("boost_") + c.frame + "_in_use");
    inUse.rectTransform().Stretch();
    inUse.gameObject().SetActive(false);
    // The factor on a dark plate under the card (hidden when the boost has none).
    engine::ui::Image& plate = engine::ui::CreatePanel(card.gameObject(), "InfoPlate", engine::Color{0.11f, 0.09f, 0.2f, 0.85f}, 12);
    // Centred 18 under the card's bottom edge and 30 high, the plate covers 3 to 33 below it,
    // inside the 34 units the row keeps free there.
    plate.rectTransform().Place({0.5f, 0}, {cell - 24, 30}, {0, -18});
    plate.raycastTarget = false;
    engine::ui::Text& info = engine::ui::CreateText(plate.gameObject(), "Info", "", 22, engine::ui::TextAnchor::MiddleCenter,
                                                    engine::Color::white());
    info.rectTransform().Stretch();
    if (BoostItem::InfoText(c.type).empty()) plate.gameObject().SetActive(false);
    auto& item = card.gameObject().AddComponent<BoostItem>();
    item.boostType = c.type;
    item.gInUse = &inUse.gameObject();
    item.txtInfo = &info;
  }
  return row.gameObject().AddComponent<BoostItemUI>();
}

}  // namespace game::screens
