// "RenderDemo": a stage with animated characters cut from a sprite sheet, particles, a
// 9-sliced panel, a long-note body with end caps and a drifting camera. Opens with
// `--scene RenderDemo`; it is how the renderer is looked at by eye.
#pragma once

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kRenderDemoScene = "RenderDemo";

void RegisterRenderDemo(engine::SceneManager& scenes);

}  // namespace app
