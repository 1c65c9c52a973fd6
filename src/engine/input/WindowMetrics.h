// The screen size of a real SDL window, for InputSystem::SetScreenMetricsProvider.
#pragma once

#include <SDL.h>

#include "engine/input/InputSystem.h"

namespace engine {

/// Pixels from the renderer's output size (the window size without a renderer); window
/// points from SDL_GetWindowSize. A null window gives the default metrics.
ScreenMetrics WindowScreenMetrics(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace engine
