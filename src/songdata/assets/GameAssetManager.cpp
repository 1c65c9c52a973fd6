/*
 * Keeps bundles and sprites by name, first come first kept: a later add under the same name leaves
 * the stored entry alone. Components reach the one registry through Find, by the name of its scene
 * object, and sprite listeners learn of additions through NewSpriteEvent, which carries no name,
 * so they compare the map with what they already have.
 */
#include "songdata/assets/GameAssetManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace game {

// Plain concatenation: a name found in two lists appears twice in the result.
std::vector<std::string> GameAssetManager::GetAssetPackNameList() const {
  std::vector<std::string> out = installtimeAssetPackNameList;
  out.insert(out.end(), fastfollowAssetPackNameList.begin(), fastfollowAssetPackNameList.end());
  out.insert(out.end(), ondemandAssetPackNameList.begin(), ondemandAssetPackNameList.end());
  return out;
}

bool GameAssetManager::AddAssetBundle(const std::string& name, engine::AssetBundlePtr bundle) {
  if (!bundle || AssetBundles.count(name)) {
    engine::Log().warn("GameAssetManager: bundle '{}' {}; not added", name, bundle ? "is already registered" : "is none");
    return false;
  }
  AssetBundles.emplace(name, std::move(bundle));
  return true;
}

// Null for an unknown name; the lookup does not add an entry.
engine::AssetBundlePtr GameAssetManager::GetAssetBundleForName(const std::string& name) const {
  auto it = AssetBundles.find(name);
  return it == AssetBundles.end() ? nullptr : it->second;
}

bool GameAssetManager::AddSpriteAsset(const std::string& name, engine::SpritePtr sprite) {
  if (!sprite || SpriteAssets.count(name)) {
    engine::Log().warn("GameAssetManager: sprite '{}' {}; not added", name, sprite ? "is already registered" : "is none");
    return false;
  }
  SpriteAssets.emplace(name, std::move(sprite));
  // Raised after the sprite is in the map, so a listener that reads SpriteAssets at once finds it.
  // Refused sprites return earlier and raise nothing.
  NewSpriteEvent.Invoke();
  return true;
}

engine::SpritePtr GameAssetManager::GenerateSpriteFromRawImage(std::span<const uint8_t> bytes, const std::string& name) {
  if (!engine::RenderSystem::Exists()) return nullptr;
  // Shared with an identical file, loaded at the scale of its folder.
  engine::TextureCache& textures = engine::RenderSystem::Get().textures();
  auto texture = textures.FromBytes(bytes, name, textures.ScaleFor(name));
  return texture ? engine::Sprite::WholeTexture(std::move(texture), {0.5f, 0.5f}, 100) : nullptr;
}

// Also null when no engine exists or when the object lacks the component, so callers can ask at
// any time but must check the result.
GameAssetManager* GameAssetManager::Find() {
  if (!engine::Engine::Exists()) return nullptr;
  engine::GameObject* o = engine::Engine::Get().world().Find(kObjectName);
  return o ? o->GetComponent<GameAssetManager>() : nullptr;
}

GameAssetManager* FindAssetManagerOrLog() {
  GameAssetManager* found = GameAssetManager::Find();
  if (!found) engine::Log().error("Failed to find GameAssetManager");
  return found;
}

}  // namespace game
