/*
 * Assembles the character test scenes from the battle's scene builder by swapping some of its
 * parts. CharacterTestParts fills in the pieces for a given controller and music type, each build
 * function passes them to BuildGameScene and then sets what is particular to its version, and
 * InstallCharacterTestModes registers the templates and the scene builders. The builders run
 * later, when a scene is made, so whatever they need is captured by value.
 */
#include "modes/action/chartest/CharacterTestScene.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "frame/scenes/SceneNames.h"
#include "platform/files/DataFolders.h"
#include "modes/action/chartest/CharacterSelectScreen.h"
#include "modes/action/chartest/CharacterSimulatorMusicController.h"
#include "modes/action/chartest/CharacterTestGameUI.h"
#include "modes/action/chartest/CharacterTestHealthBar.h"
#include "modes/action/chartest/CharacterTestSimulatorGameController.h"
#include "modes/action/chartest/CharacterTestSimulatorGameControllerV2.h"
#include "modes/action/chartest/CharacterTestSimulatorMusicControllerV2.h"
#include "modes/action/chartest/CharacterTestSongUI.h"
#include "modes/action/chartest/CharacterTestStage.h"
#include "modes/action/chartest/CharacterTestTemplates.h"
#include "modes/action/chartest/CharacterTestTouch.h"

namespace game {

namespace {

/// The parts both versions share: `Controller` with the character test's touch handling (in
/// `order`), HUD and health bar, and `Music` as the music controller.
template <typename Controller, typename Music>
GameSceneParts CharacterTestParts(CharacterTestTouch::Order order) {
  // Starts from the battle's parts for this controller and health bar, then replaces the base, HUD
  // and music builders; the other parts stay as GameScenePartsOf gave them.
  GameSceneParts parts = GameScenePartsOf<Controller, CharacterTestHealthBar>();
  // The touch handling goes on first: the HUD asks for it (BattleTouch::For) as it is built.
  parts.base = [order](engine::Scene& s) {
    // This lambda runs after CharacterTestParts has returned, which is why it holds its own copy
    // of order.
    scenes::SceneBase base = scenes::BuildSceneBase<Controller>(s, ScreenKind::GAME_SCREEN);
    base.controller.gameObject().template AddComponent<CharacterTestTouch>().order = order;
    return base;
  };
  parts.addHud = [](engine::GameObject& o) -> GameUI& { return o.AddComponent<CharacterTestGameUI>(); };
  parts.addMusic = [](engine::GameObject& o) -> MusicController& { return o.AddComponent<Music>(); };
  return parts;
}

}  // namespace

CharacterTestSimulatorGameController& BuildCharacterTestScene(engine::Scene& scene, const GameSceneOptions& options) {
  // The silent clock in the battle music controller's place.
  const GameSceneParts parts =
      CharacterTestParts<CharacterTestSimulatorGameController, CharacterSimulatorMusicController>(CharacterTestTouch::Order::ByHeight);
  // BuildGameScene returns the general controller type; the cast holds because the base part above
  // created exactly this class. The same goes for the second version.
  auto& c = static_cast<CharacterTestSimulatorGameController&>(BuildGameScene(scene, options, parts));
  // Set after the build, as the controller exists only from then on; its HandleTouch reads the
  // flag on each call.
  c.autoPress = options.autoplay;
  return c;
}

CharacterTestSimulatorGameControllerV2& BuildCharacterTestSceneV2(engine::Scene& scene, const GameSceneOptions& options) {
  const GameSceneParts parts = CharacterTestParts<CharacterTestSimulatorGameControllerV2, CharacterTestSimulatorMusicControllerV2>(
      CharacterTestTouch::Order::ByCreation);
  auto& c = static_cast<CharacterTestSimulatorGameControllerV2&>(BuildGameScene(scene, options, parts));
  c.autoPress = options.autoplay;
  // The stage builder needs the finished controller, so it runs after BuildGameScene, and the
  // controller keeps the stage as its default map object.
  c.defaultMapObject = &BuildBareStage(scene, c);
  return c;
}

void InstallCharacterTestModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions) {
  // Templates are registered up front because the controller's Start looks for the character's
  // template and gives up with a popup when it is absent. The returned names serve only for the
  // count in the log.
  const std::vector<std::string> tested =
      RegisterCharacterTestTemplates(engine::Engine::Get().templates(), platform::InstalledAssetsFolder());
  engine::Log().info("character test: {} tested character templates", tested.size());
  RegisterCharacterTestSongCell(engine::Engine::Get().templates());
  // The battle scenes need a lambda to carry the options, copied because battleOptions is only a
  // reference here; the two menu builders below take just the scene and are passed directly.
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHARACTER_TEST),
                        [battleOptions](engine::Scene& scene) { BuildCharacterTestScene(scene, battleOptions); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_CHARACTER_TEST_V2),
                        [battleOptions](engine::Scene& scene) { BuildCharacterTestSceneV2(scene, battleOptions); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST_V2), BuildCharacterTestSongListV2);
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT_CHARACTER_TEST), BuildCharacterSelectScene);
}

}  // namespace game
