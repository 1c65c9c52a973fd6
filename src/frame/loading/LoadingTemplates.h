// The code-built templates of the two loading overlays: "SceneLoadingCanvas" (a full-screen
// opaque background, the loading picture, a spinner and the percent) and "AlphaLoadingCanvas"
// (a dimmed background with the percent). Both canvases sort above every screen.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Templates;
}

namespace game {

/// Canvas order of the overlays: above every screen canvas and popup.
inline constexpr int kLoadingSortingOrder = 30000;

/// Registers both templates. `pictures` are the loading pictures to choose from; none (a
/// missing picture) shows the overlay without one.
void RegisterLoadingTemplates(engine::Templates& templates, std::vector<engine::SpritePtr> pictures = {});

}  // namespace game
