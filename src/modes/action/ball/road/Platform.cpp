/*
 * Changes how a road platform looks and remembers what it was last told to show. Both SetSprite
 * forms and SetTrigger store the id or name first and then drive the renderer or animation, so
 * those fields are filled in even on an object without an arrow or animator. Renderers are looked
 * up through handles on each call, and a missing one skips just its own part.
 */
#include "modes/action/ball/road/Platform.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/tween/Tweens.h"
#include "modes/action/ball/world/BallArt.h"
#include "modes/action/ball/world/PlatformFrames.h"

namespace game {

void Platform::ShowArrow(engine::SpritePtr picture) {
  engine::QuadRenderer* arrow = sprite.get();
  if (!arrow) return;
  arrow->gameObject().SetActive(true);
  arrow->sprite = std::move(picture);
}

void Platform::SetSprite(int noteId, std::string_view name) {
  spriteNoteId = noteId;
  spriteName = std::string(name);
  ShowArrow(ball::BallArt::Find(name));
}

void Platform::SetSprite(int noteId) {
  // The second modulo keeps negative ids in 0..3: -1 % 4 is -1 in C++, and (-1 + 4) % 4 gives 3.
  spriteNoteId = ((noteId % 4) + 4) % 4;
  spriteName.clear();
  ShowArrow(spriteNoteId < static_cast<int>(noteSprites.size()) ? noteSprites[spriteNoteId] : nullptr);
}

void Platform::SetSpriteColor(engine::Color color) {
  spriteColor = color;
  if (engine::QuadRenderer* arrow = sprite.get()) arrow->color = {color.r, color.g, color.b, arrow->color.a};
}

void Platform::SetTrigger(std::string_view name) {
  lastTrigger = std::string(name);
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(name);
  if (auto* frames = gameObject().GetComponent<PlatformFrames>()) frames->Play(name);
}

void Platform::Hit(bool perfect) {
  SetTrigger("Hit");
  // After a perfect hit lastTrigger holds "Perfect", since the second call overwrites "Hit".
  if (perfect) SetTrigger("Perfect");
}

void Platform::PlayFailEff() {
  engine::QuadRenderer* quad = meshRenderer.get();
  if (!quad) return;
  // Stops a flash still running from an earlier miss, so two sequences never write the same alpha.
  engine::tween::Kill(gameObject());
  // The lambdas hold a handle and check it on each use, because the quad may be gone while the
  // tween runs.
  engine::Handle<engine::QuadRenderer> h = quad;
  auto get = [h] { return h ? h->color.a : 0.f; };
  auto set = [h](float a) {
    if (engine::QuadRenderer* q = h.get()) q->color.a = a;
  };
  engine::tween::NewSequence()
      .Append(engine::tween::To(get, set, 1.f, kFailFlashSeconds))
      .Append(engine::tween::To(get, set, 0.f, kFailFlashSeconds))
      .SetLoops(kFailFlashes)
      .SetId(gameObject())
      .SetTarget(gameObject());
}

void Platform::Reset() {
  noteData.reset();
  timePlay = 0;
  currentLane = 2;
  spriteNoteId = -1;
  spriteName.clear();
  spriteColor = {1, 1, 1, 1};
  lastTrigger.clear();
  if (engine::QuadRenderer* arrow = sprite.get()) arrow->gameObject().SetActive(false);
  if (engine::QuadRenderer* quad = meshRenderer.get()) {
    // The fade is stopped before alpha is cleared; a live tween would raise it again.
    engine::tween::Kill(gameObject());
    quad->color.a = 0;
  }
  if (auto* frames = gameObject().GetComponent<PlatformFrames>()) frames->Stop();
}

}  // namespace game
