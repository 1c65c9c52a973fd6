// "TweenDemo": the tween facility at work: a column of dots crossing the screen with every
// ease family, lane pads flashing in a looping sequence, a spinner turning past 360 degrees,
// a fading and colour-cycling panel, a camera zoom and a stage shake every two seconds.
// Opens with `--scene TweenDemo`.
#pragma once

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kTweenDemoScene = "TweenDemo";

void RegisterTweenDemo(engine::SceneManager& scenes);

}  // namespace app
