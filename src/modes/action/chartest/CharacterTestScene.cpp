#include "modes/action/chartest/CharacterTestScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/scenes/SceneNames.h"
#include "modes/action/chartest/CharacterSimulatorMusicController.h"
#include "modes/action/chartest/CharacterTestGameUI.h"
#include "modes/action/chartest/CharacterTestHealthBar.h"
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"
#include "modes/action/chartest/CharacterTestTouch.h"

namespace game {

CharacterTestSimulatorGameController& BuildCharacterTestScene(engine::Scene& scene, const GameSceneOptions& options) {
  GameSceneParts parts = GameScenePartsOf<CharacterTestSimulatorGameController, CharacterTestHealthBar>();
  // The touch handling goes on first: the HUD asks for it (BattleTouch::For) as it is built.
  parts.base = [](engine::Scene& s) {
    scenes::SceneBase base = scenes::BuildSceneBase<CharacterTestSimulatorGameController>(s, ScreenKind::GAME_SCREEN);
    base.controller.gameObject().AddComponent<CharacterTestTouch>();
    return base;
  };
  parts.addHud = [](engine::GameObject& o) -> GameUI& { return o.AddComponent<CharacterTestGameUI>(); };
  // The silent clock in the battle music controller's place.
  parts.addMusic = [](engine::GameObject& o) -> MusicController& {
    return o.AddComponent<CharacterSimulatorMusicController>();
  };
  auto& c = static_cast<CharacterTestSimulatorGameController&>(BuildGameScene(scene, options, parts));
  c.autoPress = options.autoplay;
  return c;
}

void InstallCharacterTestModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHARACTER_TEST),
                        [battleOptions](engine::Scene& scene) { BuildCharacterTestScene(scene, battleOptions); });
}

}  // namespace game
