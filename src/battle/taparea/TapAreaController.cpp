/*
 * Keeps one glow value for the whole tap area: a beat sets it to 1, each frame lowers it and
 * writes the matching alpha to layer 2, and once it reaches 0 the sprites are left alone.
 */
#include "battle/taparea/TapAreaController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

void SetOrder(const std::vector<engine::Handle<engine::SpriteRenderer>>& layer, int order) {
  for (const auto& h : layer)
    if (engine::SpriteRenderer* sprite = h.get()) sprite->sortingOrder = order;
}

}  // namespace

void TapAreaController::ChangeLayer1(int order) { SetOrder(sNotesLayer1, order); }
void TapAreaController::ChangeLayer2(int order) { SetOrder(sNotesLayer2, order); }

void TapAreaController::Tick(int /*bpm*/) {
  ++beats_;
  glow_ = 1;
}

void TapAreaController::Update() {
  if (glow_ <= 0) return;
  const float dt = engine::GameTime().deltaTime;
  // At the default 0.25 s, a 0.05 s frame takes off 0.2: glow 1 becomes 0.8 and alpha 0.25 + 0.35
  // * 0.8 = 0.53.
  glow_ = beatFadeSeconds > 0 ? std::max(0.0f, glow_ - dt / beatFadeSeconds) : 0.0f;
  for (const auto& h : sNotesLayer2)
    if (engine::SpriteRenderer* sprite = h.get()) sprite->SetAlpha(restAlpha + (beatAlpha - restAlpha) * glow_);
}

}  // namespace game
