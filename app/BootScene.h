// The first scene: the game's title over a backdrop, until the frame's own scenes exist.
#pragma once

#include <string>

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kBootScene = "Boot";

void RegisterBootScene(engine::SceneManager& scenes);

}  // namespace app
