/*
 * Finds the sprite for a picture name, trying a picture file of that name first and then a frame
 * of a sprite sheet. Load keeps two static tables across calls: weak references to the sprites it
 * made, and the names that failed. PictureOf follows the same search order but only names the
 * file, loading nothing.
 */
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

// The sheet a name's frame is cut from ("progression/badges" of "progression/badges/badge_song");
// empty for a name without a folder.
std::string SheetOf(const std::string& name) {
  // For "progression/badges/badge_song" the last slash is at 18, which gives "progression/badges".
  // A slash at position 0 gives an empty sheet, just as no slash does.
  const std::size_t slash = name.rfind('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

engine::SpritePtr Resolve(engine::TextureCache& textures, const std::string& name) {
  if (!textures.Resolve(name + ".png").empty()) {
    engine::TexturePtr texture = textures.Find(name + ".png");
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
                                  {0.5f, 0.5f}, 100, name);
  }
  const std::string sheet = SheetOf(name);
  if (sheet.empty() || textures.Resolve(sheet + ".xml").empty()) return nullptr;
  auto loaded = engine::SpriteSheet::Load(textures, sheet + ".png", sheet + ".xml");
  // The + 1 steps over the slash: substr(19) of the name above is the frame "badge_song".
  return loaded ? loaded->Find(name.substr(sheet.size() + 1)) : nullptr;
}

}  // namespace

engine::SpritePtr AchievementIcons::Load(std::string_view name) {
  if (name.empty() || !engine::RenderSystem::Exists()) return nullptr;
  // Held weakly: the screens keep what they show, and a later read loads again.
  static std::map<std::string, std::weak_ptr<const engine::Sprite>, std::less<>> loaded;
  // Nothing is ever removed from this set, so a name that failed once stays null for the rest of
  // the run, even if its file turns up later.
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
  // Also replaces an expired reference left by a sprite that nobody holds any more.
  loaded[key] = sprite;
  return sprite;
}

std::string AchievementIcons::PictureOf(std::string_view name) {
  if (name.empty() || !engine::RenderSystem::Exists()) return {};
  const engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  const std::string key(name);
  // Keep this order the same as in Resolve, or the file fetched ahead is not the one Load reads.
  if (!textures.Resolve(key + ".png").empty()) return key + ".png";
  const std::string sheet = SheetOf(key);
  if (sheet.empty() || textures.Resolve(sheet + ".xml").empty()) return {};
  return sheet + ".png";
}

}  // namespace game
