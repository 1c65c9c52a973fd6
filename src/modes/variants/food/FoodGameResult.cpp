/*
 * Fills the food mode's result panel: it reads the visit's score and eaten disks, compares them
 * with the kept records, then writes the two lines with pauses between them. isResultShown is set
 * at the very end, and ButtonsReady reports it, so the buttons wait for the whole reveal.
 */
#include "modes/variants/food/FoodGameResult.h"

#include <algorithm>
#include <string>

#include "battle/result/GameResultScene.h"
#include "battle/result/ResultRules.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/core/DataTransaction.h"
#include "frame/progress/ProgressPrefs.h"
#include "frame/views/LevelController.h"
#include "modes/variants/food/FoodRules.h"

namespace game {
namespace {

constexpr const char* kDiskKey = "disk";
constexpr const char* kScoreKey = "mode-story";

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.get()) o->SetActive(on);
}

}  // namespace

void FoodGameResultController::ShowResultAndPushActivity() { ShowResultScreen(); }

int UpdateBestDiskCount(int eaten) {
  // The larger value is both offered for storing and returned: with 7 kept and 4 eaten, the result
  // stays 7.
  const int best = std::max(ProgressPrefs::GetHighScore(GameMode::Food, kDiskKey), eaten);
  ProgressPrefs::TrySetHighScore(GameMode::Food, kDiskKey, best);
  return best;
}

void ZorbGameResultFood::UpdateResultButtons() {
  // The base sets its own button states first; the calls below then override them.
  ZorbGameResult::UpdateResultButtons();
  Show(btnReplay, true);
  Show(btnHome, true);
  Show(btnNext, false);
}

engine::Routine ZorbGameResultFood::ShowResultTextRoutine() {
  const LevelController* level = LevelController::ins.get();
  const DataTransaction* hand = DataTransaction::Instance();
  const int score = level ? level->currentScore : 0;
  const int eaten = hand ? hand->totalDisk : 0;
  // Compared for display only; unlike the disk count, this routine does not store it.
  const int bestScore = std::max(ProgressPrefs::GetHighScore(GameMode::Food, kScoreKey), score);
  const int bestDisks = UpdateBestDiskCount(eaten);
  if (engine::ui::Text* t = gameResultText.get()) t->SetText(result::OutcomeWord(hand && hand->IsWin()));
  if (engine::ui::Text* t = txtResult.get()) t->SetText("");
  // The list of both lines lives until the loop ends, so the references stay valid across the
  // waits.
  for (const std::string& line : {FoodDiskLine(eaten, bestDisks), FoodScoreLine(score, bestScore)}) {
    co_await engine::Seconds(1.0);
    if (GameResultSceneController* c = controller.get()) c->PlaySound("confirmMenu");
    if (engine::ui::Text* t = txtResult.get()) t->SetText(t->text() + line);
  }
  co_await engine::Seconds(1.0);
  // Reached about three seconds in, one for each line and one after the last.
  isResultShown = true;
}

void BuildFoodGameResult(engine::Scene& scene) {
  BuildGameResultScene(scene, GameResultScenePartsOf<FoodGameResultController, ZorbGameResultFood>());
}

}  // namespace game
