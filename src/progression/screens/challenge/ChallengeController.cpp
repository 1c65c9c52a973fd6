/*
 * Opens the road map when the scene starts and routes the back press, first to an open goal detail
 * and otherwise to mode select.
 */
#include "progression/screens/challenge/ChallengeController.h"

#include <string>

#include "engine/core/Engine.h"
#include "frame/scenes/SceneNames.h"
#include "progression/screens/challenge/ChallengeAchievementDetail.h"
#include "progression/screens/challenge/ChallengeMapView.h"

namespace game {

void ChallengeController::Awake() {
  SceneController::Awake();
  engine::Handle<ChallengeController> self(this);
  back_ = engine::Engine::Get().app().backPressed.Subscribe([self] {
    if (ChallengeController* c = self.get()) c->OnBack();
  });
}

void ChallengeController::Start() {
  SceneController::Start();
  Show();
  EndSceneLoading();
}

void ChallengeController::Show() {
  if (ChallengeMapView* view = map.get()) view->Show();
}

void ChallengeController::Hide() { LoadScene(std::string(scenes::SCENE_MODE_SELECT)); }

void ChallengeController::OnBack() {
  ChallengeAchievementDetail* detail = challengeAchievementDetail.get();
  // The press is used up even when the detail refuses to hide, so back cannot leave the screen
  // while a start is under way.
  if (detail && detail->shown()) {
    detail->Hide();
    return;
  }
  Hide();
}

}  // namespace game
