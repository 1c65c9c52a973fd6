// "TweenDemo": the tween facility at work: a column of dots crossing the screen with every
// ease family, lane pads flashing in a looping sequence, a spinner turning past 360 degrees,
// a breathing and colour-cycling panel, a camera zoom, a stage shake every two seconds and a
// caption typed in (drawn once the app runs the UI system).
// Opens with `--scene TweenDemo`.
#pragma once

namespace engine { class SceneManager; }

namespace app {

inline constexpr const char* kTweenDemoScene = "TweenDemo";

void RegisterTweenDemo(engine::SceneManager& scenes);

}  // namespace app
