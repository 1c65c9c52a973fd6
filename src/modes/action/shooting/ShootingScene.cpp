/*
 * Builds the shooting battle by swapping parts of the lane battle's scene: BuildGameScene does the
 * common work with this mode's base and HUD, then the gun container and, for autoplay, the finger
 * player are added. The controller needs its container before a song loads, since PlaceGun gives
 * up without one.
 */
#include "modes/action/shooting/ShootingScene.h"

#include <string>

#include "battle/health/HealthBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "frame/scenes/SceneNames.h"
#include "modes/action/shooting/ShootingAutoPlayer.h"
#include "modes/action/shooting/ShootingGameUI.h"
#include "modes/action/shooting/ShottingGameController.h"
#include "modes/action/shooting/songs/ShottingGameSongUI.h"

namespace game {

ShottingGameController& BuildShottingGameScene(engine::Scene& scene, const GameSceneOptions& options) {
  return BuildShottingGameScene(scene, options, GameScenePartsOf<ShottingGameController, HealthBar>().base);
}

ShottingGameController& BuildShottingGameScene(engine::Scene& scene, const GameSceneOptions& options,
                                               const std::function<scenes::SceneBase(engine::Scene&)>& makeBase) {
  GameSceneParts parts = GameScenePartsOf<ShottingGameController, HealthBar>();
  parts.base = makeBase;
  parts.addHud = [](engine::GameObject& o) -> GameUI& { return o.AddComponent<ShootingGameUI>(); };
  GameSceneOptions battle = options;
  battle.autoplay = false;  // the lanes' autoplayer presses lanes; the finger below shoots
  // The cast is unchecked, so `makeBase` has to create a ShottingGameController or a subclass of
  // it.
  auto& c = static_cast<ShottingGameController&>(BuildGameScene(scene, battle, parts));
  engine::GameObject& container = scene.Create("GunContainer");
  container.transform().SetPosition({0, 0, 0});
  c.gunContainerTrans = &container;
  // Read from the caller's `options`, because the copy passed to BuildGameScene has autoplay
  // switched off.
  if (options.autoplay) {
    auto& player = scene.Create("ShootingAutoPlayer").AddComponent<ShootingAutoPlayer>();
    player.SetUpdateOrder(GameController::kAutoPlayOrder);
    player.battle = &c;
  }
  return c;
}

void InstallShootingModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions) {
  // The options are captured by value: the builder runs when the scene is loaded, when the
  // caller's reference may be gone.
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_SHOTTING_GAME),
                        [battleOptions](engine::Scene& scene) { BuildShottingGameScene(scene, battleOptions); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT_SHOTTING_GAME), BuildShottingSongList);
}

}  // namespace game
