/*
 * Redraws a tab from one flag, choosing between pictures and plain tints each time, so sprites
 * assigned later take effect at the next Show.
 */
#include "frame/widgets/TabLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void TabLook::Show(bool on) {
  on_ = on;
  auto* image = gameObject().GetComponent<engine::ui::Image>();
  const bool kit = onSprite && offSprite;
  if (image) {
    // Both pictures are needed; with just one, the tab is tinted.
    if (kit) {
      image->sprite = on ? onSprite : offSprite;
      // White clears any tint left from an earlier Show, which would otherwise colour the picture.
      image->SetColor(engine::Color::white());
    } else {
      image->SetColor(on ? engine::ui::theme::kAccent : engine::ui::theme::kPanel);
    }
  }
  if (!kit) return;
  for (engine::ui::Text* label : gameObject().GetComponentsInChildren<engine::ui::Text>(true)) {
    label->SetColor(on ? onLabel : offLabel);
    label->outlineWidth = on ? 0 : 2;
  }
}

}  // namespace game
