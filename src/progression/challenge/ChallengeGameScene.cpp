#include "progression/challenge/ChallengeGameScene.h"

#include <string>

#include "battle/hud/GameUI.h"
#include "battle/hud/HudArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "progression/challenge/ChallengeEventHandler.h"
#include "progression/challenge/ChallengeGameController.h"
#include "progression/challenge/ChallengeGameLiveUpdate.h"
#include "progression/screens/challenge/ChallengeResultScene.h"

namespace game {

namespace ui = engine::ui;

ChallengeGameController& BuildChallengeGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  ChallengeGameController& controller = BuildGameSceneAs<ChallengeGameController>(scene, options);
  scene.Create("ChallengeEventHandler").AddComponent<ChallengeEventHandler>();
  auto* hud = dynamic_cast<GameUI*>(controller.gameUI.get());
  ui::Text* info = hud ? hud->textInfo.get() : nullptr;
  if (!info) return controller;
  // Under the health bar and its number, clear of the lyrics and the score line at the foot
  // of the lanes.
  ui::Text& text = ui::CreateText(hud->gameObject(), "TextChallengeInformation", "", 22, ui::TextAnchor::UpperCenter, hud::kCream);
  text.fontStyle = ui::FontStyle::Bold;
  text.outlineWidth = 3;
  text.outlineColor = hud::kInk;
  text.lineSpacing = 1.1f;
  text.rectTransform().Place({0.5f, 1}, {620, 64}, {0, -250});
  auto& live = scene.Create("ChallengeGameLiveUpdate").AddComponent<ChallengeGameLiveUpdate>();
  live.txtChallengeGameInformation = &text;
  return controller;
}

void RegisterChallengeScenes(engine::SceneManager& scenes, const GameSceneOptions& options) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHALLENGE),
                        [options](engine::Scene& scene) { BuildChallengeGameScene(scene, options); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_CHALLENGE_GAME_RESULT), BuildChallengeResultScene);
}

}  // namespace game
