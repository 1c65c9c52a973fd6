/*
 * Shows the boost star beside the health bar and swaps its pictures as it goes from waiting to lit
 * to hidden. Init starts the blink and the pointing hand, a tap leads to OnActivate, and the base
 * class's timer ends in OnFinishActivating. Each change of state first stops the tweens under the
 * ids of the item, its icons and their renderers.
 */
#include "progression/boosts/LuckyStarBoostItem.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/ui/effects/OnTapSprite.h"
#include "progression/boosts/LuckyItemPlacement.h"

namespace game {

void LuckyStarBoostItem::StopTweens() {
  engine::tween::Kill(engine::TweenId(gameObject()));
  for (auto* icon : {&iconOn, &iconOff, &iconHand})
    if (engine::GameObject* o = icon->get()) {
      engine::tween::Kill(engine::TweenId(*o));
      // The blink fades the renderer, not the object, so the renderer's id is killed as well.
      if (auto* r = o->GetComponent<engine::SpriteRenderer>()) engine::tween::Kill(engine::TweenId(*r));
    }
}

void LuckyStarBoostItem::OnDestroy() { StopTweens(); }

void LuckyStarBoostItem::Init(const LuckyItemInfo& itemInfo) {
  StopTweens();
  LuckyItem::Init(itemInfo);
  // In GlimberFreePlay the star sits 0.8 units lower than in the other modes.
  transform().SetPosition(LuckyItemPlacement::BesideHealthBar(gameMode == GameMode::GlimberFreePlay ? 0.8f : 0.0f, 0));
  transform().SetLocalScale({0.5f, 0.5f, 1});
  if (engine::GameObject* on = iconOn.get()) on->SetActive(false);
  if (engine::GameObject* off = iconOff.get()) {
    off->SetActive(true);
    if (auto* r = off->GetComponent<engine::SpriteRenderer>()) {
      // A blink stopped midway leaves the picture partly faded, so a reused star is made opaque
      // before the new blink, which then swings between 1 and 0.5.
      r->SetAlpha(1);
      engine::tween::Fade(*r, 0.5f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
  }
  if (OnTapSprite* t = tap.get()) t->SetEnabled(true);
  if (engine::GameObject* hand = iconHand.get()) {
    hand->SetActive(true);
    hand->transform().SetLocalPosition({0.6f, -0.5f, 0});
    const engine::Handle<engine::GameObject> h(hand);
    // The hand bobs between -0.5 and -0.8. Ten loops of 0.6 s last 6 s, after which only the hand
    // is hidden and the star can still be tapped.
    engine::tween::NewSequence()
        .Append(engine::tween::LocalMoveY(hand->transform(), -0.8f, 0.3f))
        .Append(engine::tween::LocalMoveY(hand->transform(), -0.5f, 0.3f))
        .SetLoops(10)
        .SetId(engine::TweenId(*hand))
        .OnComplete([h] {
          if (engine::GameObject* o = h.get()) o->SetActive(false);
        });
  }
}

void LuckyStarBoostItem::OnActivate() {
  // A repeated call must not replay the sound or restart the active time.
  if (activating) return;
  StopTweens();
  if (OnTapSprite* t = tap.get()) t->SetEnabled(false);
  if (engine::GameObject* off = iconOff.get()) off->SetActive(false);
  if (engine::GameObject* hand = iconHand.get()) hand->SetActive(false);
  if (engine::GameObject* on = iconOn.get()) on->SetActive(true);
  // Ends the waiting state; the base call below sets activating, so the controller does not take
  // the star for a free one while it is lit.
  started = false;
  LuckyItemPlacement::Pulse(transform());
  LuckyItemPlacement::PlaySound(activateSoundEff);
  LuckyItem::OnActivate();
}

void LuckyStarBoostItem::OnFinishActivating() {
  StopTweens();
  // Both flags are already clear at this point, so the hidden star is free for reuse.
  gameObject().SetActive(false);
}

}  // namespace game
