/*
 * Adds the challenge judge to a scene and, when the controller's HUD is a GameUI, a text on that
 * HUD for the live-update component to use.
 */
#include "progression/challenge/ChallengeWatchers.h"

#include "battle/controller/GameController.h"
#include "battle/hud/GameUI.h"
#include "battle/hud/HudArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "progression/challenge/ChallengeGameLiveUpdate.h"

namespace game {

namespace ui = engine::ui;

ui::Text* AddChallengeWatchers(engine::Scene& scene, GameController& controller, float fromTop) {
  scene.Create("ChallengeEventHandler").AddComponent<ChallengeEventHandler>();
  GameUI* hud = dynamic_cast<GameUI*>(controller.gameUI.get());
  if (!hud) return nullptr;
  ui::Text& text = ui::CreateText(hud->gameObject(), "TextChallengeInformation", "", 22, ui::TextAnchor::UpperCenter, hud::kCream);
  text.fontStyle = ui::FontStyle::Bold;
  text.outlineWidth = 3;
  text.outlineColor = hud::kInk;
  text.lineSpacing = 1.1f;
  // `fromTop` counts downwards while the offset counts upwards, so it is negated: 40 gives a y of
  // -40 from the top anchor.
  text.rectTransform().Place({0.5f, 1}, {620, 64}, {0, -fromTop});
  auto& live = scene.Create("ChallengeGameLiveUpdate").AddComponent<ChallengeGameLiveUpdate>();
  // Handed over as a plain pointer, so the HUD's text must outlive its use there.
  live.txtChallengeGameInformation = &text;
  return &text;
}

}  // namespace game
