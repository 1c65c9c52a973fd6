/*
 * Loads a sprite sheet with its nine-slice borders and dresses panels and buttons with the frames.
 * Load returns an empty kit when there is no renderer or sheet, and Find then returns null for
 * every name. The two makers build the plain control first and restyle it only when Find succeeds,
 * so callers need no separate path for a missing kit.
 */
#include "frame/ui/popups/PopupKit.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::popups {
namespace {

// A path that does not resolve gives an empty map without a warning; a file without a usable table
// gives one with a warning. Either way the sheet's frames remain usable, only without borders.
std::map<std::string, engine::SpriteBorder, std::less<>> ReadBorders(engine::TextureCache& textures, const std::string& path) {
  std::map<std::string, engine::SpriteBorder, std::less<>> borders;
  const auto file = textures.Resolve(path);
  if (file.empty()) return borders;
  std::ifstream in(file);
  // The false turns parse exceptions off: malformed text comes back as a discarded value, tested
  // on the next line. The key's presence is tested before indexing because `j` is const and a
  // const lookup cannot add a missing key.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("nineSlice") || !j["nineSlice"].is_object()) {
    engine::Log().warn("popups: {} has no nine-slice table; kit frames drawn unsliced", file.string());
    return borders;
  }
  for (const auto& [name, entry] : j["nineSlice"].items()) {
    // An entry without a border becomes a null value and is skipped below, so Find returns that
    // frame as the sheet holds it.
    const auto& b = entry.contains("border") ? entry["border"] : nlohmann::json{};
    if (!b.is_array() || b.size() != 4 || !b[0].is_number()) continue;
    // Stored as left, bottom, right, top pixels.
    borders[name] = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  return borders;
}

}  // namespace

PopupKit PopupKit::Load(const std::string& base) {
  PopupKit kit;
  if (!engine::RenderSystem::Exists()) return kit;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  auto sheet = engine::SpriteSheet::Load(textures, base + ".png", base + ".xml");
  if (!sheet) return kit;  // the loader logged why
  kit.sheet_ = std::move(*sheet);
  kit.borders_ = ReadBorders(textures, base + ".json");
  return kit;
}

engine::SpritePtr PopupKit::Find(std::string_view name) const {
  if (!sheet_) return nullptr;
  engine::SpritePtr sprite = sheet_->Find(name);
  if (!sprite) return nullptr;
  // The map's transparent comparator lets a string_view be looked up without building a string.
  auto it = borders_.find(name);
  return it == borders_.end() ? sprite : engine::Sprite::WithBorder(*sprite, it->second);
}

engine::ui::Image& KitPanel(engine::GameObject& parent, const std::string& name, const PopupKit& kit,
                            std::string_view frame, engine::Color fallback, float cornerScale) {
  engine::ui::Image& image = engine::ui::CreatePanel(parent, name, fallback);
  if (engine::SpritePtr sprite = kit.Find(frame)) {
    image.sprite = std::move(sprite);
    image.type = engine::ui::ImageType::Sliced;
    // The corners shrink by this factor: at 1.4, a 28-pixel corner is drawn 20 units wide.
    image.pixelsPerUnitMultiplier = cornerScale;
    // Replaces the fallback colour, which was meant for the plain panel and would otherwise stay
    // on the picture.
    image.SetColor(engine::Color::white());
  }
  return image;
}

engine::ui::Button& KitButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                              const PopupKit& kit, std::string_view frame, ButtonSoundType sound) {
  engine::ui::Button& button = engine::ui::CreateButton(parent, name, label);
  if (engine::SpritePtr sprite = kit.Find(frame)) {
    auto* image = button.gameObject().GetComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::ui::ImageType::Sliced;
    // Draws the frame's corners at half their pixel size.
    image->pixelsPerUnitMultiplier = 2;
    image->SetColor(engine::Color::white());
    if (auto* text = button.gameObject().GetComponentInChildren<engine::ui::Text>()) {
      text->outlineWidth = 2;
      text->outlineColor = engine::Color{0.1f, 0.08f, 0.2f, 1};
    }
  }
  // Outside the kit branch, so the plain button gets its sound too.
  button.gameObject().AddComponent<ButtonSound>(sound);
  return button;
}

}  // namespace game::popups
