/*
 * Registers the scenes of the two-player, note-up and food modes, then the piano bench and the
 * word-game templates. Battle scenes are registered through lambdas that carry the battle options,
 * while result and list scenes pass their builder directly because they take only the scene. Of
 * the battle options, the word games receive just the autoplay flag.
 */
#include "modes/variants/Install.h"

#include <string>

#include "battle/controller/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/ScenePictures.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "modes/variants/food/FoodGameResult.h"
#include "modes/variants/food/FoodGameScene.h"
#include "modes/variants/noteup/DTUGameScene.h"
#include "modes/variants/piano/PianoBench.h"
#include "modes/variants/twoplayer/TwoJamberGameScene.h"
#include "modes/variants/twoplayer/TwoJamberSongList.h"
#include "modes/variants/twoplayer/screens/TwoJamberGameResult.h"
#include "modes/variants/wordgame/TextGameOverlay.h"

namespace game {

void InstallVariantModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions) {
  // The lambda holds its own copy of the options, since it can run after this function has
  // returned and a captured reference could then dangle.
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_TWO_JAMBER),
                        [battleOptions](engine::Scene& scene) { BuildTwoJamberGameScene(scene, battleOptions); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_TWO_JAMBER_GAME_RESULT), BuildTwoJamberGameResult);
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER),
                        BuildTwoJamberSongList);
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_NOTE_UP),
                        [battleOptions](engine::Scene& scene) { BuildDTUGameScene(scene, battleOptions); });
  // The name comes from the same lookup that turns a mode into its scene name, so the registration
  // agrees with what that lookup returns for the food mode.
  const std::string food = scenes::GetSceneGameName(GameMode::Food, GameMode::Food);
  scenes::RegisterScene(scenes, food, [battleOptions](engine::Scene& scene) { BuildFoodGameScene(scene, battleOptions); });
  // Uses the very string registered above; a different name would tie the picture list to another
  // scene.
  engine::PrefetchForScene(scenes, food, FoodScenePictures);
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_FOOD_GAME_RESULT), BuildFoodGameResult);
  RegisterPianoBench(scenes);
  // The word games a stage can pop up over its battle (solved by themselves in autoplay runs).
  RegisterTextGameTemplates(engine::Engine::Get().templates(), engine::TextureCache::DefaultAssetRoots(),
                            battleOptions.autoplay);
}

}  // namespace game
