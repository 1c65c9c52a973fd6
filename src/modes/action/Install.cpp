/*
 * Puts the scenes of the action modes into the engine's scene registry at start-up, and in editor
 * runs adds the developer scenes, templates and one console command on top.
 */
#include "modes/action/Install.h"

#include <string>

#include "battle/controller/GameScene.h"
#include "engine/core/Engine.h"
#include "frame/devtools/DebugList.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "modes/action/ball/devtools/BallBench.h"
#include "modes/action/ball/game/GlimberGameScene.h"
#include "modes/action/ball/road/RoadPreview.h"
#include "modes/action/ball/shelf/SongShelf.h"
#include "modes/action/ball/songs/GlimberSongUI.h"
#include "modes/action/chartest/CharacterTestScene.h"
#include "modes/action/shooting/ShootingScene.h"

namespace game {

void InstallActionModes(engine::Engine& engine, const GameSceneOptions& battleOptions) {
  // The options are captured by value, so the stored builder does not depend on the caller's
  // object living on.
  scenes::RegisterScene(engine.scenes(), std::string(scenes::SCENE_GAME_GLIMBER),
                        [battleOptions](engine::Scene& scene) { Glimber::BuildGlimberGameScene(scene, battleOptions); });
  scenes::RegisterScene(engine.scenes(), std::string(scenes::SCENE_LEVEL_SELECT_GLIMBER), BuildGlimberSongList);
  InstallCharacterTestModes(engine.scenes(), battleOptions);
  InstallShootingModes(engine.scenes(), battleOptions);
  if (!engine.platform().isEditor) return;
  RegisterRoadPreviewTemplates(engine);
  RegisterBallBench(engine);
  RegisterGlimberShelf(engine);
  // The command is added only when a debug list already exists at this moment; otherwise the step
  // is passed over without a message.
  if (DebugList* debug = DebugList::Instance())
    debug->AddCommand("road", "Ball road of a song", DevCommands::TextHandler(&DescribeRoadOfSong));
}

}  // namespace game
