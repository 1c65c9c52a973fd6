// The screen as the layout helpers read it: its size in pixels (the UI system's, else the
// input system's, else 540 x 960) and its safe area (pixels, origin at the bottom-left as a
// phone reports it). On the desktop the safe area is the whole window unless a device stand-in
// installs a provider that reports a smaller one. Main thread only.
#pragma once
#include <functional>
#include "engine/core/Math.h"

namespace game::layout {

engine::Vec2 ScreenSize();
engine::Rect SafeArea();
/// Replaces the safe-area source (null: the whole screen). Tests and device stand-ins.
void SetSafeAreaProvider(std::function<engine::Rect()> provider);

}  // namespace game::layout
