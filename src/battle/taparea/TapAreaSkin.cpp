/*
 * Carries a skin's look over to a live tap area, tints its targets and gathers its lane effects.
 * Lanes are matched by their index in the layer vectors. Effects are told apart from layer sprites
 * by the object they sit on, because both can carry an ImageAnimate.
 */
#include "battle/taparea/TapAreaSkin.h"

#include <algorithm>

#include "battle/taparea/TapAreaController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/views/characters/Triggers.h"

namespace game {
namespace {

using Layer = std::vector<engine::Handle<engine::SpriteRenderer>>;

void CopyLayer(const Layer& to, const Layer& from, bool withFrames) {
  // The shorter layer sets the count: with 4 live lanes and a 3-lane skin, lanes 0 to 2 change and
  // lane 3 keeps its look.
  const std::size_t lanes = std::min(to.size(), from.size());
  for (std::size_t i = 0; i < lanes; ++i) {
    engine::SpriteRenderer* live = to[i].get();
    const engine::SpriteRenderer* skin = from[i].get();
    if (!live || !skin) continue;
    live->transform().SetLocalScale(skin->transform().localScale());
    live->sprite = skin->sprite;
    if (!withFrames) continue;
    auto* liveFrames = live->gameObject().GetComponent<ImageAnimate>();
    const auto* skinFrames = skin->gameObject().GetComponent<ImageAnimate>();
    // Only the frame list is replaced; the live animator keeps its other settings.
    if (liveFrames && skinFrames) liveFrames->spriteList = skinFrames->spriteList;
  }
}

bool OnLayer(const TapAreaController& tap, const engine::GameObject& object) {
  for (const Layer* layer : {&tap.sNotesLayer1, &tap.sNotesLayer2})
    for (const auto& h : *layer)
      if (const engine::SpriteRenderer* s = h.get(); s && &s->gameObject() == &object) return true;
  return false;
}

}  // namespace

void CopySkinOnto(TapAreaController& live, const TapAreaController& skin) {
  CopyLayer(live.sNotesLayer1, skin.sNotesLayer1, true);
  CopyLayer(live.sNotesLayer2, skin.sNotesLayer2, false);
}

void TintLayer1(TapAreaController& tapArea, engine::Color colour) {
  for (const auto& h : tapArea.sNotesLayer1)
    if (engine::SpriteRenderer* s = h.get()) s->SetColorKeepAlpha(colour);
}

std::vector<engine::Handle<ImageAnimate>> CollectLaneEffects(const engine::GameObject& tapArea) {
  const std::vector<TapAreaController*> taps = tapArea.GetComponentsInChildren<TapAreaController>(true);
  std::vector<engine::Handle<ImageAnimate>> effects;
  for (ImageAnimate* anim : tapArea.GetComponentsInChildren<ImageAnimate>(true)) {
    // Asks every controller under the root, so the layer sprites of a nested tap area are left out
    // too. Appending in traversal order keeps the element-to-lane match.
    const bool layerSprite =
        std::any_of(taps.begin(), taps.end(), [anim](const TapAreaController* t) { return OnLayer(*t, anim->gameObject()); });
    if (!layerSprite) effects.emplace_back(anim);
  }
  return effects;
}

engine::Color ClampedColour(engine::Color c) {
  // The comparison is false for NaN, which sends it to the 0 branch; 1.7 becomes 1 and -0.2
  // becomes 0.
  auto clamp = [](float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; };  // NaN reads as 0
  return {clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)};
}

}  // namespace game
