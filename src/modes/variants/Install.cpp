#include "modes/variants/Install.h"

#include <string>

#include "battle/controller/GameScene.h"
#include "modes/variants/twoplayer/TwoJamberSongList.h"
#include "frame/scenes/SceneBuilder.h"
#include "frame/scenes/SceneNames.h"
#include "modes/variants/twoplayer/TwoJamberGameResult.h"
#include "modes/variants/twoplayer/TwoJamberGameScene.h"
#include "modes/variants/food/FoodGameResult.h"
#include "modes/variants/food/FoodGameScene.h"

namespace game {

void InstallVariantModes(engine::SceneManager& scenes, const GameSceneOptions& battleOptions) {
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_GAME_TWO_JAMBER),
                        [battleOptions](engine::Scene& scene) { BuildTwoJamberGameScene(scene, battleOptions); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_TWO_JAMBER_GAME_RESULT), BuildTwoJamberGameResult);
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_LEVEL_SELECT_TWO_JAMBER),
                        BuildTwoJamberSongList);
  scenes::RegisterScene(scenes, scenes::GetSceneGameName(GameMode::Food, GameMode::Food),
                        [battleOptions](engine::Scene& scene) { BuildFoodGameScene(scene, battleOptions); });
  scenes::RegisterScene(scenes, std::string(scenes::SCENE_FOOD_GAME_RESULT), BuildFoodGameResult);
}

}  // namespace game
