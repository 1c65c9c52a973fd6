#include "progression/achievements/AchievementIcons.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteSheet.h"

namespace game {

namespace {

engine::SpritePtr Resolve(engine::TextureCache& textures, const std::string& name) {
  if (!textures.Resolve(name + ".png").empty()) {
    engine::TexturePtr texture = textures.Find(name + ".png");
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                  {0.5f, 0.5f}, 100, name);
  }
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return nullptr;
  const std::string sheet = name.substr(0, slash);
  if (textures.Resolve(sheet + ".xml").empty()) return nullptr;
  auto loaded = engine::SpriteSheet::Load(textures, sheet + ".png", sheet + ".xml");
  return loaded ? loaded->Find(name.substr(slash + 1)) : nullptr;
}

}  // namespace

engine::SpritePtr AchievementIcons::Load(std::string_view name) {
  if (name.empty() || !engine::RenderSystem::Exists()) return nullptr;
  // Held weakly: the screens keep what they show, and a later read loads again.
  static std::map<std::string, std::weak_ptr<const engine::Sprite>, std::less<>> loaded;
  static std::set<std::string, std::less<>> missing;
  if (auto it = loaded.find(name); it != loaded.end())
    if (engine::SpritePtr held = it->second.lock()) return held;
  if (missing.count(name)) return nullptr;
  const std::string key(name);
  engine::SpritePtr sprite = Resolve(engine::RenderSystem::Get().textures(), key);
  if (!sprite) {
    missing.insert(key);
    engine::Log().warn("Achievements: no picture '{}'", key);
    return nullptr;
  }
  loaded[key] = sprite;
  return sprite;
}

}  // namespace game
