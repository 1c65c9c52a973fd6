/*
 * Rewrites the information line from the current plate's song, adding the level's score (0 without
 * a level) to the controller's own; without a text, a food controller or a plate with a song it
 * returns early and the old line stays.
 */
#include "modes/variants/food/FoodGameUI.h"

#include "engine/ui/Text.h"
#include "frame/views/LevelController.h"
#include "modes/variants/food/Disk.h"
#include "modes/variants/food/FoodGameController.h"
#include "modes/variants/food/FoodRules.h"

namespace game {

void FoodGameUI::UpdateScoreInfo() {
  engine::ui::Text* text = textInfo.get();
  auto* food = dynamic_cast<FoodGameController*>(controller.get());
  const Disk* disk = food ? food->currentDisk.get() : nullptr;
  if (!text || !disk || !disk->song) return;
  const LevelController* level = LevelController::ins.get();
  const int score = (level ? level->currentScore : 0) + food->score;
  text->SetText(FoodInfoLine(disk->song->songName, food->GetSpeedRate(), score, food->missCount, food->GetAccuracy()));
}

}  // namespace game
