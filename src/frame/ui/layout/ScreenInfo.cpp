/*
 * Asks its source afresh on each call and keeps no copy of a size or rectangle here.
 */
#include "frame/ui/layout/ScreenInfo.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"

namespace game::layout {

namespace {
// A function-local static is built on first use, so installing a provider does not depend on
// static initialisation order between files.
std::function<engine::Rect()>& Provider() {
  static std::function<engine::Rect()> provider;
  return provider;
}
}  // namespace

engine::Vec2 ScreenSize() {
  if (auto* ui = engine::ui::UiSystem::Current()) return ui->screenSize();
  if (engine::HasInput()) return engine::Input().screen().pixels;
  return {540, 960};
}

engine::Rect SafeArea() {
  if (Provider()) return Provider()();
  const engine::Vec2 s = ScreenSize();
  return {0, 0, s.x, s.y};
}

void SetSafeAreaProvider(std::function<engine::Rect()> provider) { Provider() = std::move(provider); }

}  // namespace game::layout
