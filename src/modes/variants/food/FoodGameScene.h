// The scene "GameFood": the battle (BuildGameScene with FoodGameController, FoodMusicController
// and FoodGameUI) behind a table laid in the middle of the view:
//   Table        the table ("modes/food" frame "table"), the hero's seat behind it
//   Disk0..2     three plates on it, each with its cover, its food sprite and a tap box
//   Enter, Eat, EndGame   the entrance, eating and end frame animations (ImageAnimate,
//                hidden until played)
// the lanes and their notes in front. With `autoplay` a FoodAutoPlay opens and eats plates.
// Main thread only.
#pragma once

namespace engine {
class Scene;
}

namespace game {

struct GameSceneOptions;
class FoodGameController;

FoodGameController& BuildFoodGameScene(engine::Scene& scene, const GameSceneOptions& options);

}  // namespace game
