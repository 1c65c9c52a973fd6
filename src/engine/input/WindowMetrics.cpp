/*
 * Reports a window's size both in output pixels and in window points, falling back to the window
 * size when the renderer's query fails.
 */
#include "engine/input/WindowMetrics.h"

namespace engine {

ScreenMetrics WindowScreenMetrics(SDL_Window* window, SDL_Renderer* renderer) {
  if (!window) return {};
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  int pw = w, ph = h;
  if (renderer && SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) {
    pw = w;
    ph = h;
  }
  return {{static_cast<float>(pw), static_cast<float>(ph)}, {static_cast<float>(w), static_cast<float>(h)}};
}

}  // namespace engine
