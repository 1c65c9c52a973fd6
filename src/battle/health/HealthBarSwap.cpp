/*
 * Puts a map's own health bar into the HUD in place of the built-in one and recolours the bar
 * halves. The swap finds the HealthBar inside the custom object, takes over the old object's
 * place, values, redraw callback and start-list entry, and destroys the old object last, because
 * the earlier steps still read from it.
 */
#include "battle/health/HealthBarSwap.h"

#include "battle/health/HealthBar.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/views/characters/Character.h"
#include "frame/views/characters/StageTools.h"

namespace game {
namespace {

void CopyPlacement(engine::GameObject& from, engine::GameObject& to) {
  auto* src = from.GetComponent<engine::ui::RectTransform>();
  auto* dst = to.GetComponent<engine::ui::RectTransform>();
  // The scale is copied even when one object has no RectTransform; anchors and position are then
  // left alone.
  to.transform().SetLocalScale(from.transform().localScale());
  if (!src || !dst) return;
  dst->SetAnchors(src->anchorMin(), src->anchorMax());
  auto* fromShow = from.GetComponent<ShowAnimation>();
  auto* toShow = to.GetComponent<ShowAnimation>();
  // The default position is preferred because the anchored position may be caught partway through
  // a show animation.
  const engine::Vec2 rest = fromShow ? engine::Vec2{fromShow->DefaultPosition().x, fromShow->DefaultPosition().y}
                                     : src->anchoredPosition();
  if (toShow) {
    toShow->DefaultPosition({rest.x, rest.y, 0});
    if (fromShow) toShow->showAnimType = fromShow->showAnimType;
  } else {
    dst->SetAnchoredPosition(rest);
  }
}

}  // namespace

void TakeHudPlace(engine::GameObject& old, engine::GameObject& copy) {
  copy.SetParent(old.parent(), false);
  CopyPlacement(old, copy);
  copy.SetSiblingIndex(old.GetSiblingIndex());
  copy.SetActive(false);
}

void TintHealthBarHalves(HealthBar& bar, const Character* player, const Character* opponent) {
  if (player && player->isCustomHealthBarColor)
    if (auto* image = bar.myHealthImage.get()) image->SetColor(player->healthBarColor);
  if (opponent && opponent->isCustomHealthBarColor)
    if (auto* image = bar.opHealthImage.get()) image->SetColor(opponent->healthBarColor);
}

HealthBar* SwapInCustomHealthBar(HealthBar& builtIn, engine::GameObject& custom, const HealthBarSwapTargets& targets) {
  engine::GameObject& old = builtIn.gameObject();
  auto* bar = custom.GetComponentInChildren<HealthBar>(true);
  // Checked before anything moves, so a failed swap leaves the built-in bar and the targets as
  // they were.
  if (!bar) {
    engine::Log().warn("Health bar: the map's bar '{}' has no health bar; keeping the built-in bar", custom.name());
    return nullptr;
  }
  engine::GameObject* copy = &custom;
  TakeHudPlace(old, *copy);
  bar->Copy(builtIn);
  bar->onRedrawn = builtIn.onRedrawn;
  if (targets.listStartGame) {
    // The entry is replaced in place, so the list keeps its length and order; empty handles are
    // skipped.
    for (auto& entry : *targets.listStartGame) {
      engine::GameObject* o = entry.get();
      if (o && o->GetComponentInChildren<HealthBar>(true)) {
        entry = copy;
        break;
      }
    }
  }
  if (targets.joinBeat) {
    if (auto* icon = bar->myIcon.get()) targets.joinBeat(icon->gameObject());
    if (auto* icon = bar->opIcon.get()) targets.joinBeat(icon->gameObject());
  }
  // `builtIn` lives on this object, so callers must go on with the returned bar and drop
  // references to the old one.
  engine::Engine::Get().world().Destroy(&old);
  return bar;
}

}  // namespace game
