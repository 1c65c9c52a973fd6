#include "engine/render/TextureCache.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

TextureCache::TextureCache(RenderDevice& device, std::vector<std::filesystem::path> roots)
    : device_(device), roots_(roots.empty() ? DefaultAssetRoots() : std::move(roots)) {}

std::vector<std::filesystem::path> TextureCache::DefaultAssetRoots() {
  std::vector<std::filesystem::path> roots;
  if (const char* env = std::getenv("TEMPO_CLASH_ASSETS"); env && *env) roots.emplace_back(env);
#ifdef GAME_ASSETS_DIR
  roots.emplace_back(GAME_ASSETS_DIR);
#endif
#ifdef GAME_SOURCE_ASSETS_DIR
  roots.emplace_back(GAME_SOURCE_ASSETS_DIR);
#endif
  return roots;
}

std::filesystem::path TextureCache::Resolve(const std::string& path) const {
  std::error_code ec;
  const std::filesystem::path p(path);
  if (p.is_absolute()) return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
  for (const auto& root : roots_)
    if (std::filesystem::is_regular_file(root / p, ec)) return root / p;
  return {};
}

TexturePtr TextureCache::Find(const std::string& path) {
  if (auto it = entries_.find(path); it != entries_.end())
    return it->second && !it->second->placeholder() ? it->second : nullptr;
  const auto file = Resolve(path);
  TexturePtr t = file.empty() ? nullptr : Texture::Load(device_, file);
  if (t) entries_[path] = t;
  return t;
}

TexturePtr TextureCache::Get(const std::string& path) {
  if (auto it = entries_.find(path); it != entries_.end()) return it->second;
  if (auto t = Find(path)) return t;
  if (missing_.insert(path).second) Log().warn("texture '{}' is missing; drawing a placeholder", path);
  TexturePtr stand = device_.placeholder();
  entries_[path] = stand;
  return stand;
}

void TextureCache::Put(const std::string& name, TexturePtr texture) { entries_[name] = std::move(texture); }

std::size_t TextureCache::ReleaseUnused() {
  return std::erase_if(entries_, [](const auto& e) { return e.second.use_count() <= 1; });
}

}  // namespace engine
