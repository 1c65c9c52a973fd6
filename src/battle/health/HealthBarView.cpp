/*
 * Assembles the health bar's object tree in code and hands back a wired component. The art is
 * loaded first, since each half and the frame choose between a sliced sprite and a plain shape by
 * whether their sprite is there. The children are then created from back to front, and the bar
 * component is added last and pointed at them.
 */
#include "battle/health/HealthBarView.h"

#include <optional>

#include "battle/health/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using engine::Vec2;
namespace ui = engine::ui;

constexpr engine::Color kPlayerHalf{0.36f, 0.86f, 0.42f, 1};
constexpr engine::Color kOpponentHalf{0.93f, 0.30f, 0.33f, 1};
constexpr engine::Color kInk{0.09f, 0.08f, 0.13f, 1};

struct Kit {
  engine::SpritePtr frame, fill;
};

Kit LoadKit() {
  if (!engine::RenderSystem::Exists()) return {};
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "ui/kit.png", "ui/kit.xml");
  if (!sheet) {
    static bool logged = false;  // one line per run, not per scene
    if (!logged) engine::Log().warn("Health bar: ui/kit could not be read ({}); plain shapes instead", sheet.error);
    logged = true;
    return {};
  }
  return {sheet.value->Find("health_frame"), sheet.value->Find("health_fill")};
}

// The inset is the gap to the parent's edges: 0 for the frame, 3 for the halves, so the frame
// shows as a rim around them. Touches pass through.
ui::Image& Stretched(engine::GameObject& parent, const std::string& name, const engine::SpritePtr& sprite,
                     engine::Color color, float inset) {
  ui::Image& image = ui::CreatePanel(parent, name, color, sprite ? 0 : 14);
  image.sprite = sprite;
  if (sprite) image.type = ui::ImageType::Sliced;
  image.raycastTarget = false;
  image.rectTransform().Stretch(inset);
  return image;
}

ui::Image& Icon(engine::GameObject& handle, const std::string& name, float size, float x) {
  ui::RectTransform& rt = ui::CreateRect(handle, name);
  rt.Place({0.5f, 0.5f}, {size, size}, {x, 0});
  ui::Image& image = rt.gameObject().AddComponent<ui::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  image.SetEnabled(false);  // no icon until a character gives one
  return image;
}

}  // namespace

HealthBar& BuildHealthBar(engine::GameObject& parent, const HealthBarLayout& layout) {
  return BuildHealthBar(parent, layout, [](engine::GameObject& o) -> HealthBar& { return o.AddComponent<HealthBar>(); });
}

// `addBar` must hold a function, as it is called without a check. It runs when the children exist
// but before the fields are wired, so it must not rely on those fields.
HealthBar& BuildHealthBar(engine::GameObject& parent, const HealthBarLayout& layout, const AddHealthBar& addBar) {
  const Kit kit = LoadKit();
  ui::RectTransform& root = ui::CreateRect(parent, "HealthBar");
  root.Place({0.5f, 1}, {layout.width, layout.height}, {0, -layout.fromTop});
  engine::GameObject& go = root.gameObject();

  Stretched(go, "Frame", kit.frame, kit.frame ? engine::Color::white() : kInk, 0);
  ui::Image& mine = Stretched(go, "PlayerHalf", kit.fill, kPlayerHalf, 3);
  ui::Image& theirs = Stretched(go, "OpponentHalf", kit.fill, kOpponentHalf, 3);
  // Overrides the sliced type that Stretched may have set; the fill amount needs a filled image.
  theirs.type = ui::ImageType::Filled;
  theirs.fillMethod = ui::FillMethod::Horizontal;
  theirs.fillOrigin = 0;
  theirs.SetFillAmount(0.5f);

  ui::RectTransform& sliderRect = ui::CreateRect(go, "IconSlider");
  sliderRect.Stretch();
  ui::Slider& slider = sliderRect.gameObject().AddComponent<ui::Slider>();
  // The handle moves left as the value grows: at 0.7 it stands 30% from the left end, 138 of 460
  // units.
  slider.direction = ui::SliderDirection::RightToLeft;
  slider.SetInteractable(false);
  slider.SetValueWithoutNotify(0.5f);
  ui::RectTransform& area = ui::CreateRect(sliderRect.gameObject(), "HandleArea");
  area.Stretch();
  ui::RectTransform& handle = ui::CreateRect(area.gameObject(), "Handle");
  // Zero width, so the handle is just the border line and the icons hang off it by their own
  // offsets.
  handle.Place({0.5f, 0.5f}, {0, layout.iconSize});
  slider.handleRect = &handle;
  // At the default size of 96 the icons sit 40.32 units either side of the border, so their
  // rectangles overlap by 15.36.
  ui::Image& opIcon = Icon(handle.gameObject(), "OpIcon", layout.iconSize, -layout.iconSize * 0.42f);
  ui::Image& myIcon = Icon(handle.gameObject(), "MyIcon", layout.iconSize, layout.iconSize * 0.42f);

  ui::Text& label = ui::CreateText(go, "Health", "15", 26, ui::TextAnchor::MiddleCenter);
  label.outlineWidth = 3;
  label.outlineColor = kInk;
  // With the default layout the text centre lies 56 units below the bar's bottom edge. The icons
  // reach 31 below that edge and the text box starts at 38, so they do not touch.
  label.rectTransform().Place({0.5f, 0}, {160, 36}, {0, -layout.iconSize * 0.5f - 8});

  HealthBar& bar = addBar(go);
  bar.fillImage = &theirs;
  bar.iconSlider = &slider;
  bar.myIcon = &myIcon;
  bar.opIcon = &opIcon;
  bar.txtHealth = &label;
  bar.myHealthImage = &mine;
  // The same image as `fillImage`: one field is for its fill amount, the other for its colour.
  bar.opHealthImage = &theirs;
  return bar;
}

}  // namespace game
