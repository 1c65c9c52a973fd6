// ChallengeController: the controller of the "Challenge" screen, the challenge road map. When
// it starts it shows the map (ChallengeMapView builds the tree) and ends the loading overlay;
// Hide, the back button and Escape go back to mode select (Escape first closes an open goal
// detail). Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "frame/scenes/SceneController.h"

namespace game {

class ChallengeAchievementDetail;
class ChallengeMapView;

class ChallengeController final : public SceneController {
 public:
  engine::Handle<ChallengeMapView> map{};
  engine::Handle<ChallengeAchievementDetail> challengeAchievementDetail{};

  void Awake() override;
  void Start() override;
  void Show();
  /// Back to "ModeSelect2".
  void Hide();
  /// Escape: closes the goal detail when it is open, else Hide.
  void OnBack();

 private:
  engine::Connection back_;
};

}  // namespace game
