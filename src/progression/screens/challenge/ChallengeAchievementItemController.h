// ChallengeAchievementItemController: one goal on a node card of the challenge road map - the
// face of the goal's song's opponent (plain white once the goal is cleared for the node, faded
// to alpha 0.3 before), its height kept to the face's shape, the goal's title, and one of two
// marks on a cleared goal: `collectedIcon` when it was won by play, `byPassIcon` when an ad
// stood in. A tap raises OnPlayingChallengeEvent with the goal (the node card opens the goal's
// detail). A goal whose song is not in the catalogue shows no face (logged). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "progression/achievements/ChallengeAchievement.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace game {

class ChallengeAchievementItemController final : public engine::Component {
 public:
  static constexpr float kUnclearedAlpha = 0.3f;

  engine::Handle<engine::ui::Image> icon{};
  engine::Handle<engine::ui::Text> txtTitle{};
  engine::Handle<engine::GameObject> byPassIcon{};
  engine::Handle<engine::GameObject> collectedIcon{};
  engine::Event<std::shared_ptr<ChallengeAchievement>> OnPlayingChallengeEvent;

  void Show(std::shared_ptr<ChallengeAchievement> goal, std::string challengeId);
  /// Button action.
  void OnClick();

  const std::shared_ptr<ChallengeAchievement>& goal() const { return goal_; }
  const std::string& challengeId() const { return challengeId_; }

 private:
  std::shared_ptr<ChallengeAchievement> goal_;
  std::string challengeId_;
};

}  // namespace game
