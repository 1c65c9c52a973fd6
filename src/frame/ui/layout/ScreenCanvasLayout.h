// What every screen canvas carries to keep its layout when the window changes: a CanvasHelper
// (safe area, resolution events) and a CanvasScaleMatchModifier (width or height match).
// Main thread only.
#pragma once

namespace engine {
class GameObject;
}

namespace game::layout {

/// Adds both helpers to a screen canvas (once; a canvas that has them is left alone).
void FitScreenCanvas(engine::GameObject& canvas);

}  // namespace game::layout
