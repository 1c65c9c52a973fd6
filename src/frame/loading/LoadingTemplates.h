// The code-built templates of the two loading overlays: "SceneLoadingCanvas" (a full-screen
// opaque background, the loading picture, the percent, and a spinner when there is no picture:
// the pictures bring their own) and "AlphaLoadingCanvas" (a dimmed background with a spinner
// and the percent). Both canvases sort above every screen.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Templates;
class TextureCache;
}  // namespace engine

namespace game {

/// Canvas order of the overlays: above every screen canvas and popup.
inline constexpr int kLoadingSortingOrder = 30000;

/// Registers both templates. `pictures` are the loading pictures to choose from; none (a
/// missing picture) shows the overlay without one.
void RegisterLoadingTemplates(engine::Templates& templates, std::vector<engine::SpritePtr> pictures = {});

/// The loading pictures of the interface art: "ui/loading.png", then "ui/loading2.png",
/// "ui/loading3.png"... while they exist. Empty (logged once) when there is none.
std::vector<engine::SpritePtr> LoadLoadingPictures(engine::TextureCache& textures);

}  // namespace game
