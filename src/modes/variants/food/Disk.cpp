/*
 * Keeps a plate's state in its scene objects instead of in flags: whether the cover and the food
 * sprite are active answers the queries, and the opening, serving and closing steps switch those
 * objects. Taps go from OnTapSprite through OnClick to the callback set from outside.
 */
#include "modes/variants/food/Disk.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/ui/effects/OnTapSprite.h"

namespace game {
namespace {

// A missing object counts as hidden, so a plate without a cover reads as open and can never be
// opened.
bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }

}  // namespace

bool Disk::isOpen() const { return !Shown(diskUp.get()); }

bool Disk::canOpen() const { return !hasFood() && Shown(diskUp.get()); }

bool Disk::hasFood() const {
  const engine::SpriteRenderer* r = sprFood.get();
  return r && Shown(&r->gameObject());
}

void Disk::Awake() {
  if (auto* tap = gameObject().GetComponent<OnTapSprite>()) {
    tap->isPreventTouchNoteBehide = false;  // plates never lie over the lanes' touches
    tap_ = tap->onTap.Subscribe([this] { OnClick(); });
  }
}

void Disk::OnClick() {
  const std::uint64_t frame = engine::GameTime().frameCount;
  if (frame == lastClickFrame_) return;
  // Recorded before the callback runs, so a tap raised from inside it in the same frame is dropped
  // as well.
  lastClickFrame_ = frame;
  if (onClick) onClick(*this);
}

void Disk::OpenAnim() {
  if (engine::GameObject* cover = diskUp.get()) cover->SetActive(false);
}

bool Disk::ShowFood() {
  engine::SpriteRenderer* r = sprFood.get();
  if (!r || !food) return false;
  r->sprite = food->foodImage;
  r->gameObject().SetActive(true);
  // Taken anew on each call, so the sprite must be at rest here; if it had been moved, Close would
  // return it to the wrong place.
  foodRestPosition = r->transform().localPosition();
  return true;
}

void Disk::Close() {
  if (engine::GameObject* cover = diskUp.get()) cover->SetActive(true);
  if (engine::SpriteRenderer* r = sprFood.get()) {
    r->gameObject().SetActive(false);
    r->transform().SetLocalPosition(foodRestPosition);
  }
}

}  // namespace game
