// "VideoDemo": the generated intro clip playing on a sprite in the world, looping, with its
// sound through the mixer, a progress bar under it that follows the video's clock, and a
// frame around it. Opens with `--scene VideoDemo`.
#pragma once

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kVideoDemoScene = "VideoDemo";

void RegisterVideoDemo(engine::SceneManager& scenes);

}  // namespace app
