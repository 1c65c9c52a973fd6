// ChallengeBrokenGameResult: the panel of a challenge song stopped because a goal condition
// broke. It shows the goal's live condition texts as they stood at the moment of breaking
// (from the broken context's own copy of the play record), Replay (once), Home, and the
// pass-by-ad offer (ChallengePassByAd) while the node may be passed so; opening it clears the
// active boosts. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "progression/challenge/BaseChallenge.h"

namespace engine::ui {
class Text;
}

namespace game {

class ChallengeMapView;
class ChallengePlaySessionContext;
class GameResultSceneController;

class ChallengeBrokenGameResult final : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> txtContent{};
  engine::Handle<engine::GameObject> btnUnlockWithAds{};
  engine::Handle<ChallengeMapView> challengeController{};
  engine::Handle<GameResultSceneController> controller{};

  void Show(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<ChallengeAchievement> goal,
            std::shared_ptr<ChallengePlaySessionContext> context);
  /// Once per scene: the held load of the goal's scene, one second, then the replay.
  void OnClickBtnReplay();
  void OnClickBtnHome();
  void OnUnlockByAdsButtonClicked();

  const std::shared_ptr<BaseChallenge>& challenge() const { return challenge_; }

 private:
  engine::Routine ReplayRoutine();
  std::shared_ptr<BaseChallenge> challenge_;
  std::shared_ptr<ChallengeAchievement> goal_;
};

}  // namespace game
