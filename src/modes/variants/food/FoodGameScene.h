// The scene "GameFood": the battle (BuildGameScene with FoodGameController, FoodMusicController
// and FoodGameUI) behind a table laid in the middle of the view:
//   Table        the table ("modes/food" frame "table"), the hero's seat behind it
//   Disk0..2     three plates on it, each with its cover, its food sprite and a tap box
//   Enter, Eat, EndGame   the entrance, eating and end frame animations (ImageAnimate,
//                hidden until played)
// the lanes and their notes in front. With `autoplay` a FoodAutoPlay opens and eats plates.
// A background load of the scene fetches FoodScenePictures on workers first.
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

struct GameSceneOptions;
class FoodGameController;

FoodGameController& BuildFoodGameScene(engine::Scene& scene, const GameSceneOptions& options);
/// What the scene shows in its first frames, fetched while it loads in the background: the
/// battle's own art, the table's sheet and the hero's sheet.
std::vector<std::string> FoodScenePictures();

}  // namespace game
