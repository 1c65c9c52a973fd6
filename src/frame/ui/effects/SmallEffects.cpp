/*
 * Independent scene helpers: two pick a random list entry, one switches its object off together
 * with the component.
 */
#include "frame/ui/effects/SmallEffects.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void RadomParticles::Awake() {
  if (gos.empty()) return;
  // The upper end is the list size, so three objects give index 0, 1 or 2. An empty handle at that
  // index activates nothing, yet chosen_ keeps the index.
  chosen_ = engine::Rng().Range(0, static_cast<int>(gos.size()));
  if (engine::GameObject* go = gos[static_cast<std::size_t>(chosen_)].get()) go->SetActive(true);
}

void ChangeMaterialColor::ChangeColor() {
  engine::SpriteRenderer* sprite = targetMaterial.get();
  if (!sprite || colors.empty()) {
    engine::Debug().debug("ChangeMaterialColor on '{}': nothing to tint or no colours", gameObject().name());
    return;
  }
  sprite->color = colors[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(colors.size())))];
}

void HideOnDisable::OnDisable() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

}  // namespace game
