/*
 * Turns an XML sheet description into sprites and plays them once. Start launches
 * PlayFramesRoutine, which has Convert cut the whole sheet first and then shows the frames at a
 * fixed pace. Convert reads its numbers through GetFloatAttribute, whose finite results the bounds
 * check relies on.
 */
#include "songdata/assets/ZorbSpriteConverter.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace game {

std::string ZorbSpriteConverter::GetAttribute(const pugi::xml_node& node, const char* name,
                                              const std::string& fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  return a ? std::string(a.value()) : fallback;
}

bool ZorbSpriteConverter::HasAttribute(const pugi::xml_node& node, const char* name) {
  return static_cast<bool>(node.attribute(name));
}

float ZorbSpriteConverter::GetFloatAttribute(const pugi::xml_node& node, const char* name, float fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  std::string_view text = a.value();
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // from_chars takes neither leading spaces nor a plus sign, so both are removed first: " +12.5 "
  // reads as 12.5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  std::string_view rest(end, static_cast<std::size_t>(text.data() + text.size() - end));
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // Text left over after the number rejects the whole value, so "12px" gives the fallback. "inf"
  // and "nan" do parse, and are refused here because a NaN would pass every comparison in
  // Convert's bounds check.
  if (ec != std::errc() || end == text.data() || !rest.empty() || !std::isfinite(value)) return fallback;
  return value;
}

std::vector<engine::SpritePtr> ZorbSpriteConverter::Convert(const engine::TexturePtr& texture, std::string_view xml) {
  std::vector<engine::SpritePtr> sprites;
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    engine::Log().error("sprite sheet description: {} at offset {}", parsed.description(), parsed.offset);
    return sprites;
  }
  // Without a texture both sizes are 0 and every frame is skipped below with a warning.
  const float texW = texture ? static_cast<float>(texture->width()) : 0.f;
  const float texH = texture ? static_cast<float>(texture->height()) : 0.f;
  std::set<std::string> cut;
  for (const pugi::xpath_node& entry : doc.select_nodes("//SubTexture")) {
    const pugi::xml_node node = entry.node();
    const std::string name = GetAttribute(node, "name", "");
    const float x = GetFloatAttribute(node, "x", 0), y = GetFloatAttribute(node, "y", 0);
    engine::Debug().debug("{}", name);
    const float w = GetFloatAttribute(node, "width", 0), h = GetFloatAttribute(node, "height", 0);
    // The description counts y downwards from the top, the rectangle upwards from the bottom: in a
    // texture 256 high, y 16 with height 32 gives 256 - 16 - 32 = 208.
    const engine::Rect rect{x, texH - y - h, w, h};
    // Checked first: only a position inside the texture is turned into whole numbers below.
    if (!texture || w < 0 || h < 0 || x < 0 || y < 0 || rect.x < 0 || rect.y < 0 || rect.x + w > texW ||
        rect.y + h > texH) {
      engine::Log().warn("sprite sheet: frame '{}' reaches outside the {}x{} texture; skipped", name, texW, texH);
      continue;
    }
    // Fractions are cut off, so x 10.7 and y 20.2 give the key "10-20", the same as a frame at
    // exactly 10 and 20.
    const std::string key = std::to_string(static_cast<long long>(x)) + "-" + std::to_string(static_cast<long long>(y));
    if (!cut.insert(key).second) continue;
    sprites.push_back(engine::Sprite::Create(texture, rect, {0.5f, 0.0f}, 100));
  }
  return sprites;
}

engine::Routine ZorbSpriteConverter::PlayFramesRoutine() {
  const std::vector<engine::SpritePtr> frames = Convert(texture, textAsset);
  for (const engine::SpritePtr& frame : frames) {
    // The renderer is looked up for each frame, as it may go away during a wait; the timing
    // carries on without it.
    if (engine::SpriteRenderer* r = spriteRenderer.get()) r->sprite = frame;
    co_await engine::Seconds(animTime);
  }
}

void ZorbSpriteConverter::Start() { StartRoutine(PlayFramesRoutine()); }

}  // namespace game
