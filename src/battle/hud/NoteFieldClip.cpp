/*
 * Finds how far down the top bar reaches on screen and limits the note renderers to the area
 * beneath it. Apply lays out the UI, asks Clip for the rectangle and writes it to the renderers
 * under both note containers; LateUpdate repeats this each frame, so a bar that moves, grows or
 * hides is followed.
 */
#include "battle/hud/NoteFieldClip.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/GameController.h"
#include "battle/health/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

namespace ui = engine::ui;

// The lowest edge of `object` and of its shown children (a face hanging under the bar).
float LowestEdge(const engine::GameObject& object, float lowest) {
  // A hidden object ends the walk for its whole subtree, leaving the edge found so far unchanged.
  if (!object.activeInHierarchy()) return lowest;
  if (const auto* rt = object.GetComponent<ui::RectTransform>()) {
    const engine::Rect& r = rt->screenRect();
    // Screen y grows downward, so the lowest edge is the largest y; rectangles without area are
    // ignored.
    if (r.width > 0 && r.height > 0) lowest = std::max(lowest, r.y + r.height);
  }
  for (const engine::GameObject* child : object.children()) lowest = LowestEdge(*child, lowest);
  return lowest;
}

}  // namespace

SDL_Rect BelowTopBar(float bottom, engine::Vec2 screen) {
  // Rounding up keeps notes off a partly covered pixel row: 120.3 on a 1080 by 1920 screen gives
  // top 121 and height 1799. The clamp keeps the height from going negative when the bar reaches
  // past the screen.
  const int top = std::clamp(static_cast<int>(std::ceil(bottom)), 0, static_cast<int>(screen.y));
  return {0, top, static_cast<int>(screen.x), static_cast<int>(screen.y) - top};
}

void NoteFieldClip::LateUpdate() { Apply(); }

std::optional<SDL_Rect> NoteFieldClip::Clip() const {
  ui::UiSystem* system = ui::UiSystem::Current();
  if (!system) return std::nullopt;
  // Starts below zero to mean that no visible piece has been found yet.
  float bottom = -1;
  for (const auto& h : topBar)
    if (const engine::GameObject* o = h.get()) bottom = LowestEdge(*o, bottom);
  if (const GameController* battle = controller.get())
    if (const HealthBar* bar = battle->healthBar.get()) bottom = LowestEdge(bar->gameObject(), bottom);
  if (bottom < 0) return std::nullopt;  // the bar is hidden (an intro): the field is free
  return BelowTopBar(bottom, system->screenSize());
}

void NoteFieldClip::Apply() {
  GameController* battle = controller.get();
  if (!battle) return;
  // Clip reads screen rectangles, so the layout has to run first or it would measure stale
  // positions.
  if (ui::UiSystem* system = ui::UiSystem::Current()) system->Layout();
  const std::optional<SDL_Rect> clip = Clip();
  engine::Transform* seen[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    engine::Transform* container = battle->GetBoxsContainer(i == 1);
    // Both sides may share one container, which then needs a single pass.
    if (!container || (i == 1 && container == seen[0])) continue;
    seen[i] = container;
    // An empty clip is written too, which removes the previous frame's rectangle once the bar is
    // hidden.
    for (engine::Renderer* r : container->gameObject().GetComponentsInChildren<engine::Renderer>(true)) r->clipRect = clip;
  }
}

}  // namespace game
