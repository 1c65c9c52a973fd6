/*
 * Registers a polled preparation that carries its picture names from one call to the next until
 * every fetch is in.
 */
#include "engine/resources/ScenePictures.h"

#include <utility>

#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"

namespace engine {

void PrefetchForScene(SceneManager& scenes, const std::string& scene, PictureList pictures) {
  scenes.AddPreparation(scene, [pictures = std::move(pictures), wanted = std::vector<std::string>{}]() mutable {
    if (!RenderSystem::Exists()) return true;
    TextureCache& textures = RenderSystem::Get().textures();
    // An empty list marks a new load, so pictures are asked for and queued once per load, not on
    // every poll.
    if (wanted.empty()) {
      wanted = pictures();
      if (wanted.empty()) return true;
      for (const std::string& picture : wanted) textures.Prefetch(picture);
    }
    textures.AdoptPrefetched();
    // This counts the cache's fetches as a whole, so ones begun elsewhere hold the scene back too.
    if (textures.prefetching() != 0) return false;
    for (const std::string& picture : wanted) textures.KeepOverNextRelease(picture);
    wanted.clear();  // the next load of the scene asks for its pictures again
    return true;
  });
}

}  // namespace engine
