// Pictures a scene shows in its first frames, decoded on worker threads while a background
// load of the scene is under way (the scene before it keeps drawing), so that the frame that
// builds the scene takes them from the texture cache instead of decoding them itself, and a
// part that opens a moment later (a popup shown by its first Update) finds its pictures too.
//
// Each module names the pictures of the parts it adds to a scene, beside its builder or
// extension; every list becomes a preparation of the scene (SceneManager::AddPreparation) that
// prefetches the pictures, adopts them as they come in, holds the activation until the last
// one is in, and keeps them over the release that follows the scene's build (textures the
// build did not take yet would go there). A scene loaded at once (LoadScene outside a frame)
// decodes what it needs as before. Without a renderer the lists are never asked for.
//
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneManager;

using PictureList = std::function<std::vector<std::string>()>;

/// Adds `pictures` (asked at the start of each background load of `scene`, so a list may
/// depend on the player's settings) to what loads of `scene` fetch ahead.
void PrefetchForScene(SceneManager& scenes, const std::string& scene, PictureList pictures);

}  // namespace engine
