// The scene "GameResultFood": the battle's result screen with the food mode's controller and
// panel. FoodGameResultController only shows the panel (the visit pushes no activity);
// ZorbGameResultFood offers replay and home, and reveals the disks eaten against the best
// count (stored when beaten) and the visit's score against the high score, one line a
// second. Main thread only.
#pragma once

#include "battle/result/GameResultSceneController.h"
#include "battle/result/ZorbGameResult.h"

namespace engine {
class Scene;
}

namespace game {

class FoodGameResultController : public GameResultSceneController {
 public:
  void ShowResultAndPushActivity() override;
};

class ZorbGameResultFood : public ZorbGameResult {
 public:
  void UpdateResultButtons() override;
  engine::Routine ShowResultTextRoutine() override;
  /// Only once the reveal has written both lines.
  bool ButtonsReady() const override { return isResultShown; }
};

/// The best disk count after a visit that ate `eaten`: stored when it beats the kept one.
int UpdateBestDiskCount(int eaten);

void BuildFoodGameResult(engine::Scene& scene);

}  // namespace game
