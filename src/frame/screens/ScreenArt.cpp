#include "frame/screens/ScreenArt.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/widgets/ButtonController.h"

namespace game::screens {
namespace {

std::optional<engine::SpriteSheet> Sheet(engine::TextureCache& textures, const std::string& base) {
  auto sheet = engine::SpriteSheet::Load(textures, base + ".png", base + ".xml");
  if (!sheet) return std::nullopt;  // the loader logged why
  return std::move(*sheet);
}

std::map<std::string, engine::SpriteBorder, std::less<>> Borders(engine::TextureCache& textures) {
  std::map<std::string, engine::SpriteBorder, std::less<>> borders;
  const auto file = textures.Resolve("ui/kit.json");
  if (file.empty()) return borders;
  std::ifstream in(file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.contains("nineSlice") || !j["nineSlice"].is_object()) {
    engine::Log().warn("screens: {} has no nine-slice table; frames drawn unsliced", file.string());
    return borders;
  }
  for (const auto& [name, entry] : j["nineSlice"].items()) {
    const auto& b = entry.contains("border") ? entry["border"] : nlohmann::json{};
    if (!b.is_array() || b.size() != 4 || !b[0].is_number()) continue;
    borders[name] = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  return borders;
}

}  // namespace

ScreenArt ScreenArt::Load() {
  ScreenArt art;
  if (!engine::RenderSystem::Exists()) return art;
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  art.kit_ = Sheet(textures, "ui/kit");
  art.icons_ = Sheet(textures, "ui/icons");
  art.modes_ = Sheet(textures, "ui/modes");
  art.borders_ = Borders(textures);
  return art;
}

engine::SpritePtr ScreenArt::From(const std::optional<engine::SpriteSheet>& sheet, std::string_view name) {
  return sheet ? sheet->Find(name) : nullptr;
}

engine::SpritePtr ScreenArt::Kit(std::string_view name) const {
  engine::SpritePtr sprite = From(kit_, name);
  if (!sprite) return nullptr;
  auto it = borders_.find(name);
  return it == borders_.end() ? sprite : engine::Sprite::WithBorder(*sprite, it->second);
}

engine::SpritePtr ScreenArt::Icon(std::string_view name) const { return From(icons_, name); }
engine::SpritePtr ScreenArt::Mode(std::string_view name) const { return From(modes_, name); }

engine::SpritePtr ScreenArt::Picture(const std::string& path) {
  if (!engine::RenderSystem::Exists()) return nullptr;
  engine::TexturePtr texture = engine::RenderSystem::Get().textures().Get(path);
  return texture ? engine::Sprite::WholeTexture(texture) : nullptr;
}

void CoverParent::LateUpdate() {
  auto& rect = engine::ui::RectOf(gameObject());
  const engine::ui::RectTransform* parent = rect.parentRect();
  if (!parent || aspect <= 0) return;
  const engine::Vec2 area = parent->size();
  if (area.x <= 0 || area.y <= 0) return;
  rect.Place({0.5f, 0.5f}, SizeFor(area, aspect, maxCrop));
}

engine::Vec2 CoverParent::SizeFor(engine::Vec2 area, float aspect, float maxCrop) {
  const bool wider = area.x / area.y > aspect;
  const engine::Vec2 cover = wider ? engine::Vec2{area.x, area.x / aspect} : engine::Vec2{area.y * aspect, area.y};
  const float crop = wider ? 1 - area.y / cover.y : 1 - area.x / cover.x;
  if (crop <= maxCrop) return cover;
  return wider ? engine::Vec2{area.y * aspect, area.y} : engine::Vec2{area.x, area.x / aspect};
}

engine::ui::Image& Backdrop(engine::GameObject& parent, const std::string& path, engine::Color fallback,
                            float maxCrop) {
  engine::ui::Image& fill = engine::ui::CreatePanel(parent, "BackgroundFill", fallback, 0);
  fill.rectTransform().Stretch();
  fill.raycastTarget = false;
  engine::ui::Image& image = engine::ui::CreatePanel(parent, "Background", fallback, 0);
  image.rectTransform().Stretch();
  image.raycastTarget = false;
  if (engine::SpritePtr picture = ScreenArt::Picture(path)) {
    const engine::Rect r = picture->rect;
    image.sprite = std::move(picture);
    image.SetColor(engine::Color::white());
    if (r.height > 0) {
      auto& cover = image.gameObject().AddComponent<CoverParent>();
      cover.aspect = r.width / r.height;
      cover.maxCrop = maxCrop;
    }
  }
  return image;
}

engine::ui::Image& FramePanel(engine::GameObject& parent, const std::string& name, const ScreenArt& art,
                              std::string_view frame, engine::Color fallback) {
  engine::ui::Image& image = engine::ui::CreatePanel(parent, name, fallback);
  if (engine::SpritePtr sprite = art.Kit(frame)) {
    image.sprite = std::move(sprite);
    image.type = engine::ui::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 2;
    image.SetColor(engine::Color::white());
  }
  return image;
}

engine::ui::Button& FrameButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                const ScreenArt& art, std::string_view frame, int fontSize) {
  engine::ui::Button& button = engine::ui::CreateButton(parent, name, label);
  if (engine::SpritePtr sprite = art.Kit(frame)) {
    auto* image = button.gameObject().GetComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::ui::ImageType::Sliced;
    image->pixelsPerUnitMultiplier = 2;
    image->SetColor(engine::Color::white());
  }
  if (engine::ui::Text* text = LabelOf(button)) {
    text->fontSize = fontSize;
    text->fontStyle = engine::ui::FontStyle::Bold;
    text->outlineWidth = 2;
    text->outlineColor = engine::Color{0, 0, 0, 0.35f};
  }
  button.gameObject().AddComponent<ButtonController>();
  return button;
}

engine::ui::Button& RoundButton(engine::GameObject& parent, const std::string& name, const ScreenArt& art,
                                std::string_view frame, const std::string& fallback) {
  engine::SpritePtr sprite = art.Kit(frame);
  engine::ui::Button& button = engine::ui::CreateButton(parent, name, sprite ? "" : fallback);
  if (sprite) {
    auto* image = button.gameObject().GetComponent<engine::ui::Image>();
    image->sprite = std::move(sprite);
    image->type = engine::ui::ImageType::Simple;
    image->preserveAspect = true;
    image->SetColor(engine::Color::white());
  }
  button.gameObject().AddComponent<ButtonController>();
  return button;
}

engine::ui::Text* LabelOf(engine::ui::Button& button) {
  return button.gameObject().GetComponentInChildren<engine::ui::Text>(true);
}

}  // namespace game::screens
