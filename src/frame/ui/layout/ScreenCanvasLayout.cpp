/*
 * Gives a canvas its two layout components, testing for each separately, so a canvas that has only
 * one receives just the other.
 */
#include "frame/ui/layout/ScreenCanvasLayout.h"

#include "engine/core/GameObject.h"
#include "frame/ui/layout/CanvasHelper.h"
#include "frame/ui/layout/CanvasScaleMatchModifier.h"

namespace game::layout {

void FitScreenCanvas(engine::GameObject& canvas) {
  if (!canvas.GetComponent<CanvasScaleMatchModifier>()) canvas.AddComponent<CanvasScaleMatchModifier>();
  if (!canvas.GetComponent<CanvasHelper>()) canvas.AddComponent<CanvasHelper>();
}

}  // namespace game::layout
