/*
 * Loads the pictures the battle HUD uses and builds labels, buttons and rating pictures from them.
 * Load produces a HudArt value, which the button and picture makers then take by reference. Each
 * maker creates its object under the given parent, places it by anchor, size and position, and
 * returns a reference for the caller to adjust further. Missing ratings leave the value usable:
 * Rating answers null and RatingPicture writes its text instead.
 */
#include "battle/hud/HudArt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::hud {

namespace ui = engine::ui;

HudArt HudArt::Load() {
  HudArt art;
  // This check must come before RenderSystem::Get() below. Returning early leaves ratings_ empty,
  // so Rating answers null for any name.
  if (!engine::RenderSystem::Exists()) return art;
  art.screen_ = screens::ScreenArt::Load();
  auto sheet = engine::SpriteSheet::Load(engine::RenderSystem::Get().textures(), "ui/ratings.png", "ui/ratings.xml");
  if (sheet) {
    art.ratings_ = std::move(*sheet);
  } else {
    static bool logged = false;  // once per run, not per scene
    if (!logged) engine::Log().warn("Battle HUD: ui/ratings could not be read ({}); plain texts instead", sheet.error);
    logged = true;
  }
  return art;
}

// An empty ratings_ is tested before the lookup, so callers need a single null check whether the
// sheet or the frame is missing.
engine::SpritePtr HudArt::Rating(std::string_view name) const { return ratings_ ? ratings_->Find(name) : nullptr; }

ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, int fontSize,
                engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position, engine::Color color) {
  ui::Text& label = ui::CreateText(parent, name, text, fontSize, ui::TextAnchor::MiddleCenter, color);
  label.fontStyle = ui::FontStyle::Bold;
  label.outlineWidth = 3;
  label.outlineColor = kInk;
  label.rectTransform().Place(anchor, size, position);
  return label;
}

ui::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& label, const HudArt& art,
                   std::string_view frame, engine::Vec2 size, engine::Vec2 position, int fontSize) {
  ui::Button& button = screens::FrameButton(parent, name, label, art.screen(), frame, fontSize);
  button.gameObject().GetComponent<ui::RectTransform>()->Place({0.5f, 0.5f}, size, position);
  return button;
}

ui::Button& RoundButton(engine::GameObject& parent, const std::string& name, const HudArt& art,
                        std::string_view frame, const std::string& fallback, float size, engine::Vec2 anchor,
                        engine::Vec2 position) {
  ui::Button& button = screens::RoundButton(parent, name, art.screen(), frame, fallback);
  button.gameObject().GetComponent<ui::RectTransform>()->Place(anchor, {size, size}, position);
  return button;
}

engine::GameObject& RatingPicture(engine::GameObject& parent, const std::string& name, const HudArt& art,
                                  std::string_view frame, const std::string& fallback, engine::Vec2 size,
                                  engine::Vec2 position) {
  // The sprite is looked up before any object is created, so the parent receives either the
  // picture or the text, not both.
  if (engine::SpritePtr sprite = art.Rating(frame)) {
    ui::RectTransform& rect = ui::CreateRect(parent, name);
    rect.Place({0.5f, 0.5f}, size, position);
    ui::Image& image = rect.gameObject().AddComponent<ui::Image>();
    image.sprite = std::move(sprite);
    image.preserveAspect = true;
    // The picture is decoration: it must not take touches meant for what lies beneath it.
    image.raycastTarget = false;
    return rect.gameObject();
  }
  // The fallback text is sized from the box, at 0.6 of its height with the fraction cut off: a box
  // 96 high gives 57.6, so font size 57.
  const int fontSize = static_cast<int>(size.y * 0.6f);
  return Label(parent, name, fallback, fontSize, {0.5f, 0.5f}, size, position).gameObject();
}

}  // namespace game::hud
